// The pattern engine on its own: start state, weights, codes, pin check and
// array text.
#include "arraytext.h"
#include "codetext.h"
#include "pattern.h"
#include "pincheck.h"

#include "expectedcodes.h"

#include <QtTest>

using namespace talquin;

namespace {

using Codes = std::array<Text, 16>;
using Weights = std::array<std::int16_t, 8>;

// T and Q copy UTF-16 units one for one, so Chinese captions and full-width digits pass through
// unchanged.
Text T(const QString &s) { return s.toStdU16String(); }
QString Q(const Text &t) { return QString::fromStdU16String(t); }

// "7,6,5,4,3,2,1,0" -> one text per box
std::array<Text, 8> Row(const QString &csv)
{
    // Boxes without a part stay empty and parts past the eighth are dropped. The split keeps empty
    // parts, so "7,,5" leaves box 1 empty and puts 5 in box 2.
    std::array<Text, 8> row;
    const QStringList parts = csv.split(u',');
    for (int i = 0; i < 8 && i < parts.size(); ++i)
        row[i] = T(parts[i]);
    return row;
}

Codes Apply(const BoxWrites &writes)
{
    // Boxes that no write names stay empty, and a later write to the same box replaces the earlier
    // one. The box number indexes the array directly, so it must lie in 0 to 15.
    Codes codes;
    for (const auto &w : writes)
        codes[w.box] = w.text;
    return codes;
}

QStringList Strings(const std::vector<Text> &texts)
{
    QStringList list;
    for (const auto &t : texts)
        list << Q(t);
    return list;
}

QStringList Strings(const Codes &codes)
{
    QStringList list;
    for (const auto &t : codes)
        list << Q(t);
    return list;
}

// Box i holds pin 7 - i, the wiring that Load reports for both rows.
const QString Default = u"7,6,5,4,3,2,1,0"_qs;

} // namespace

// Qt Test runs the private slots in declaration order. A slot ending in _data fills a table, and
// its namesake then runs once per row. The engine tests each build their own Pattern, so none
// depends on what an earlier one left behind.
class TestModel : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void weights_data();
    void weights();
    void weightsIgnoreTextsThatAreNoPin_data();
    void weightsIgnoreTextsThatAreNoPin();
    void codeText_data();
    void codeText();
    void codes_data();
    void codes();
    void codesAreWrittenColumnThenRow();
    void toggleAndSwitch();
    void clearWritesEmptyGridOfTheMode();
    void pinCheck_data();
    void pinCheck();
    void arrayText_data();
    void arrayText();
    void arrayTextCopiesLongBoxesWhole();
};

void TestModel::startState()
{
    Pattern p;
    const StartTexts start = p.Load();
    for (auto s : p.DotState)
        QCOMPARE(s, Pattern::Dark);
    // The text in box i sets weight 7 - i to 2^pin. With the start wiring, pin 7 in box 0 gives
    // weight 7 the value 128, and so weight i is 2^i.
    const Weights powers{1, 2, 4, 8, 16, 32, 64, 128};
    QCOMPARE(p.BitValue, powers);
    QCOMPARE(p.HWeight, powers);
    QCOMPARE(p.LWeight, powers);
    QCOMPARE(p.LevelMode, 1);
    // The caption says that H is active low and L active high. A lit dot is therefore a 0 bit in
    // the H codes and a 1 bit in the L codes, and a dark grid reads 0x00 for L and 0xFF for H.
    QCOMPARE(Q(LevelCaption(p.LevelMode)), u"点阵：H低 L高 有效"_qs);

    QCOMPARE(start.codeBoxes.size(), 16u);
    // The writes come in pairs, box i and then box 8 + i: entries 6 and 7 are boxes 3 and 11. The
    // inner parentheses keep the macro from splitting at the commas within the braces.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(start.codeBoxes[2 * i], (BoxWrite{i, u"0x00,"}));
        QCOMPARE(start.codeBoxes[2 * i + 1], (BoxWrite{8 + i, u"0xFF,"}));
    }
    QCOMPARE(start.pins.h, Row(Default));
    QCOMPARE(start.pins.l, Row(Default));
}

void TestModel::weights_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("l");
    QTest::addColumn<Weights>("hWeight");
    QTest::addColumn<Weights>("lWeight");

    const Weights powers{1, 2, 4, 8, 16, 32, 64, 128};
    QTest::newRow("start wiring") << Default << Default << powers << powers;
    QTest::newRow("reversed H") << u"0,1,2,3,4,5,6,7"_qs << Default
                                << Weights{128, 64, 32, 16, 8, 4, 2, 1} << powers;
    // The weights run backwards through the texts: 3 in box 0 makes weight 7 equal 2^3 = 8, and 4
    // in box 7 makes weight 0 equal 2^4 = 16.
    QTest::newRow("shuffled H") << u"3,5,0,7,1,6,2,4"_qs << Default
                                << Weights{16, 4, 64, 2, 128, 1, 32, 8} << powers;
    QTest::newRow("H boxes 0 and 7 swapped") << u"0,6,5,4,3,2,1,7"_qs << Default
                                             << Weights{128, 2, 4, 8, 16, 32, 64, 1} << powers;
    QTest::newRow("same wiring in both rows") << u"3,5,0,7,1,6,2,4"_qs << u"3,5,0,7,1,6,2,4"_qs
                                              << Weights{16, 4, 64, 2, 128, 1, 32, 8}
                                              << Weights{16, 4, 64, 2, 128, 1, 32, 8};
}

void TestModel::weights()
{
    QFETCH(QString, h);
    QFETCH(QString, l);
    QFETCH(Weights, hWeight);
    QFETCH(Weights, lWeight);

    Pattern p;
    p.Load();
    const PinTexts pins{Row(h), Row(l)};
    p.GetText(pins);
    QCOMPARE(p.HWeight, hWeight);
    QCOMPARE(p.LWeight, lWeight);
    // Reading the same texts again must change nothing. A GetText that reordered the weights it
    // found, instead of deriving them from the texts, could pass the first check but not this one.
    p.GetText(pins);
    QCOMPARE(p.HWeight, hWeight);
    QCOMPARE(p.LWeight, lWeight);
}

void TestModel::weightsIgnoreTextsThatAreNoPin_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("8") << u"8"_qs;
    QTest::newRow("9") << u"9"_qs;
    // Twenty nines exceed 64 bits, so an overflowing conversion must not end up as a pin.
    QTest::newRow("many digits") << u"99999999999999999999"_qs;
    // Read as a number this would be pin 7 and turn the weights into 128; its second character
    // rules it out.
    QTest::newRow("07") << u"07"_qs;
    QTest::newRow("00") << u"00"_qs;
    QTest::newRow("minus one") << u"-1"_qs;
    QTest::newRow("letter") << u"a"_qs;
    QTest::newRow("full-width 3") << u"３"_qs;
}

void TestModel::weightsIgnoreTextsThatAreNoPin()
{
    QFETCH(QString, text);
    Pattern p;
    p.Load();
    // One copy serves both rows, because Load gives H and L the same weights.
    const Weights before = p.HWeight;
    PinTexts pins = StartWiring();
    for (auto &box : pins.h)
        box = T(text);
    for (auto &box : pins.l)
        box = T(text);
    p.GetText(pins);
    QCOMPARE(p.HWeight, before);
    QCOMPARE(p.LWeight, before);
}

void TestModel::codeText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    // The values sit where the format could slip: 10 and 15 need a leading zero, 16 is the first
    // that does not, 171 needs two capital letters, and 255 is the largest byte.
    QTest::newRow("0") << 0 << u"0x00,"_qs;
    QTest::newRow("10") << 10 << u"0x0A,"_qs;
    QTest::newRow("15") << 15 << u"0x0F,"_qs;
    QTest::newRow("16") << 16 << u"0x10,"_qs;
    QTest::newRow("127") << 127 << u"0x7F,"_qs;
    QTest::newRow("171") << 171 << u"0xAB,"_qs;
    QTest::newRow("255") << 255 << u"0xFF,"_qs;
}

void TestModel::codeText()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(Q(CodeText(static_cast<std::int16_t>(value))), text);
}

// Cell k lies in column k % 8 and row k / 8. Boxes 0 to 7 hold column codes, made of the L weights
// of the lit rows; boxes 8 to 15 hold row codes, made of the H weights of the lit columns. In mode
// 1 a lit cell adds its bit to the column code and takes it from the row code's 0xFF; mode 2
// complements both. Cell 27 is column 3, row 3: box 3 gets 2^4 = 0x10 and box 11 gets 0xFF - 0x10
// = 0xEF.
void TestModel::codes_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("l");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("boxes");

    QList<int> all;
    for (int k = 0; k < 64; ++k)
        all << k;
    // Multiples of 9 light row i in column i, so each code shows a single weight.
    const QList<int> diagonal{0, 9, 18, 27, 36, 45, 54, 63};
    const QString shuffledH = u"2,5,0,7,1,6,3,4"_qs;
    const QString shuffledL = u"6,0,3,5,7,1,4,2"_qs;

    for (int mode : {1, 2}) {
        const QByteArray m = " mode " + QByteArray::number(mode);
        QTest::newRow("empty grid" + m) << Default << Default << QList<int>{} << mode << ExpectedCodes(mode, {});
        // With nothing lit no weight enters a code, so the wiring must not show.
        QTest::newRow("empty grid shuffled" + m) << shuffledH << shuffledL << QList<int>{} << mode << ExpectedCodes(mode, {});
        // A full grid sums 1 + 2 + ... + 128 = 255 in each code, whatever the wiring, and so reads
        // like the empty grid of the other mode.
        QTest::newRow("full grid" + m) << Default << Default << all << mode << ExpectedCodes(mode == 1 ? 2 : 1, {});
        QTest::newRow("full grid shuffled" + m) << shuffledH << shuffledL << all << mode << ExpectedCodes(mode == 1 ? 2 : 1, {});
    }

    struct One { int cell; const char16_t *mode1; const char16_t *mode2; };
    // The strings name just the boxes that differ from the mode's empty grid. The four corners
    // reveal swapped or mirrored axes: cells 7 and 56 would trade results if rows and columns were
    // mixed up.
    const One ones[] = {
        {0, u"0=0x80,;8=0x7F,", u"0=0x7F,;8=0x80,"},
        {7, u"7=0x80,;8=0xFE,", u"7=0x7F,;8=0x01,"},
        {27, u"3=0x10,;11=0xEF,", u"3=0xEF,;11=0x10,"},
        {56, u"0=0x01,;15=0x7F,", u"0=0xFE,;15=0x80,"},
        {63, u"7=0x01,;15=0xFE,", u"7=0xFE,;15=0x01,"},
    };
    for (const One &one : ones) {
        const QByteArray name = "cell " + QByteArray::number(one.cell);
        QTest::newRow(name + " mode 1") << Default << Default << QList<int>{one.cell} << 1 << ExpectedCodes(1, QString::fromUtf16(one.mode1));
        QTest::newRow(name + " mode 2") << Default << Default << QList<int>{one.cell} << 2 << ExpectedCodes(2, QString::fromUtf16(one.mode2));
    }

    // These cells are rows 4 to 7 of column 0, on L pins 3 to 0: 8 + 4 + 2 + 1 = 0x0F. Their four
    // row codes lose the 0x80 of column 0 and become 0x7F.
    QTest::newRow("0x0F mode 1") << Default << Default << QList<int>{32, 40, 48, 56} << 1
                                 << ExpectedCodes(1, u"0=0x0F,;12=0x7F,;13=0x7F,;14=0x7F,;15=0x7F,"_qs);
    QTest::newRow("0x0A mode 1") << Default << Default << QList<int>{32, 48} << 1
                                 << ExpectedCodes(1, u"0=0x0A,;12=0x7F,;14=0x7F,"_qs);
    QTest::newRow("0x10 mode 1") << Default << Default << QList<int>{24} << 1
                                 << ExpectedCodes(1, u"0=0x10,;11=0x7F,"_qs);
    QTest::newRow("0xF0 mode 2") << Default << Default << QList<int>{32, 40, 48, 56} << 2
                                 << ExpectedCodes(2, u"0=0xF0,;12=0x80,;13=0x80,;14=0x80,;15=0x80,"_qs);
    QTest::newRow("0xF5 mode 2") << Default << Default << QList<int>{32, 48} << 2
                                 << ExpectedCodes(2, u"0=0xF5,;12=0x80,;14=0x80,"_qs);
    QTest::newRow("0xEF mode 2") << Default << Default << QList<int>{24} << 2
                                 << ExpectedCodes(2, u"0=0xEF,;11=0x80,"_qs);

    // Row i is on L pin 7 - i, so the column codes halve from 0x80 down to 0x01. The row codes are
    // their complements, which is why mode 2 merely swaps the two lists.
    const QStringList diagColumns{u"0x80,"_qs, u"0x40,"_qs, u"0x20,"_qs, u"0x10,"_qs,
                                  u"0x08,"_qs, u"0x04,"_qs, u"0x02,"_qs, u"0x01,"_qs};
    const QStringList diagRows{u"0x7F,"_qs, u"0xBF,"_qs, u"0xDF,"_qs, u"0xEF,"_qs,
                               u"0xF7,"_qs, u"0xFB,"_qs, u"0xFD,"_qs, u"0xFE,"_qs};
    QTest::newRow("diagonal mode 1") << Default << Default << diagonal << 1 << diagColumns + diagRows;
    QTest::newRow("diagonal mode 2") << Default << Default << diagonal << 2 << diagRows + diagColumns;

    // Column 0 is now on H pin 0, so row code 0 loses 1 instead of 0x80. The column code depends
    // on L and stays 0x80.
    QTest::newRow("reversed H cell 0 mode 1") << u"0,1,2,3,4,5,6,7"_qs << Default << QList<int>{0} << 1
                                              << ExpectedCodes(1, u"0=0x80,;8=0xFE,"_qs);
    QTest::newRow("reversed H cell 0 mode 2") << u"0,1,2,3,4,5,6,7"_qs << Default << QList<int>{0} << 2
                                              << ExpectedCodes(2, u"0=0x7F,;8=0x01,"_qs);

    // Box i is 2^pin for text i of shuffledL: 6 gives 0x40 and 0 gives 0x01. Box 8 + i is 0xFF
    // less 2^pin for text i of shuffledH: 2 gives 0xFB and 5 gives 0xDF.
    const QStringList shuffled{u"0x40,"_qs, u"0x01,"_qs, u"0x08,"_qs, u"0x20,"_qs,
                               u"0x80,"_qs, u"0x02,"_qs, u"0x10,"_qs, u"0x04,"_qs,
                               u"0xFB,"_qs, u"0xDF,"_qs, u"0xFE,"_qs, u"0x7F,"_qs,
                               u"0xFD,"_qs, u"0xBF,"_qs, u"0xF7,"_qs, u"0xEF,"_qs};
    const QStringList shuffledMode2{u"0xBF,"_qs, u"0xFE,"_qs, u"0xF7,"_qs, u"0xDF,"_qs,
                                    u"0x7F,"_qs, u"0xFD,"_qs, u"0xEF,"_qs, u"0xFB,"_qs,
                                    u"0x04,"_qs, u"0x20,"_qs, u"0x01,"_qs, u"0x80,"_qs,
                                    u"0x02,"_qs, u"0x40,"_qs, u"0x08,"_qs, u"0x10,"_qs};
    QTest::newRow("diagonal shuffled mode 1") << shuffledH << shuffledL << diagonal << 1 << shuffled;
    QTest::newRow("diagonal shuffled mode 2") << shuffledH << shuffledL << diagonal << 2 << shuffledMode2;
}

void TestModel::codes()
{
    QFETCH(QString, h);
    QFETCH(QString, l);
    QFETCH(QList<int>, lit);
    QFETCH(int, mode);
    QFETCH(QStringList, boxes);

    Pattern p;
    p.Load();
    p.GetText({Row(h), Row(l)});
    for (int k : lit)
        p.Toggle(k);
    // The mode may change after the cells are lit, because ScanfCommand builds the codes from the
    // mode it finds when called.
    p.LevelMode = static_cast<std::int16_t>(mode);
    // Apply sorts the writes by box, so this comparison cannot notice their order;
    // codesAreWrittenColumnThenRow checks that.
    QCOMPARE(Strings(Apply(p.ScanfCommand())), boxes);
}

void TestModel::codesAreWrittenColumnThenRow()
{
    Pattern p;
    p.Load();
    const BoxWrites writes = p.ScanfCommand();
    QList<int> order;
    for (const auto &w : writes)
        order << w.box;
    QCOMPARE(order, (QList<int>{0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15}));
}

void TestModel::toggleAndSwitch()
{
    Pattern p;
    p.Load();
    QCOMPARE(p.Toggle(9), Pattern::Lit);
    QCOMPARE(p.Toggle(9), Pattern::Dark);
    // Cell 63 is the last. A number on either side of the range returns 0 and leaves the grid
    // alone, which the loop confirms now that cell 9 is dark again.
    QCOMPARE(p.Toggle(64), 0);
    QCOMPARE(p.Toggle(-1), 0);
    for (auto s : p.DotState)
        QCOMPARE(s, Pattern::Dark);

    // SwitchLevel returns the caption of the mode it has just entered, and a second call leads
    // back to mode 1.
    QCOMPARE(Q(p.SwitchLevel()), u"点阵：H高 L低 有效"_qs);
    QCOMPARE(p.LevelMode, 2);
    QCOMPARE(Q(p.SwitchLevel()), u"点阵：H低 L高 有效"_qs);
    QCOMPARE(p.LevelMode, 1);
}

void TestModel::clearWritesEmptyGridOfTheMode()
{
    for (int mode : {1, 2}) {
        Pattern p;
        p.Load();
        p.Toggle(5);
        p.Toggle(60);
        p.LevelMode = static_cast<std::int16_t>(mode);
        // Clearing darkens the grid but must keep the mode and the weights, so the weights are
        // saved for comparison.
        const Weights weights = p.HWeight;
        const BoxWrites writes = p.clr();
        for (auto s : p.DotState)
            QCOMPARE(s, Pattern::Dark);
        QCOMPARE(Strings(Apply(writes)), ExpectedCodes(mode, {}));
        // This also compares the order: clr must report the same sequence of writes as a new scan
        // of the dark grid.
        QCOMPARE(writes, p.ScanfCommand());
        QCOMPARE(p.LevelMode, mode);
        QCOMPARE(p.HWeight, weights);
    }
}

void TestModel::pinCheck_data()
{
    QTest::addColumn<QString>("h");
    QTest::addColumn<QString>("l");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("result");

    // Equal texts within a row give one duplicate message, ahead of the others. Then indices 0 to
    // 7 are taken in turn, H and L together: a text that is no number gives its message and ends
    // the scan; otherwise a digit above 7 in either row gives one range message for that index.
    // The result is 1 without messages and 2 with some.
    const QString dup = QString::fromUtf16(DuplicateMessage);
    const QString range = QString::fromUtf16(RangeMessage);
    const QString none = QString::fromUtf16(NotANumberMessage);

    QTest::newRow("start wiring") << Default << Default << QStringList{} << 1;
    QTest::newRow("swap within L row") << Default << u"6,7,5,4,3,2,1,0"_qs << QStringList{} << 1;
    QTest::newRow("same digit in H and L") << u"0,1,2,3,4,5,6,7"_qs << Default << QStringList{} << 1;
    QTest::newRow("8 over H box 0") << u"8,6,5,4,3,2,1,0"_qs << Default << QStringList{range} << 2;
    QTest::newRow("8 in H 2 and 9 in L 2") << u"7,6,8,4,3,2,1,0"_qs << u"7,6,9,4,3,2,1,0"_qs << QStringList{range} << 2;
    QTest::newRow("8 in H 0 and H 3") << u"8,6,5,8,3,2,1,0"_qs << Default << QStringList{dup, range, range} << 2;
    QTest::newRow("two duplicate pairs") << u"7,7,5,4,3,2,1,0"_qs << u"7,6,5,4,3,3,1,0"_qs << QStringList{dup} << 2;
    QTest::newRow("duplicate in L only") << Default << u"7,6,5,4,3,2,1,1"_qs << QStringList{dup} << 2;
    QTest::newRow("9 in all H boxes") << u"9,9,9,9,9,9,9,9"_qs << Default << QStringList{dup} + QStringList(8, range) << 2;
    QTest::newRow("9 in every box") << u"9,9,9,9,9,9,9,9"_qs << u"9,9,9,9,9,9,9,9"_qs << QStringList{dup} + QStringList(8, range) << 2;
    // The two empty texts count as duplicates. The scan then ends at index 1, so box 4 adds no
    // second message.
    QTest::newRow("two empty H boxes") << u"7,,5,4,,2,1,0"_qs << Default << QStringList{dup, none} << 2;
    QTest::newRow("one empty box") << Default << u"7,6,5,4,3,2,1,"_qs << QStringList{none} << 2;
    // Texts are compared exactly, so a and A are no duplicates.
    QTest::newRow("a and A") << u"7,a,5,4,A,2,1,0"_qs << Default << QStringList{none} << 2;
    QTest::newRow("range before a box without number") << u"8,6,5,4,3,2,x,0"_qs << Default << QStringList{range, none} << 2;
    // H box 2 is out of range, but the missing number in L box 2 takes precedence and no range
    // message appears.
    QTest::newRow("no number in L stops at its index") << u"7,6,9,4,3,2,1,0"_qs << u"7,6,-,4,3,2,1,0"_qs << QStringList{none} << 2;
    QTest::newRow("no range after the stop") << u"7,x,9,4,3,2,1,0"_qs << Default << QStringList{none} << 2;
    QTest::newRow("blank") << u"7,6,5, ,3,2,1,0"_qs << Default << QStringList{none} << 2;
    QTest::newRow("full-width digit") << u"7,6,5,４,3,2,1,0"_qs << Default << QStringList{none} << 2;
    QTest::newRow("sign") << u"7,6,5,+,3,2,1,0"_qs << Default << QStringList{none} << 2;
    // A pin is one character: a longer text is no pin number, even where
    // its digits would spell one from 0 to 7.
    QTest::newRow("two characters above 7") << u"10,6,5,4,3,2,1,0"_qs << Default << QStringList{none} << 2;
    QTest::newRow("07 in H box 0") << u"07,6,5,4,3,2,1,0"_qs << Default << QStringList{none} << 2;
    QTest::newRow("07 and 00") << u"07,6,5,4,3,2,1,0"_qs << u"7,6,5,4,3,2,1,00"_qs << QStringList{none} << 2;
    QTest::newRow("00 in L box 7") << Default << u"7,6,5,4,3,2,1,00"_qs << QStringList{none} << 2;
    QTest::newRow("digit and blank") << u"7 ,6,5,4,3,2,1,0"_qs << Default << QStringList{none} << 2;
}

void TestModel::pinCheck()
{
    QFETCH(QString, h);
    QFETCH(QString, l);
    QFETCH(QStringList, messages);
    QFETCH(int, result);

    const PinCheck check = ScanfText({Row(h), Row(l)});
    QCOMPARE(Strings(check.messages), messages);
    QCOMPARE(check.result, result);
}

void TestModel::arrayText_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("text");

    // The commas belong to the box texts; ArrayText adds the heads, tabs, line ends and braces.
    // Boxes 0 to 7 go to TableL, 8 to 15 to TableH, and no line end follows the last brace.
    const QString start = u"unsigned char code TableL[] = {\r\n"
                          "\t0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,\r\n"
                          "};\r\n"
                          "unsigned char code TableH[] = {\r\n"
                          "\t0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,\r\n"
                          "};"_qs;
    QTest::newRow("start state") << ExpectedCodes(1, {}) << start;

    QStringList emptied = ExpectedCodes(1, {});
    // An emptied box leaves no gap, so seven codes remain in each table.
    emptied[3].clear();
    emptied[15].clear();
    QTest::newRow("emptied boxes") << emptied
                                   << u"unsigned char code TableL[] = {\r\n"
                                      "\t0x00,0x00,0x00,0x00,0x00,0x00,0x00,\r\n"
                                      "};\r\n"
                                      "unsigned char code TableH[] = {\r\n"
                                      "\t0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,\r\n"
                                      "};"_qs;

    QStringList malformed = ExpectedCodes(1, {});
    // Texts are copied as they stand: box 0 lacks its comma and runs into box 1, and the line end
    // inside box 8 breaks the table's line.
    malformed[0] = u"0x1F"_qs;
    malformed[7] = u" a b;"_qs;
    malformed[8] = u"七\t\r\n"_qs;
    QTest::newRow("malformed boxes") << malformed
                                     << u"unsigned char code TableL[] = {\r\n"
                                        "\t0x1F0x00,0x00,0x00,0x00,0x00,0x00, a b;\r\n"
                                        "};\r\n"
                                        "unsigned char code TableH[] = {\r\n"
                                        "\t七\t\r\n0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,\r\n"
                                        "};"_qs;

    QTest::newRow("all empty") << QStringList(16)
                               << u"unsigned char code TableL[] = {\r\n\t\r\n};\r\n"
                                  "unsigned char code TableH[] = {\r\n\t\r\n};"_qs;
}

void TestModel::arrayText()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, text);

    Codes codes;
    for (int i = 0; i < 16; ++i)
        codes[i] = T(boxes[i]);
    const QString made = Q(ArrayText(codes));
    QCOMPARE(made, text);
    // The tag is a char pointer, and QByteArray makes the comparison go by content.
    if (QByteArray(QTest::currentDataTag()) == "start state")
        QCOMPARE(made.size(), 158);
}

void TestModel::arrayTextCopiesLongBoxesWhole()
{
    Codes codes;
    // Each box has its own letter and length, so a cut or exchanged box shows in the size or the
    // content.
    for (int i = 0; i < 16; ++i)
        codes[i] = Text(100000 + i, char16_t(u'A' + i));
    const Text made = ArrayText(codes);
    // Without its sixteen five-character codes the frame is 158 - 80 = 78 characters. The boxes
    // add 1600000 + (0 + 1 + ... + 15 = 120), making 1600198.
    QCOMPARE(made.size(), size_t(158 - 16 * 5 + 16 * 100000 + 120));
    // Box 0 starts after 31 characters of head, a two-character line end and a tab.
    QVERIFY(made.compare(34, codes[0].size(), codes[0]) == 0);
    const size_t lastStart = made.size() - 4 - codes[15].size();
    QVERIFY(made.compare(lastStart, codes[15].size(), codes[15]) == 0);
    QVERIFY(made.ends_with(u"O\r\n};") == false);
    QVERIFY(made.ends_with(u"P\r\n};"));
}

// No QCoreApplication is created, so the tests must not come to need an event loop.
QTEST_APPLESS_MAIN(TestModel)
#include "tst_model.moc"
