/*
 * Runs SplitText, Tokenize and SplitPieces over tables of rows: a data function lists inputs,
 * settings and expected results, and the test of the same base name runs once per row. Results are
 * read from index 1, since index 0 is not a result, and token starts are 1-based positions in the
 * text. Tokens are turned into short strings and pieces into a plain list, so that one comparison
 * covers a whole row. The token rows fix matching, roles, direction and selection; the piece rows
 * then show how these decide which text is joined.
 */
#include "util/splitter.h"

#include <QtTest>

#include <climits>

// Lets a SplitOptions value be one cell of a test table. The macro specialises a template of the
// global namespace, so it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(SplitOptions)

namespace {

// Builds the options of a row: Opts().ci().backward().select(1, 2)...
struct Opts
{
    // Starts with the defaults of SplitOptions. Each setter writes fields of its own, so a row
    // names just what differs from plain, and the setters can be chained in any order.
    SplitOptions o;
    Opts &ci()
    {
        o.caseSensitivity = Qt::CaseInsensitive;
        return *this;
    }
    Opts &swapped()
    {
        o.role = SeparatorRole::NonMatchesAreSeparators;
        return *this;
    }
    Opts &backward()
    {
        o.direction = ScanDirection::Backward;
        return *this;
    }
    Opts &fromEnd()
    {
        o.countFrom = CountFrom::End;
        return *this;
    }
    // Stores both numbers unchecked, which lets rows hand modes such as 0 and 5 and counts such as
    // -2 or INT_MIN to the tokenizer.
    Opts &select(int mode, int count)
    {
        o.selectionMode = mode;
        o.selectionCount = count;
        return *this;
    }
    // Copies the options out, so they outlive the temporary builder. The rows still write
    // SplitOptions(...) because Qt Test takes a cell's type from the argument as given, and an
    // Opts would not match the column.
    operator SplitOptions() const { return o; }
};

// Gives a string of exactly one character. Code(0) therefore has length 1 and is a different
// pattern from the empty string, which has rows of its own.
QString Code(int code)
{
    return QString(QChar(char16_t(code)));
}

// Keeps the order of the list, which matters: an inverted code acts on what the patterns before it
// have found.
std::vector<QString> Patterns(const QStringList &list)
{
    return {list.begin(), list.end()};
}

// "start:length:S" for a separator, "start:length:T" for text.
QStringList Describe(const TokenArrays &t)
{
    QStringList out;
    for (std::size_t k = 1; k < t.TokenStarts.size(); ++k)
        out << QStringLiteral("%1:%2:%3")
                   .arg(t.TokenStarts[k])
                   .arg(t.TokenLengths[k])
                   .arg(t.TokenIsSeparator[k] ? 'S' : 'T');
    return out;
}

// Leaves out the entry at index 0. The array must hold at least that entry, since begin() + 1 is
// not valid on an empty one.
QStringList Pieces(const PieceArray &pieces)
{
    return QStringList(pieces.begin() + 1, pieces.end());
}

} // namespace

// Qt Test finds the rows of a test by the _data ending of the slot name, so the two names of a
// pair have to be changed together.
class TestSplitter : public QObject
{
    Q_OBJECT

private slots:
    void splitText_data();
    void splitText();
    void tokenize_data();
    void tokenize();
    void splitPieces_data();
    void splitPieces();
};

// With k separators, keeping empties gives k + 1 pieces: "_a__b_" has 4, hence "", a, "", b and
// "". Without empties only a and b remain.
void TestSplitter::splitText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty text gives no piece") << ""
                                               << "_" << false << QStringList{};
    QTest::newRow("empty text kept gives one empty piece") << ""
                                                           << "_" << true << QStringList{""};
    QTest::newRow("runs between separators") << "_a__b_"
                                             << "_" << false << QStringList{"a", "b"};
    QTest::newRow("kept empties are the ordinary split") << "_a__b_"
                                                         << "_" << true << QStringList{"", "a", "", "b", ""};
    // The separator counts only as a whole: CR LF at positions 2 and 3 splits, while the lone CR
    // at 5 and the lone LF at 7 stay in the second piece.
    QTest::newRow("lone CR and LF stay inside") << "a\r\nb\rc\nd"
                                                << "\r\n"
                                                << false << QStringList{"a", "b\rc\nd"};
    // The scan goes on behind the match at 2 and 3, so the third underscore has no partner and
    // stays in front of y.
    QTest::newRow("match consumes both characters") << "x___y"
                                                    << "__" << false << QStringList{"x", "_y"};
    QTest::newRow("case-sensitive") << "Ab"
                                    << "a" << false << QStringList{"Ab"};
    // An empty separator still consumes one character per match, so no text is left over. With
    // empties kept, the 2 characters act as 2 separators and give 3 empty pieces.
    QTest::newRow("empty separator matches every character") << "ab"
                                                             << "" << false << QStringList{};
    QTest::newRow("empty separator kept gives k+1 empties") << "ab"
                                                            << "" << true << QStringList{"", "", ""};
    QTest::newRow("only separators") << "___"
                                     << "_" << false << QStringList{};
    QTest::newRow("only separators kept") << "___"
                                          << "_" << true << QStringList{"", "", "", ""};
    QTest::newRow("separator longer than text") << "a"
                                                << "abc" << false << QStringList{"a"};
    QTest::newRow("no separator in text") << "Merkur"
                                          << " " << false << QStringList{"Merkur"};
    QTest::newRow("table with leading separator") << u"_Frage eins\r\nzwei_Größe_Übel"_qs << "_" << false
                                                  << QStringList{"Frage eins\r\nzwei", u"Größe"_qs, u"Übel"_qs};
    QTest::newRow("planet row fields") << "Venus  12 3 45"
                                       << " " << false << QStringList{"Venus", "12", "3", "45"};
    // A one-character separator that is a class code stands for the class. Each digit splits on
    // its own here, so 22 leaves an empty piece between its two digits.
    QTest::newRow("a lone class code is a class, not a literal")
        << "a1b22c" << QString(QChar(char16_t(CharClassCode::Digit))) << true << QStringList{"a", "b", "", "c"};
    QTest::newRow("an inverted class code is a class too")
        << "1a2" << QString(QChar(char16_t(InvertedClassOffset + char16_t(CharClassCode::Digit)))) << false
        << QStringList{"1", "2"};
}

void TestSplitter::splitText()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, keepEmpty);
    QFETCH(QStringList, expected);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization) the input as it was, to compare after the call
    const QString before = text;
    const PieceArray pieces = SplitText(text, separator, keepEmpty);
    // Has to come before the next two checks, as both need an entry at index 0.
    QVERIFY(!pieces.empty());
    QVERIFY(pieces[0].isEmpty());
    QCOMPARE(Pieces(pieces), expected);
    QCOMPARE(text, before);
}

// Tokens are expected in text order, and the last column counts those marked S. Unmatched
// characters are not joined: "ab" without a pattern gives two text tokens of length 1.
void TestSplitter::tokenize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<SplitOptions>("options");
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<int>("separatorCount");

    const SplitOptions plain = Opts();
    QTest::newRow("empty text no token") << "" << QStringList{"_"} << plain << QStringList{} << 0;
    QTest::newRow("no pattern no separator") << "ab" << QStringList{} << plain << QStringList{"1:1:T", "2:1:T"} << 0;
    QTest::newRow("literal leftmost without overlap")
        << "x___y" << QStringList{"__"} << plain << QStringList{"1:1:T", "2:2:S", "4:1:T", "5:1:T"} << 1;
    // At one position the longest literal wins, whatever its place in the list: abc beats ab at
    // position 1, and only d is left as text.
    QTest::newRow("longest literal wins")
        << "abcd" << QStringList{"ab", "abc"} << plain << QStringList{"1:3:S", "4:1:T"} << 1;
    QTest::newRow("longest literal wins listed first")
        << "abcd" << QStringList{"abc", "ab"} << plain << QStringList{"1:3:S", "4:1:T"} << 1;
    QTest::newRow("literal past the end fails")
        << "ab" << QStringList{"abc"} << plain << QStringList{"1:1:T", "2:1:T"} << 0;
    QTest::newRow("empty literal every character")
        << "ab" << QStringList{""} << plain << QStringList{"1:1:S", "2:1:S"} << 2;
    // From here a pattern of one character can be a code. Codes 21 to 28 are the inversions of 1
    // to 8, which is why 23 matches everywhere while 3 matches nowhere.
    QTest::newRow("code 0 always") << "a b" << QStringList{Code(0)} << plain << QStringList{"1:1:S", "2:1:S", "3:1:S"}
                                   << 3;
    QTest::newRow("code 1 single digits")
        << "a12b" << QStringList{Code(1)} << plain << QStringList{"1:1:T", "2:1:S", "3:1:S", "4:1:T"} << 2;
    // Code 2 takes a run of digits as one token, so 123 is 2:3:S, while code 1 in the row above
    // makes two tokens of 12.
    QTest::newRow("code 2 digit runs") << "a123b45" << QStringList{Code(2)} << plain
                                       << QStringList{"1:1:T", "2:3:S", "5:1:T", "6:2:S"} << 2;
    QTest::newRow("code 3 never") << "a1" << QStringList{Code(3)} << plain << QStringList{"1:1:T", "2:1:T"} << 0;
    QTest::newRow("code 4 lower letter") << u"aBß"_qs << QStringList{Code(4)} << plain
                                         << QStringList{"1:1:S", "2:1:T", "3:1:S"} << 2;
    QTest::newRow("code 5 special") << "a-1 " << QStringList{Code(5)} << plain
                                    << QStringList{"1:1:T", "2:1:S", "3:1:T", "4:1:T"} << 1;
    QTest::newRow("code 6 upper letter") << u"aBÄ"_qs << QStringList{Code(6)} << plain
                                         << QStringList{"1:1:T", "2:1:S", "3:1:S"} << 2;
    QTest::newRow("code 7 space only") << "a b\t" << QStringList{Code(7)} << plain
                                       << QStringList{"1:1:T", "2:1:S", "3:1:T", "4:1:T"} << 1;
    QTest::newRow("code 8 letter") << u"a1ß"_qs << QStringList{Code(8)} << plain
                                   << QStringList{"1:1:S", "2:1:T", "3:1:S"} << 2;
    QTest::newRow("code 21 not a digit") << "a1" << QStringList{Code(21)} << plain << QStringList{"1:1:S", "2:1:T"}
                                         << 1;
    // Inversion keeps the length of what was found: 123 is one match of 3 characters and becomes
    // the single text token 2:3:T. A text token can thus be longer than 1.
    QTest::newRow("code 22 digit runs become text")
        << "a123b" << QStringList{Code(22)} << plain << QStringList{"1:1:S", "2:3:T", "5:1:S"} << 2;
    QTest::newRow("code 23 always") << "ab" << QStringList{Code(23)} << plain << QStringList{"1:1:S", "2:1:S"} << 2;
    QTest::newRow("code 24 not lower") << "aB" << QStringList{Code(24)} << plain << QStringList{"1:1:T", "2:1:S"} << 1;
    QTest::newRow("code 25 not special") << "a-" << QStringList{Code(25)} << plain << QStringList{"1:1:S", "2:1:T"}
                                         << 1;
    QTest::newRow("code 26 not upper") << "aB" << QStringList{Code(26)} << plain << QStringList{"1:1:S", "2:1:T"} << 1;
    QTest::newRow("code 27 not space") << "a b" << QStringList{Code(27)} << plain
                                       << QStringList{"1:1:S", "2:1:T", "3:1:S"} << 2;
    QTest::newRow("code 28 not letter") << "a1" << QStringList{Code(28)} << plain << QStringList{"1:1:T", "2:1:S"} << 1;
    // Patterns act in list order. At the hyphen the literal matches and code 23 flips that to no
    // match; at a and b nothing has matched before, so the flip makes them separators.
    QTest::newRow("inversion flips an earlier literal's match")
        << "a-b" << QStringList{"-", Code(23)} << plain << QStringList{"1:1:S", "2:1:T", "3:1:S"} << 2;
    // The same patterns the other way round: code 23 gives a match at each character, and the
    // literal after it can only set a match, not undo one, so all 3 are separators.
    QTest::newRow("literal after inversion sets the match again")
        << "a-b" << QStringList{Code(23), "-"} << plain << QStringList{"1:1:S", "2:1:S", "3:1:S"} << 3;
    QTest::newRow("code 20 is a literal")
        << "a" + Code(20) + "1" << QStringList{Code(20)} << plain << QStringList{"1:1:T", "2:1:S", "3:1:T"} << 1;
    QTest::newRow("code 9 is a literal") << "a\tb" << QStringList{Code(9)} << plain
                                         << QStringList{"1:1:T", "2:1:S", "3:1:T"} << 1;
    // A code counts only when it is the whole pattern. Doubled, it is a literal of 2 characters,
    // and the digit at position 1 stays text.
    QTest::newRow("two code characters are a literal")
        << "1" + Code(1) + Code(1) << QStringList{Code(1) + Code(1)} << plain << QStringList{"1:1:T", "2:2:S"} << 1;
    QTest::newRow("literal and digit run longest wins")
        << "a12" << QStringList{"a1", Code(2)} << plain << QStringList{"1:2:S", "3:1:S"} << 2;

    QTest::newRow("case-insensitive text")
        << "xAy" << QStringList{"a"} << SplitOptions(Opts().ci()) << QStringList{"1:1:T", "2:1:S", "3:1:T"} << 1;
    QTest::newRow("case-insensitive pattern")
        << "xay" << QStringList{"A"} << SplitOptions(Opts().ci()) << QStringList{"1:1:T", "2:1:S", "3:1:T"} << 1;
    QTest::newRow("case-insensitive umlaut") << u"GRÖSSE"_qs << QStringList{u"ö"_qs} << SplitOptions(Opts().ci())
                                             << QStringList{"1:1:T", "2:1:T", "3:1:S", "4:1:T", "5:1:T", "6:1:T"} << 1;
    // Case is compared character by character: ß does not become ss, so a pattern of 2 characters
    // finds no room in a text of length 1.
    QTest::newRow("case-insensitive sharp s is not ss")
        << u"ß"_qs << QStringList{"ss"} << SplitOptions(Opts().ci()) << QStringList{"1:1:T"} << 0;
    // Ignoring case does not reach the class codes: a is still lower and B still upper for code 6,
    // so only B matches.
    QTest::newRow("class tests see the unchanged text")
        << "aB" << QStringList{Code(6)} << SplitOptions(Opts().ci()) << QStringList{"1:1:T", "2:1:S"} << 1;

    // Roles are swapped after matching. The run 12 is one match and becomes the text token 3:2:T,
    // while the unmatched letters are separators of length 1 each.
    QTest::newRow("swapped role") << "ab12cd" << QStringList{Code(2)} << SplitOptions(Opts().swapped())
                                  << QStringList{"1:1:S", "2:1:S", "3:2:T", "5:1:S", "6:1:S"} << 4;

    // The scan runs from position 5 down and compares the literal with the characters that end at
    // the current position, so it takes 3 and 4 where the forward scan takes 2 and 3.
    QTest::newRow("backward literal ends at the scan position")
        << "x___y" << QStringList{"__"} << SplitOptions(Opts().backward())
        << QStringList{"1:1:T", "2:1:T", "3:2:S", "5:1:T"} << 1;
    // The digits are met first and 2 to 3 is taken as a run, which leaves no 1 for the literal a1.
    // Scanned forward, the same patterns give 1:2:S and 3:1:S.
    QTest::newRow("backward digit run extends toward the start")
        << "a12" << QStringList{"a1", Code(2)} << SplitOptions(Opts().backward()) << QStringList{"1:1:T", "2:2:S"} << 1;
    QTest::newRow("backward empty literal")
        << "ab" << QStringList{""} << SplitOptions(Opts().backward()) << QStringList{"1:1:S", "2:1:S"} << 2;
    QTest::newRow("backward literal needs room before")
        << "ab" << QStringList{"ab"} << SplitOptions(Opts().backward()) << QStringList{"1:2:S"} << 1;

    const QStringList under{"_"};
    // A separator dropped by the selection becomes a text token in the same place. The underscores
    // stand at 2, 4 and 6, so count 2 leaves 4, and count 1 from the end leaves 6.
    QTest::newRow("mode 1 keeps only the nth")
        << "a_b_c_d" << under << SplitOptions(Opts().select(1, 2))
        << QStringList{"1:1:T", "2:1:T", "3:1:T", "4:1:S", "5:1:T", "6:1:T", "7:1:T"} << 1;
    QTest::newRow("mode 1 negative count is absolute")
        << "a_b_c_d" << under << SplitOptions(Opts().select(1, -2))
        << QStringList{"1:1:T", "2:1:T", "3:1:T", "4:1:S", "5:1:T", "6:1:T", "7:1:T"} << 1;
    QTest::newRow("mode 1 counted from the end")
        << "a_b_c_d" << under << SplitOptions(Opts().select(1, 1).fromEnd())
        << QStringList{"1:1:T", "2:1:T", "3:1:T", "4:1:T", "5:1:T", "6:1:S", "7:1:T"} << 1;
    QTest::newRow("mode 1 count beyond separators drops all")
        << "a_b" << under << SplitOptions(Opts().select(1, 5)) << QStringList{"1:1:T", "2:1:T", "3:1:T"} << 0;
    // INT_MIN has no positive counterpart in int, so its absolute value would overflow there. It
    // has to act like any count larger than the number of separators.
    QTest::newRow("mode 1 lowest count") << "a_b" << under << SplitOptions(Opts().select(1, INT_MIN))
                                         << QStringList{"1:1:T", "2:1:T", "3:1:T"} << 0;
    QTest::newRow("mode 2 drops only the nth")
        << "a_b_c_d" << under << SplitOptions(Opts().select(2, 2))
        << QStringList{"1:1:T", "2:1:S", "3:1:T", "4:1:T", "5:1:T", "6:1:S", "7:1:T"} << 2;
    QTest::newRow("mode 2 counted from the end")
        << "a_b_c_d" << under << SplitOptions(Opts().select(2, 1).fromEnd())
        << QStringList{"1:1:T", "2:1:S", "3:1:T", "4:1:S", "5:1:T", "6:1:T", "7:1:T"} << 2;
    // Counting starts again in each run of adjacent separators. The runs are 2 to 3 and 5 to 7, so
    // count 2 keeps 3 and 6, and count 1 from the end keeps 3 and 7.
    QTest::newRow("mode 3 nth of each run")
        << "a__b___c" << under << SplitOptions(Opts().select(3, 2))
        << QStringList{"1:1:T", "2:1:T", "3:1:S", "4:1:T", "5:1:T", "6:1:S", "7:1:T", "8:1:T"} << 2;
    QTest::newRow("mode 3 counted from the end")
        << "a__b___c" << under << SplitOptions(Opts().select(3, 1).fromEnd())
        << QStringList{"1:1:T", "2:1:T", "3:1:S", "4:1:T", "5:1:T", "6:1:T", "7:1:S", "8:1:T"} << 2;
    QTest::newRow("mode 4 first n") << "a_b_c_d" << under << SplitOptions(Opts().select(4, 2))
                                    << QStringList{"1:1:T", "2:1:S", "3:1:T", "4:1:S", "5:1:T", "6:1:T", "7:1:T"} << 2;
    QTest::newRow("mode 4 first n counted from the end")
        << "a_b_c_d" << under << SplitOptions(Opts().select(4, 2).fromEnd())
        << QStringList{"1:1:T", "2:1:T", "3:1:T", "4:1:S", "5:1:T", "6:1:S", "7:1:T"} << 2;
    QTest::newRow("mode 4 count 0 drops all")
        << "a_b" << under << SplitOptions(Opts().select(4, 0)) << QStringList{"1:1:T", "2:1:T", "3:1:T"} << 0;
    // Modes 0 and 5 lie just outside the range 1 to 4 that selects, so the count has no effect and
    // both separators stay.
    QTest::newRow("mode 0 keeps all") << "a_b_c" << under << SplitOptions(Opts().select(0, 1))
                                      << QStringList{"1:1:T", "2:1:S", "3:1:T", "4:1:S", "5:1:T"} << 2;
    QTest::newRow("mode 5 keeps all") << "a_b_c" << under << SplitOptions(Opts().select(5, 1))
                                      << QStringList{"1:1:T", "2:1:S", "3:1:T", "4:1:S", "5:1:T"} << 2;
    // Counting follows the scan and not the text: backward, the first separator met is the one at
    // 4, and the first from the end is the one at 2.
    QTest::newRow("backward counting from the start begins at the end")
        << "a_b_c" << under << SplitOptions(Opts().backward().select(1, 1))
        << QStringList{"1:1:T", "2:1:T", "3:1:T", "4:1:S", "5:1:T"} << 1;
    QTest::newRow("backward counting from the end begins at the start")
        << "a_b_c" << under << SplitOptions(Opts().backward().select(1, 1).fromEnd())
        << QStringList{"1:1:T", "2:1:S", "3:1:T", "4:1:T", "5:1:T"} << 1;
    // Selection sees the roles after the swap: a and b are the separators, the second is b, and a
    // turns into text beside the matched digit.
    QTest::newRow("selection counts swapped separators")
        << "ab1" << QStringList{Code(1)} << SplitOptions(Opts().swapped().select(1, 2))
        << QStringList{"1:1:T", "2:1:S", "3:1:T"} << 1;
}

void TestSplitter::tokenize()
{
    QFETCH(QString, text);
    QFETCH(QStringList, patterns);
    QFETCH(SplitOptions, options);
    QFETCH(QStringList, tokens);
    QFETCH(int, separatorCount);

    const TokenArrays t = Tokenize(text, Patterns(patterns), options);
    QCOMPARE(Describe(t), tokens);
    QCOMPARE(t.SeparatorCount, separatorCount);
    QCOMPARE(t.TokenLengths.size(), t.TokenStarts.size());
    QCOMPARE(t.TokenIsSeparator.size(), t.TokenStarts.size());
    // Tokens cover the text without gaps or overlaps.
    int32_t next = 1;
    for (std::size_t k = 1; k < t.TokenStarts.size(); ++k) {
        QCOMPARE(t.TokenStarts[k], next);
        // A token of length 0 would pass the start check above without covering any text, so it is
        // ruled out separately.
        QVERIFY(t.TokenLengths[k] >= 1);
        next += t.TokenLengths[k];
    }
    // Finds characters left uncovered at the end. For "x___y" next goes 1, 2, 4, 5, 6, which is 5
    // + 1; for an empty text it stays at 1.
    QCOMPARE(next, text.size() + 1);
}

void TestSplitter::splitPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<SplitOptions>("options");
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QStringList>("expected");

    // Only the first "__" still splits. The second is text again and is joined with b and c into
    // one piece.
    QTest::newRow("dropped separator goes into the piece whole")
        << "a__b__c" << QStringList{"__"} << SplitOptions(Opts().select(1, 1)) << false << QStringList{"a", "b__c"};
    // Both underscores match, but mode 4 keeps just the first. The second opens the next piece, so
    // there is no empty piece although empties are kept.
    QTest::newRow("dropped separator kept empties")
        << "a__b" << QStringList{"_"} << SplitOptions(Opts().select(4, 1)) << true << QStringList{"a", "_b"};
    QTest::newRow("swapped role extracts matching runs")
        << "ab12cd345" << QStringList{Code(2)} << SplitOptions(Opts().swapped()) << false << QStringList{"12", "345"};
    QTest::newRow("case-insensitive pieces from the unchanged text")
        << "xAyaZ" << QStringList{"a"} << SplitOptions(Opts().ci()) << false << QStringList{"x", "y", "Z"};
    // The match takes positions 3 and 4, so the spare underscore ends up behind x, where a forward
    // scan leaves it in front of y.
    QTest::newRow("backward scan") << "x___y" << QStringList{"__"} << SplitOptions(Opts().backward()) << false
                                   << QStringList{"x_", "y"};
    QTest::newRow("backward select the last separator")
        << "a_b_c" << QStringList{"_"} << SplitOptions(Opts().backward().select(1, 1)) << false
        << QStringList{"a_b", "c"};
    QTest::newRow("several patterns") << "a b,c" << QStringList{" ", ","} << SplitOptions(Opts()) << false
                                      << QStringList{"a", "b", "c"};
    QTest::newRow("keep empty with leading and trailing separators")
        << ",a,," << QStringList{","} << SplitOptions(Opts()) << true << QStringList{"", "a", "", ""};
    QTest::newRow("keep empty single separator")
        << "," << QStringList{","} << SplitOptions(Opts()) << true << QStringList{"", ""};
    QTest::newRow("no separator kept") << "abc" << QStringList{","} << SplitOptions(Opts()) << true
                                       << QStringList{"abc"};
}

void TestSplitter::splitPieces()
{
    QFETCH(QString, text);
    QFETCH(QStringList, patterns);
    QFETCH(SplitOptions, options);
    QFETCH(bool, keepEmpty);
    QFETCH(QStringList, expected);
    const PieceArray pieces = SplitPieces(text, Patterns(patterns), options, keepEmpty);
    QVERIFY(pieces[0].isEmpty());
    QCOMPARE(Pieces(pieces), expected);
}

// Runs the tests without an application object, which is enough for functions that work on plain
// values.
QTEST_APPLESS_MAIN(TestSplitter)
#include "tst_splitter.moc"
