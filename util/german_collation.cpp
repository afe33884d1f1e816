// The German collation of the Windows-1252 repertoire, as fixed constants. The tables between
// the two "printed tables" marks were printed once by util/tools/print_german_collation.cpp
// from ICU 72's German collation at secondary strength (case ignored, punctuation not ignored,
// numeric off), the collation the program sorted with through QCollator before it had its
// own; tst_german_collation_reference checks the result against it on Linux. The weights are
// the program's own from then on: no ICU, locale or platform changes them.
#include "util/german_collation.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// An element as the tables spell it: the character that names its primary weight (0 for
// none), and its secondary weight.
struct NamedElement
{
    char16_t primaryName = 0;
    uint8_t secondary = 0;
};

struct Row
{
    char16_t character;
    NamedElement elements[3];
};

struct ContractionRow
{
    char16_t first;
    char16_t second;
    NamedElement elements[3];
};

// ---- printed tables begin ----
// Secondary weights, lowest first: the common weight of a plain character, the weight of a
// letter variant that weighs as its base letter (the first letter of ß, æ, œ, and ð), the
// accents, named after their combining marks, and the middle dot after l.
enum Secondary : uint8_t {
    NoSecondary,
    Common,
    Variant,
    Acute,
    Grave,
    Breve,
    Circumflex,
    Caron,
    Ring,
    Diaeresis,
    DoubleAcute,
    Tilde,
    DotAbove,
    Stroke,
    Cedilla,
    Ogonek,
    Macron,
    MiddleDot,
};

// Primary weights, lowest first, each named by a character that carries it alone.
constexpr char16_t PrimaryOrder[] = {
    0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0085, 0x0020, u'_', u'-', u'–', u'—', u',', u';', u':',  u'!',
    u'¡',   u'?',   u'¿',   u'.',   u'·',   u'\'',  u'‘',   u'’', u'‚', u'‹', u'›', u'"', u'“', u'”',  u'„',
    u'«',   u'»',   u'(',   u')',   u'[',   u']',   u'{',   u'}', u'§', u'¶', u'@', u'*', u'/', u'\\', u'&',
    u'#',   u'%',   u'‰',   u'†',   u'‡',   u'•',   u'`',   u'´', u'˜', u'^', u'¯', u'¨', u'¸', u'ˆ',  u'°',
    u'©',   u'®',   u'+',   u'±',   u'÷',   u'×',   u'<',   u'=', u'>', u'¬', u'|', u'¦', u'~', u'⁄',  u'¤',
    u'¢',   u'$',   u'£',   u'¥',   u'€',   u'0',   u'1',   u'2', u'3', u'4', u'5', u'6', u'7', u'8',  u'9',
    u'a',   u'b',   u'c',   u'd',   u'e',   u'f',   u'ƒ',   u'g', u'h', u'i', u'j', u'k', u'l', u'm',  u'n',
    u'o',   u'p',   u'q',   u'r',   u's',   u't',   u'u',   u'v', u'w', u'x', u'y', u'z', u'þ', u'µ'};

// Each character with its elements, {primary's name, secondary}; a primary of 0 is a mark's
// element, which weighs only at the second level. A character without elements weighs nothing.
constexpr Row Rows[] = {
    {0x0000, {}},
    {0x0001, {}},
    {0x0002, {}},
    {0x0003, {}},
    {0x0004, {}},
    {0x0005, {}},
    {0x0006, {}},
    {0x0007, {}},
    {0x0008, {}},
    {0x0009, {{0x0009, Common}}},
    {0x000A, {{0x000A, Common}}},
    {0x000B, {{0x000B, Common}}},
    {0x000C, {{0x000C, Common}}},
    {0x000D, {{0x000D, Common}}},
    {0x000E, {}},
    {0x000F, {}},
    {0x0010, {}},
    {0x0011, {}},
    {0x0012, {}},
    {0x0013, {}},
    {0x0014, {}},
    {0x0015, {}},
    {0x0016, {}},
    {0x0017, {}},
    {0x0018, {}},
    {0x0019, {}},
    {0x001A, {}},
    {0x001B, {}},
    {0x001C, {}},
    {0x001D, {}},
    {0x001E, {}},
    {0x001F, {}},
    {0x0020, {{0x0020, Common}}},
    {u'!', {{u'!', Common}}},
    {u'"', {{u'"', Common}}},
    {u'#', {{u'#', Common}}},
    {u'$', {{u'$', Common}}},
    {u'%', {{u'%', Common}}},
    {u'&', {{u'&', Common}}},
    {u'\'', {{u'\'', Common}}},
    {u'(', {{u'(', Common}}},
    {u')', {{u')', Common}}},
    {u'*', {{u'*', Common}}},
    {u'+', {{u'+', Common}}},
    {u',', {{u',', Common}}},
    {u'-', {{u'-', Common}}},
    {u'.', {{u'.', Common}}},
    {u'/', {{u'/', Common}}},
    {u'0', {{u'0', Common}}},
    {u'1', {{u'1', Common}}},
    {u'2', {{u'2', Common}}},
    {u'3', {{u'3', Common}}},
    {u'4', {{u'4', Common}}},
    {u'5', {{u'5', Common}}},
    {u'6', {{u'6', Common}}},
    {u'7', {{u'7', Common}}},
    {u'8', {{u'8', Common}}},
    {u'9', {{u'9', Common}}},
    {u':', {{u':', Common}}},
    {u';', {{u';', Common}}},
    {u'<', {{u'<', Common}}},
    {u'=', {{u'=', Common}}},
    {u'>', {{u'>', Common}}},
    {u'?', {{u'?', Common}}},
    {u'@', {{u'@', Common}}},
    {u'A', {{u'a', Common}}},
    {u'B', {{u'b', Common}}},
    {u'C', {{u'c', Common}}},
    {u'D', {{u'd', Common}}},
    {u'E', {{u'e', Common}}},
    {u'F', {{u'f', Common}}},
    {u'G', {{u'g', Common}}},
    {u'H', {{u'h', Common}}},
    {u'I', {{u'i', Common}}},
    {u'J', {{u'j', Common}}},
    {u'K', {{u'k', Common}}},
    {u'L', {{u'l', Common}}},
    {u'M', {{u'm', Common}}},
    {u'N', {{u'n', Common}}},
    {u'O', {{u'o', Common}}},
    {u'P', {{u'p', Common}}},
    {u'Q', {{u'q', Common}}},
    {u'R', {{u'r', Common}}},
    {u'S', {{u's', Common}}},
    {u'T', {{u't', Common}}},
    {u'U', {{u'u', Common}}},
    {u'V', {{u'v', Common}}},
    {u'W', {{u'w', Common}}},
    {u'X', {{u'x', Common}}},
    {u'Y', {{u'y', Common}}},
    {u'Z', {{u'z', Common}}},
    {u'[', {{u'[', Common}}},
    {u'\\', {{u'\\', Common}}},
    {u']', {{u']', Common}}},
    {u'^', {{u'^', Common}}},
    {u'_', {{u'_', Common}}},
    {u'`', {{u'`', Common}}},
    {u'a', {{u'a', Common}}},
    {u'b', {{u'b', Common}}},
    {u'c', {{u'c', Common}}},
    {u'd', {{u'd', Common}}},
    {u'e', {{u'e', Common}}},
    {u'f', {{u'f', Common}}},
    {u'g', {{u'g', Common}}},
    {u'h', {{u'h', Common}}},
    {u'i', {{u'i', Common}}},
    {u'j', {{u'j', Common}}},
    {u'k', {{u'k', Common}}},
    {u'l', {{u'l', Common}}},
    {u'm', {{u'm', Common}}},
    {u'n', {{u'n', Common}}},
    {u'o', {{u'o', Common}}},
    {u'p', {{u'p', Common}}},
    {u'q', {{u'q', Common}}},
    {u'r', {{u'r', Common}}},
    {u's', {{u's', Common}}},
    {u't', {{u't', Common}}},
    {u'u', {{u'u', Common}}},
    {u'v', {{u'v', Common}}},
    {u'w', {{u'w', Common}}},
    {u'x', {{u'x', Common}}},
    {u'y', {{u'y', Common}}},
    {u'z', {{u'z', Common}}},
    {u'{', {{u'{', Common}}},
    {u'|', {{u'|', Common}}},
    {u'}', {{u'}', Common}}},
    {u'~', {{u'~', Common}}},
    {0x007F, {}},
    {0x0080, {}},
    {0x0081, {}},
    {0x0082, {}},
    {0x0083, {}},
    {0x0084, {}},
    {0x0085, {{0x0085, Common}}},
    {0x0086, {}},
    {0x0087, {}},
    {0x0088, {}},
    {0x0089, {}},
    {0x008A, {}},
    {0x008B, {}},
    {0x008C, {}},
    {0x008D, {}},
    {0x008E, {}},
    {0x008F, {}},
    {0x0090, {}},
    {0x0091, {}},
    {0x0092, {}},
    {0x0093, {}},
    {0x0094, {}},
    {0x0095, {}},
    {0x0096, {}},
    {0x0097, {}},
    {0x0098, {}},
    {0x0099, {}},
    {0x009A, {}},
    {0x009B, {}},
    {0x009C, {}},
    {0x009D, {}},
    {0x009E, {}},
    {0x009F, {}},
    {0x00A0, {{0x0020, Common}}},
    {u'¡', {{u'¡', Common}}},
    {u'¢', {{u'¢', Common}}},
    {u'£', {{u'£', Common}}},
    {u'¤', {{u'¤', Common}}},
    {u'¥', {{u'¥', Common}}},
    {u'¦', {{u'¦', Common}}},
    {u'§', {{u'§', Common}}},
    {u'¨', {{u'¨', Common}}},
    {u'©', {{u'©', Common}}},
    {u'ª', {{u'a', Common}}},
    {u'«', {{u'«', Common}}},
    {u'¬', {{u'¬', Common}}},
    {0x00AD, {}},
    {u'®', {{u'®', Common}}},
    {u'¯', {{u'¯', Common}}},
    {u'°', {{u'°', Common}}},
    {u'±', {{u'±', Common}}},
    {u'²', {{u'2', Common}}},
    {u'³', {{u'3', Common}}},
    {u'´', {{u'´', Common}}},
    {u'µ', {{u'µ', Common}}},
    {u'¶', {{u'¶', Common}}},
    {u'·', {{u'·', Common}}},
    {u'¸', {{u'¸', Common}}},
    {u'¹', {{u'1', Common}}},
    {u'º', {{u'o', Common}}},
    {u'»', {{u'»', Common}}},
    {u'¼', {{u'1', Common}, {u'⁄', Common}, {u'4', Common}}},
    {u'½', {{u'1', Common}, {u'⁄', Common}, {u'2', Common}}},
    {u'¾', {{u'3', Common}, {u'⁄', Common}, {u'4', Common}}},
    {u'¿', {{u'¿', Common}}},
    {u'À', {{u'a', Common}, {0, Grave}}},
    {u'Á', {{u'a', Common}, {0, Acute}}},
    {u'Â', {{u'a', Common}, {0, Circumflex}}},
    {u'Ã', {{u'a', Common}, {0, Tilde}}},
    {u'Ä', {{u'a', Common}, {0, Diaeresis}}},
    {u'Å', {{u'a', Common}, {0, Ring}}},
    {u'Æ', {{u'a', Variant}, {u'e', Common}}},
    {u'Ç', {{u'c', Common}, {0, Cedilla}}},
    {u'È', {{u'e', Common}, {0, Grave}}},
    {u'É', {{u'e', Common}, {0, Acute}}},
    {u'Ê', {{u'e', Common}, {0, Circumflex}}},
    {u'Ë', {{u'e', Common}, {0, Diaeresis}}},
    {u'Ì', {{u'i', Common}, {0, Grave}}},
    {u'Í', {{u'i', Common}, {0, Acute}}},
    {u'Î', {{u'i', Common}, {0, Circumflex}}},
    {u'Ï', {{u'i', Common}, {0, Diaeresis}}},
    {u'Ð', {{u'd', Variant}}},
    {u'Ñ', {{u'n', Common}, {0, Tilde}}},
    {u'Ò', {{u'o', Common}, {0, Grave}}},
    {u'Ó', {{u'o', Common}, {0, Acute}}},
    {u'Ô', {{u'o', Common}, {0, Circumflex}}},
    {u'Õ', {{u'o', Common}, {0, Tilde}}},
    {u'Ö', {{u'o', Common}, {0, Diaeresis}}},
    {u'×', {{u'×', Common}}},
    {u'Ø', {{u'o', Common}, {0, Stroke}}},
    {u'Ù', {{u'u', Common}, {0, Grave}}},
    {u'Ú', {{u'u', Common}, {0, Acute}}},
    {u'Û', {{u'u', Common}, {0, Circumflex}}},
    {u'Ü', {{u'u', Common}, {0, Diaeresis}}},
    {u'Ý', {{u'y', Common}, {0, Acute}}},
    {u'Þ', {{u'þ', Common}}},
    {u'ß', {{u's', Variant}, {u's', Common}}},
    {u'à', {{u'a', Common}, {0, Grave}}},
    {u'á', {{u'a', Common}, {0, Acute}}},
    {u'â', {{u'a', Common}, {0, Circumflex}}},
    {u'ã', {{u'a', Common}, {0, Tilde}}},
    {u'ä', {{u'a', Common}, {0, Diaeresis}}},
    {u'å', {{u'a', Common}, {0, Ring}}},
    {u'æ', {{u'a', Variant}, {u'e', Common}}},
    {u'ç', {{u'c', Common}, {0, Cedilla}}},
    {u'è', {{u'e', Common}, {0, Grave}}},
    {u'é', {{u'e', Common}, {0, Acute}}},
    {u'ê', {{u'e', Common}, {0, Circumflex}}},
    {u'ë', {{u'e', Common}, {0, Diaeresis}}},
    {u'ì', {{u'i', Common}, {0, Grave}}},
    {u'í', {{u'i', Common}, {0, Acute}}},
    {u'î', {{u'i', Common}, {0, Circumflex}}},
    {u'ï', {{u'i', Common}, {0, Diaeresis}}},
    {u'ð', {{u'd', Variant}}},
    {u'ñ', {{u'n', Common}, {0, Tilde}}},
    {u'ò', {{u'o', Common}, {0, Grave}}},
    {u'ó', {{u'o', Common}, {0, Acute}}},
    {u'ô', {{u'o', Common}, {0, Circumflex}}},
    {u'õ', {{u'o', Common}, {0, Tilde}}},
    {u'ö', {{u'o', Common}, {0, Diaeresis}}},
    {u'÷', {{u'÷', Common}}},
    {u'ø', {{u'o', Common}, {0, Stroke}}},
    {u'ù', {{u'u', Common}, {0, Grave}}},
    {u'ú', {{u'u', Common}, {0, Acute}}},
    {u'û', {{u'u', Common}, {0, Circumflex}}},
    {u'ü', {{u'u', Common}, {0, Diaeresis}}},
    {u'ý', {{u'y', Common}, {0, Acute}}},
    {u'þ', {{u'þ', Common}}},
    {u'ÿ', {{u'y', Common}, {0, Diaeresis}}},
    {u'Œ', {{u'o', Variant}, {u'e', Common}}},
    {u'œ', {{u'o', Variant}, {u'e', Common}}},
    {u'Š', {{u's', Common}, {0, Caron}}},
    {u'š', {{u's', Common}, {0, Caron}}},
    {u'Ÿ', {{u'y', Common}, {0, Diaeresis}}},
    {u'Ž', {{u'z', Common}, {0, Caron}}},
    {u'ž', {{u'z', Common}, {0, Caron}}},
    {u'ƒ', {{u'ƒ', Common}}},
    {u'ˆ', {{u'ˆ', Common}}},
    {u'˜', {{u'˜', Common}}},
    {0x0300, {{0, Grave}}},
    {0x0301, {{0, Acute}}},
    {0x0302, {{0, Circumflex}}},
    {0x0303, {{0, Tilde}}},
    {0x0304, {{0, Macron}}},
    {0x0306, {{0, Breve}}},
    {0x0307, {{0, DotAbove}}},
    {0x0308, {{0, Diaeresis}}},
    {0x030A, {{0, Ring}}},
    {0x030B, {{0, DoubleAcute}}},
    {0x030C, {{0, Caron}}},
    {0x0327, {{0, Cedilla}}},
    {0x0328, {{0, Ogonek}}},
    {0x0338, {{0, Stroke}}},
    {u'–', {{u'–', Common}}},
    {u'—', {{u'—', Common}}},
    {u'‘', {{u'‘', Common}}},
    {u'’', {{u'’', Common}}},
    {u'‚', {{u'‚', Common}}},
    {u'“', {{u'“', Common}}},
    {u'”', {{u'”', Common}}},
    {u'„', {{u'„', Common}}},
    {u'†', {{u'†', Common}}},
    {u'‡', {{u'‡', Common}}},
    {u'•', {{u'•', Common}}},
    {u'…', {{u'.', Common}, {u'.', Common}, {u'.', Common}}},
    {u'‰', {{u'‰', Common}}},
    {u'‹', {{u'‹', Common}}},
    {u'›', {{u'›', Common}}},
    {u'€', {{u'€', Common}}},
    {u'™', {{u't', Common}, {u'm', Common}}},
};

// Pairs that weigh otherwise than their two characters in turn.
constexpr ContractionRow Contractions[] = {
    {u'L', u'·', {{u'l', Common}, {0, MiddleDot}}},
    {u'l', u'·', {{u'l', Common}, {0, MiddleDot}}},
};
// ---- printed tables end ----

// The elements as the comparison reads them: primary weights are ranks in PrimaryOrder
// counted from 1, 0 meaning none at that level.
struct Element
{
    uint32_t primary;
    uint32_t secondary;
};

struct Elements
{
    std::array<Element, 3> element;
    uint8_t count;
    bool startsContraction; // then the next character may join it
};

constexpr uint32_t PrimaryCount = uint32_t(std::size(PrimaryOrder));

// The lookup tables are built while compiling; a throw below stops the build when the printed
// tables do not fit together, and never runs.
constexpr uint32_t PrimaryRank(char16_t name)
{
    if (!name)
        return 0;
    for (uint32_t k = 0; k < PrimaryCount; ++k) {
        if (PrimaryOrder[k] == name)
            return k + 1;
    }
    throw "a row names a primary weight that PrimaryOrder lacks";
}

constexpr Elements ElementsOf(const NamedElement (&elements)[3])
{
    Elements out{};
    for (const NamedElement &named : elements) {
        if (named.primaryName || named.secondary)
            out.element[out.count++] = {PrimaryRank(named.primaryName), named.secondary};
    }
    return out;
}

// U+0000-U+00FF, which the rows cover completely, by code.
constexpr std::array<Elements, 0x100> Latin1 = [] {
    std::array<Elements, 0x100> table{};
    std::array<bool, 0x100> present{};
    for (const Row &row : Rows) {
        if (row.character < 0x100) {
            table[row.character] = ElementsOf(row.elements);
            present[row.character] = true;
        }
    }
    for (const ContractionRow &row : Contractions) {
        if (row.first >= 0x100)
            throw "a contraction starts outside U+0000-U+00FF";
        table[row.first].startsContraction = true;
    }
    for (const bool p : present) {
        if (!p)
            throw "the rows leave a gap in U+0000-U+00FF";
    }
    return table;
}();

struct Other
{
    char16_t character;
    Elements elements;
};

constexpr std::size_t OtherCount =
    std::size_t(std::count_if(std::begin(Rows), std::end(Rows), [](const Row &row) { return row.character >= 0x100; }));

// The rest of the table, in code order for a binary search.
constexpr std::array<Other, OtherCount> Others = [] {
    std::array<Other, OtherCount> table{};
    std::size_t n = 0;
    for (const Row &row : Rows) {
        if (row.character >= 0x100)
            table[n++] = {row.character, ElementsOf(row.elements)};
    }
    for (std::size_t k = 1; k < n; ++k) {
        if (table[k - 1].character >= table[k].character)
            throw "the rows are not in code order";
    }
    return table;
}();

const Elements *Find(char16_t c)
{
    if (c < 0x100)
        return &Latin1[c];
    const auto it = std::lower_bound(Others.begin(), Others.end(), c,
                                     [](const Other &other, char16_t key) { return other.character < key; });
    return it != Others.end() && it->character == c ? &it->elements : nullptr;
}

// The elements of `first` and `second` together, when they contract.
const Elements *FindContraction(char16_t first, char16_t second)
{
    static constexpr auto contractions = [] {
        std::array<std::pair<char16_t, Elements>, std::size(Contractions)> table{};
        for (std::size_t k = 0; k < table.size(); ++k)
            table[k] = {Contractions[k].second, ElementsOf(Contractions[k].elements)};
        return table;
    }();
    for (std::size_t k = 0; k < contractions.size(); ++k) {
        if (Contractions[k].first == first && contractions[k].first == second)
            return &contractions[k].second;
    }
    return nullptr;
}

// A character that the table lacks and that does not decompose into parts it has: after
// every primary weight of the table, by its code.
constexpr Element Unknown(char16_t c)
{
    return {PrimaryCount + 1 + c, Common};
}

// One text's weights at one level, element by element, skipping the elements without a
// weight there. Reading allocates nothing unless a character is missing from the table.
class WeightReader
{
public:
    explicit WeightReader(QStringView text)
        : m_text(text)
    {
    }

    // The next weight at the level (1 primary, 2 secondary); 0 once the text has ended, so
    // a text that is a prefix of another sorts first.
    template<int Level>
    uint32_t Next()
    {
        for (;;) {
            while (m_next != m_end) {
                const Element &e = *m_next++;
                const uint32_t weight = Level == 1 ? e.primary : e.secondary;
                if (weight)
                    return weight;
            }
            if (m_pos == m_text.size())
                return 0;
            Load(m_text[m_pos++].unicode());
        }
    }

private:
    void Load(char16_t c)
    {
        if (const Elements *e = Find(c)) {
            if (e->startsContraction && m_pos < m_text.size()) {
                if (const Elements *joined = FindContraction(c, m_text[m_pos].unicode())) {
                    ++m_pos;
                    e = joined;
                }
            }
            m_next = e->element.data();
            m_end = m_next + e->count;
            return;
        }
        // Outside the table: the parts of the canonical decomposition, each as the table
        // weighs it (no more than four parts of no more than three elements).
        const QString parts = QString(QChar(c)).normalized(QString::NormalizationForm_D);
        std::size_t n = 0;
        for (const QChar part : parts) {
            const Elements *e = Find(part.unicode());
            if (!e) {
                if (n < m_spill.size())
                    m_spill[n++] = Unknown(part.unicode());
                continue;
            }
            for (int k = 0; k < e->count && n < m_spill.size(); ++k)
                m_spill[n++] = e->element[k];
        }
        m_next = m_spill.data();
        m_end = m_next + n;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    const Element *m_next = nullptr;
    const Element *m_end = nullptr;
    std::array<Element, 12> m_spill;
};

template<int Level>
int CompareLevel(QStringView a, QStringView b)
{
    WeightReader readerA(a), readerB(b);
    for (;;) {
        const uint32_t weightA = readerA.Next<Level>();
        const uint32_t weightB = readerB.Next<Level>();
        if (weightA != weightB)
            return weightA < weightB ? -1 : 1;
        if (!weightA)
            return 0;
    }
}

} // namespace

int GermanCollate(QStringView a, QStringView b)
{
    // The empty text comes first, even before a text that weighs nothing.
    if (a.isEmpty() || b.isEmpty())
        return int(!a.isEmpty()) - int(!b.isEmpty());
    // A common start weighs alike in both at every level, unless its last character could
    // contract with the next.
    qsizetype start = 0;
    const qsizetype shorter = std::min(a.size(), b.size());
    while (start < shorter && a[start] == b[start])
        ++start;
    if (start > 0) {
        const char16_t last = a[start - 1].unicode();
        if (last < 0x100 && Latin1[last].startsContraction)
            --start;
    }
    a = a.sliced(start);
    b = b.sliced(start);
    // The accents count only between texts whose letters, digits and punctuation agree.
    if (const int primary = CompareLevel<1>(a, b))
        return primary;
    return CompareLevel<2>(a, b);
}
