// Prints the tables of util/german_collation.cpp (between its "printed tables" marks) from
// ICU's German collation at secondary strength: case ignored, punctuation not ignored, numeric
// off, the collation the program sorted with before it had its own. Needs libicu-dev:
//
//   cmake -S . -B build-tool -DGM_COLLATION_TOOL=ON && cmake --build build-tool --target print_german_collation
//   build-tool/util/print_german_collation
//
// then scripts/format --apply. Each character's weights are its ICU collation elements, read
// with ucol_openElements: primaries become places in `PrimaryOrder`, each named by a character
// that carries it alone; secondaries become the named weights of `Secondary`. Pairs of the
// repertoire whose elements differ from those of their two characters in turn are contractions.
#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

// 0x80-0x9F of Windows-1252; the five codes the code page leaves free map to themselves.
const char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Combining marks: the accents of the repertoire's letters and a few more, so that a letter
// outside the repertoire can weigh as its canonical decomposition. Named in weight order.
struct Mark
{
    char16_t c;
    const char *name;
};
const Mark Marks[] = {{0x0301, "Acute"},  {0x0300, "Grave"},    {0x0306, "Breve"},     {0x0302, "Circumflex"},
                      {0x030C, "Caron"},  {0x030A, "Ring"},     {0x0308, "Diaeresis"}, {0x030B, "DoubleAcute"},
                      {0x0303, "Tilde"},  {0x0307, "DotAbove"}, {0x0338, "Stroke"},    {0x0327, "Cedilla"},
                      {0x0328, "Ogonek"}, {0x0304, "Macron"}};

// Characters outside the repertoire that name a primary only the repertoire's expansions use.
const char16_t ExtraNames[] = {0x2044};

struct Element
{
    uint32_t primary;
    uint32_t secondary;
};

UCollator *collator;

std::vector<Element> ElementsOf(std::u16string text)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollationElements *it =
        ucol_openElements(collator, reinterpret_cast<const UChar *>(text.data()), int32_t(text.size()), &status);
    std::vector<Element> out;
    // ucol_next gives each 64-bit element as two 32-bit halves: the first with the top 16
    // bits of the primary and the top byte of the secondary, an optional continuation (low
    // six bits 0xC0) with the rest.
    for (int32_t ce; (ce = ucol_next(it, &status)) != UCOL_NULLORDER;) {
        const uint32_t u = uint32_t(ce);
        if ((u & 0xC0) == 0xC0 && !out.empty()) {
            out.back().primary |= u >> 16;
            out.back().secondary |= (u >> 8) & 0xFF;
            continue;
        }
        out.push_back({u & 0xFFFF0000u, ((u >> 8) & 0xFF) << 8});
    }
    ucol_closeElements(it);
    if (U_FAILURE(status))
        std::abort();
    // Elements without any weight at the first two levels do not take part.
    std::erase_if(out, [](const Element &e) { return e.primary == 0 && e.secondary == 0; });
    return out;
}

std::vector<Element> ElementsOf(char16_t c)
{
    return ElementsOf(std::u16string(1, c));
}

std::string Literal(char16_t c)
{
    char buffer[16];
    if (c == u'\'' || c == u'\\') {
        std::snprintf(buffer, sizeof buffer, "u'\\%c'", char(c));
        return buffer;
    }
    if (c >= 0x21 && c < 0x7F) {
        std::snprintf(buffer, sizeof buffer, "u'%c'", char(c));
        return buffer;
    }
    const bool printable = (c >= 0xA1 && c <= 0xFF && c != 0xAD) || c > 0x2000 || (c >= 0x152 && c <= 0x2DC);
    if (printable) {
        std::string s = "u'";
        if (c < 0x800) {
            s += char(0xC0 | (c >> 6));
            s += char(0x80 | (c & 0x3F));
        } else {
            s += char(0xE0 | (c >> 12));
            s += char(0x80 | ((c >> 6) & 0x3F));
            s += char(0x80 | (c & 0x3F));
        }
        return s + "'";
    }
    std::snprintf(buffer, sizeof buffer, "0x%04X", unsigned(c));
    return buffer;
}

} // namespace

int main()
{
    UErrorCode status = U_ZERO_ERROR;
    collator = ucol_open("de_DE", &status);
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status))
        return 1;

    std::vector<char16_t> repertoire;
    for (int b = 0; b < 256; ++b)
        repertoire.push_back(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b));
    std::vector<char16_t> characters(repertoire);
    // C1 controls the code page does not reach weigh nothing either; listing them all keeps
    // U+0000-U+00FF one table.
    for (char16_t c = 0x80; c < 0xA0; ++c) {
        if (std::find(characters.begin(), characters.end(), c) == characters.end())
            characters.push_back(c);
    }
    for (const Mark &m : Marks)
        characters.push_back(m.c);
    std::sort(characters.begin(), characters.end());

    // Weights that no mark carries: the first element of ß, æ, œ and ð, a letter variant that
    // weighs as its base letter, and the middle dot after "l".
    std::map<uint32_t, std::string> secondaryNames{{0x0500, "Common"}, {0x7000, "Variant"}, {0xFB94, "MiddleDot"}};
    for (const Mark &m : Marks) {
        const std::vector<Element> e = ElementsOf(m.c);
        if (e.size() != 1 || e[0].primary != 0)
            std::abort();
        secondaryNames[e[0].secondary] = m.name;
    }

    // Each primary is named by the first lower-case character (in code order) that carries
    // it alone with the common secondary, else by a name from ExtraNames.
    std::map<char16_t, std::vector<Element>> elements;
    std::map<uint32_t, char16_t> primaryNames;
    for (char16_t c : characters)
        elements[c] = ElementsOf(c);
    std::vector<char16_t> candidates(characters);
    candidates.insert(candidates.end(), std::begin(ExtraNames), std::end(ExtraNames));
    for (int pass = 0; pass < 2; ++pass) {
        for (char16_t c : candidates) {
            const std::vector<Element> e = ElementsOf(c);
            const bool upper = (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE) || c == 0x160 || c == 0x152
                || c == 0x17D || c == 0x178;
            if (e.size() == 1 && e[0].secondary == 0x0500 && (pass == 1 || !upper) && !primaryNames.count(e[0].primary))
                primaryNames[e[0].primary] = c;
        }
    }
    // Pairs of repertoire characters that weigh otherwise than their characters in turn.
    // (Marks would reorder among themselves; the table promises nothing for that.)
    std::map<std::u16string, std::vector<Element>> contractions;
    for (char16_t x : repertoire) {
        for (char16_t y : repertoire) {
            std::vector<Element> apart = elements[x];
            apart.insert(apart.end(), elements[y].begin(), elements[y].end());
            const std::vector<Element> together = ElementsOf(std::u16string{x, y});
            const auto same = [](const Element &l, const Element &r) {
                return l.primary == r.primary && l.secondary == r.secondary;
            };
            if (!std::equal(apart.begin(), apart.end(), together.begin(), together.end(), same))
                contractions[std::u16string{x, y}] = together;
        }
    }
    std::map<char16_t, std::vector<Element>> all(elements);
    for (const auto &[pair, list] : contractions)
        all[pair[0]] = list; // only to check the names below
    for (const auto &[c, list] : all) {
        for (const Element &e : list) {
            if (e.primary && !primaryNames.count(e.primary)) {
                std::fprintf(stderr, "no name for primary %08X of U+%04X\n", e.primary, unsigned(c));
                return 1;
            }
            if (!secondaryNames.count(e.secondary) && e.secondary != 0) {
                std::fprintf(stderr, "unnamed secondary %04X of U+%04X\n", e.secondary, unsigned(c));
                return 1;
            }
        }
    }

    std::printf("// Secondary weights, lowest first: the common weight of a plain character, the weight of a\n"
                "// letter variant that weighs as its base letter (the first letter of ß, æ, œ, and ð), the\n"
                "// accents, named after their combining marks, and the middle dot after l.\n"
                "enum Secondary : uint8_t {\n    NoSecondary,\n");
    for (const auto &[weight, name] : secondaryNames)
        std::printf("    %s,\n", name.c_str());
    std::printf("};\n\n");
    std::printf("// Primary weights, lowest first, each named by a character that carries it alone.\n"
                "constexpr char16_t PrimaryOrder[] = {");
    const char *separator = "";
    for (const auto &[weight, c] : primaryNames) {
        std::printf("%s%s", separator, Literal(c).c_str());
        separator = ", ";
    }
    std::printf("};\n\n");
    std::printf("// Each character with its elements, {primary's name, secondary}; a primary of 0 is a mark's\n"
                "// element, which weighs only at the second level. A character without elements weighs nothing.\n"
                "constexpr Row Rows[] = {\n");
    for (const auto &[c, list] : elements) {
        std::printf("    {%s, {", Literal(c).c_str());
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Element &e = list[k];
            const std::string name = e.primary ? Literal(primaryNames[e.primary]) : std::string("0");
            std::printf("%s{%s, %s}", k ? ", " : "", name.c_str(), secondaryNames[e.secondary].c_str());
        }
        std::printf("}},\n");
    }
    std::printf("};\n\n");
    std::printf("// Pairs that weigh otherwise than their two characters in turn.\n"
                "constexpr ContractionRow Contractions[] = {\n");
    for (const auto &[pair, list] : contractions) {
        std::printf("    {%s, %s, {", Literal(pair[0]).c_str(), Literal(pair[1]).c_str());
        for (std::size_t k = 0; k < list.size(); ++k) {
            const Element &e = list[k];
            const std::string name = e.primary ? Literal(primaryNames[e.primary]) : std::string("0");
            std::printf("%s{%s, %s}", k ? ", " : "", name.c_str(), secondaryNames[e.secondary].c_str());
        }
        std::printf("}},\n");
    }
    std::printf("};\n");
    ucol_close(collator);
    return 0;
}
