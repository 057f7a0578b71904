// Thousands of random user actions on the main window. After each one,
// everything the window shows is compared with a reference model kept in
// this file, which works the codes out bit by bit from the wiring instead of
// using the pattern engine.
//
// The seed is printed at the start; TALQUIN_SEED=<number> replays a run and
// TALQUIN_ACTIONS=<count> makes it longer or shorter.
#include "control.h"
#include "cellbutton.h"
#include "fakewindowsystem.h"
#include "form1.h"
#include "outputbox.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>

namespace {

constexpr quint32 DefaultSeed = 20260611;
constexpr int DefaultActions = 20000;

const QString Duplicate = u"引脚重复，请检查！"_qs;
const QString OutOfRange = u"引脚超过定义值0-7，请检查！"_qs;
const QString NotANumber = u"引脚为空或不是数字，请检查！"_qs;
const QString Caption1 = u"点阵：H低 L高 有效"_qs;
const QString Caption2 = u"点阵：H高 L低 有效"_qs;
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);

quint32 FromEnvironment(const char *name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// A pin number is a single ASCII digit.
bool IsNumber(const QString &text)
{
    return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}

bool AboveSeven(const QString &number)
{
    bool ok = false;
    const qulonglong value = number.toULongLong(&ok);
    return !ok || value > 7;
}

QString CodeText(int value)
{
    return u"0x"_qs + u"%1"_qs.arg(value, 2, 16, QChar(u'0')).toUpper() + u',';
}

QString Shown(const QString &text)
{
    QString s = text.size() > 120 ? text.left(120) + u"…"_qs : text;
    return u'"' + s.replace(u"\r"_qs, u"\\r"_qs).replace(u"\n"_qs, u"\\n"_qs).replace(u"\t"_qs, u"\\t"_qs) + u'"';
}

// What the window ought to show.
struct Reference {
    std::array<bool, 64> lit{};
    int mode = 1;
    std::array<QString, 8> h, l;           // the pin boxes as they stand
    std::array<QString, 8> wiredH, wiredL; // the wiring of the last passed check
    std::array<QString, 17> text1;
    QString text2;
    QStringList messages; // given by the last action

    Reference()
    {
        for (int i = 0; i < 8; ++i) {
            h[i] = l[i] = QString::number(7 - i);
            text1[i] = u"0x00,"_qs;
            text1[8 + i] = u"0xFF,"_qs;
        }
        wiredH = h;
        wiredL = l;
    }

    QString caption() const { return mode == 1 ? Caption1 : Caption2; }

    // Adds the check's messages; true when there are none.
    bool check()
    {
        const qsizetype before = messages.size();
        bool repeated = false;
        for (int i = 0; i < 8 && !repeated; ++i)
            for (int j = i + 1; j < 8 && !repeated; ++j)
                repeated = h[i] == h[j] || l[i] == l[j];
        if (repeated)
            messages << Duplicate;
        for (int i = 0; i < 8; ++i) {
            if (!IsNumber(h[i]) || !IsNumber(l[i])) {
                messages << NotANumber;
                break;
            }
            if (AboveSeven(h[i]) || AboveSeven(l[i]))
                messages << OutOfRange;
        }
        return messages.size() == before;
    }

    // The box of a passed wiring that names port bit b.
    static int BoxNaming(const std::array<QString, 8> &wiring, int b)
    {
        int found = -1;
        for (int j = 0; j < 8; ++j) {
            if (wiring[j] == QString::number(b)) {
                if (found != -1)
                    qFatal("bit %d named twice in a passed wiring", b);
                found = j;
            }
        }
        if (found == -1)
            qFatal("bit %d named nowhere in a passed wiring", b);
        return found;
    }

    // Bit b of column code i is set when the grid row wired to L bit b is
    // lit in column i; bit b of row code i is cleared when the grid column
    // wired to H bit b is lit in row i. Mode 2 inverts every bit.
    int columnCode(int i) const
    {
        int code = 0;
        for (int b = 0; b < 8; ++b)
            if (lit[8 * BoxNaming(wiredL, b) + i])
                code |= 1 << b;
        return mode == 1 ? code : 255 - code;
    }
    int rowCode(int i) const
    {
        int code = 0;
        for (int b = 0; b < 8; ++b)
            if (!lit[8 * i + BoxNaming(wiredH, b)])
                code |= 1 << b;
        return mode == 1 ? code : 255 - code;
    }
    void writeCodes()
    {
        for (int i = 0; i < 8; ++i) {
            text1[i] = CodeText(columnCode(i));
            text1[8 + i] = CodeText(rowCode(i));
        }
    }

    void toggle(int k)
    {
        if (!check())
            return;
        wiredH = h;
        wiredL = l;
        lit[k] = !lit[k];
        text1[16] = QString::number(k);
        writeCodes();
    }
    void switchLevel()
    {
        mode = mode == 1 ? 2 : 1;
        if (!check())
            return;
        wiredH = h;
        wiredL = l;
        writeCodes();
    }
    void clear()
    {
        lit.fill(false);
        for (int i = 0; i < 8; ++i) {
            text1[i] = mode == 1 ? u"0x00,"_qs : u"0xFF,"_qs;
            text1[8 + i] = mode == 1 ? u"0xFF,"_qs : u"0x00,"_qs;
        }
    }
    void generate()
    {
        text2 = u"unsigned char code TableL[] = {\r\n\t"_qs;
        for (int i = 0; i < 8; ++i)
            text2 += text1[i];
        text2 += u"\r\n};\r\nunsigned char code TableH[] = {\r\n\t"_qs;
        for (int i = 8; i < 16; ++i)
            text2 += text1[i];
        text2 += u"\r\n};"_qs;
    }
};

} // namespace

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void randomActionsMatchTheReference();

private:
    template <class T = QWidget>
    T *child(const QString &name) const { return Control<T>(form.get(), name); }

    QString act();
    QString toggle();
    QString editPin();
    QString swapPins();
    QString mendPins();
    QString typeCode();
    void type(QLineEdit *box, const QString &text);
    QString difference();

    std::unique_ptr<FakeWindowSystem> ws;
    std::unique_ptr<Form1> form;
    QRandomGenerator rng;
    Reference ref;
    qsizetype messagesSeen = 0;
    int toggles = 0, passedToggles = 0;

    std::array<CellButton *, 64> cells{};
    std::array<QLineEdit *, 17> text1{};
    std::array<QLineEdit *, 8> text3{}, text4{};
    OutputBox *text2 = nullptr;
    QLabel *label8 = nullptr;
    QPushButton *clearButton = nullptr, *generateButton = nullptr, *levelButton = nullptr;
};

void TestRandom::init()
{
    ws = std::make_unique<FakeWindowSystem>();
    form = std::make_unique<Form1>(*ws);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    for (int k = 0; k < 64; ++k)
        cells[k] = child<CellButton>(u"Command1_%1"_qs.arg(k));
    for (int i = 0; i < 17; ++i)
        text1[i] = child<QLineEdit>(u"Text1_%1"_qs.arg(i));
    for (int i = 0; i < 8; ++i) {
        text3[i] = child<QLineEdit>(u"Text3_%1"_qs.arg(i));
        text4[i] = child<QLineEdit>(u"Text4_%1"_qs.arg(i));
    }
    text2 = child<OutputBox>(u"Text2"_qs);
    label8 = child<QLabel>(u"Label8"_qs);
    clearButton = child<QPushButton>(u"Command2"_qs);
    generateButton = child<QPushButton>(u"Command4"_qs);
    levelButton = child<QPushButton>(u"Command5"_qs);
}

void TestRandom::cleanup()
{
    form.reset();
    ws.reset();
}

// Select all, then type; nothing typed empties the box.
void TestRandom::type(QLineEdit *box, const QString &text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Delete);
        return;
    }
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString TestRandom::toggle()
{
    const int k = int(rng.bounded(64));
    const qsizetype before = ref.messages.size();
    QTest::mouseClick(cells[k], Qt::LeftButton);
    ref.toggle(k);
    ++toggles;
    if (ref.messages.size() == before)
        ++passedToggles;
    return u"click cell %1"_qs.arg(k);
}

// One pin box gets a digit, a letter, nothing, or two digits typed.
QString TestRandom::editPin()
{
    const bool hRow = rng.bounded(2) == 0;
    const int i = int(rng.bounded(8));
    QString typed;
    const quint32 kind = rng.bounded(20);
    if (kind < 12)
        typed = QString::number(rng.bounded(10));
    else if (kind < 15)
        typed = QChar(u'a' + char16_t(rng.bounded(26)));
    else if (kind < 17)
        typed = QString();
    else if (kind < 19)
        typed = QString::number(10 + rng.bounded(90)); // only the first digit is taken
    else
        typed = u" "_qs;
    type(hRow ? text3[i] : text4[i], typed);
    (hRow ? ref.h : ref.l)[i] = typed.left(1);
    return u"type %1 into %2 box %3"_qs.arg(Shown(typed), hRow ? u"H"_qs : u"L"_qs).arg(i);
}

// Two boxes of a row trade their texts: a valid wiring stays valid.
QString TestRandom::swapPins()
{
    const bool hRow = rng.bounded(2) == 0;
    const int i = int(rng.bounded(8));
    const int j = int((i + 1 + rng.bounded(7)) % 8);
    auto &pins = hRow ? ref.h : ref.l;
    const auto &boxes = hRow ? text3 : text4;
    const QString a = pins[i], b = pins[j];
    type(boxes[i], b);
    type(boxes[j], a);
    pins[i] = b;
    pins[j] = a;
    return u"swap %1 boxes %2 and %3"_qs.arg(hRow ? u"H"_qs : u"L"_qs).arg(i).arg(j);
}

// Every box of a row that holds no unused pin number gets one; a row that
// needs it goes first.
QString TestRandom::mendPins()
{
    const auto valid = [](const std::array<QString, 8> &pins) {
        for (int b = 0; b < 8; ++b)
            if (std::count(pins.begin(), pins.end(), QString::number(b)) != 1)
                return false;
        return true;
    };
    const bool hBroken = !valid(ref.h), lBroken = !valid(ref.l);
    const bool hRow = hBroken == lBroken ? rng.bounded(2) == 0 : hBroken;
    auto &pins = hRow ? ref.h : ref.l;
    const auto &boxes = hRow ? text3 : text4;
    QStringList unused;
    for (int b = 0; b < 8; ++b)
        if (std::find(pins.begin(), pins.end(), QString::number(b)) == pins.end())
            unused << QString::number(b);
    QStringList kept;
    for (int i = 0; i < 8; ++i) {
        if (pins[i].size() == 1 && pins[i][0] >= u'0' && pins[i][0] <= u'7' && !kept.contains(pins[i])) {
            kept << pins[i];
            continue;
        }
        const QString digit = unused.takeAt(int(rng.bounded(quint32(unused.size()))));
        type(boxes[i], digit);
        pins[i] = digit;
    }
    return u"mend the %1 row"_qs.arg(hRow ? u"H"_qs : u"L"_qs);
}

// A code box, or the index box, gets what the user types.
QString TestRandom::typeCode()
{
    static const QString alphabet = u"0123456789ABCDEFabcdefx, ;{}-码"_qs;
    const int i = int(rng.bounded(17));
    QString typed;
    const int length = int(rng.bounded(9));
    for (int n = 0; n < length; ++n)
        typed += alphabet[rng.bounded(quint32(alphabet.size()))];
    type(text1[i], typed);
    ref.text1[i] = typed;
    return u"type %1 into Text1_%2"_qs.arg(Shown(typed)).arg(i);
}

QString TestRandom::act()
{
    const quint32 roll = rng.bounded(100);
    if (roll < 40)
        return toggle();
    if (roll < 48) {
        QTest::mouseClick(levelButton, Qt::LeftButton);
        ref.switchLevel();
        return u"level switch"_qs;
    }
    if (roll < 52) {
        QTest::mouseClick(clearButton, Qt::LeftButton);
        ref.clear();
        return u"clear"_qs;
    }
    if (roll < 59) {
        QTest::mouseClick(generateButton, Qt::LeftButton);
        ref.generate();
        return u"generate"_qs;
    }
    if (roll < 68)
        return typeCode();
    if (roll < 77)
        return editPin();
    if (roll < 90)
        return swapPins();
    return mendPins();
}

// The first thing the window shows otherwise than the reference, or nothing.
QString TestRandom::difference()
{
    for (int i = 0; i < 17; ++i)
        if (text1[i]->text() != ref.text1[i])
            return u"Text1_%1 holds %2, expected %3"_qs.arg(i).arg(Shown(text1[i]->text()), Shown(ref.text1[i]));
    if (text2->text() != ref.text2)
        return u"Text2 holds %1, expected %2"_qs.arg(Shown(text2->text()), Shown(ref.text2));
    for (int k = 0; k < 64; ++k) {
        const QColor expected = ref.lit[k] ? Red : White;
        if (cells[k]->color() != expected)
            return u"cell %1 is %2, expected %3"_qs.arg(k).arg(cells[k]->color().name(), expected.name());
    }
    if (label8->text() != ref.caption())
        return u"Label8 reads %1, expected %2"_qs.arg(Shown(label8->text()), Shown(ref.caption()));
    for (int i = 0; i < 8; ++i) {
        if (text3[i]->text() != ref.h[i])
            return u"Text3_%1 holds %2, expected %3"_qs.arg(i).arg(Shown(text3[i]->text()), Shown(ref.h[i]));
        if (text4[i]->text() != ref.l[i])
            return u"Text4_%1 holds %2, expected %3"_qs.arg(i).arg(Shown(text4[i]->text()), Shown(ref.l[i]));
    }
    const QStringList shown = ws->messages.mid(messagesSeen);
    if (shown != ref.messages)
        return u"messages [%1], expected [%2]"_qs.arg(shown.join(u" | "), ref.messages.join(u" | "));
    for (qsizetype n = messagesSeen; n < ws->owners.size(); ++n)
        if (ws->owners[n] != form.get())
            return u"a message without the main window as its owner"_qs;
    return {};
}

void TestRandom::randomActionsMatchTheReference()
{
    const quint32 seed = FromEnvironment("TALQUIN_SEED", DefaultSeed);
    const int count = int(FromEnvironment("TALQUIN_ACTIONS", DefaultActions));
    qInfo("seed %u (replay with TALQUIN_SEED=%u), %d actions", seed, seed, count);
    rng.seed(seed);

    QVERIFY2(difference().isEmpty(), qPrintable(u"start state: "_qs + difference()));

    QElapsedTimer clock;
    clock.start();
    std::deque<QString> recent;
    for (int n = 1; n <= count; ++n) {
        ref.messages.clear();
        messagesSeen = ws->messages.size();
        recent.push_back(u"%1: %2"_qs.arg(n).arg(act()));
        if (recent.size() > 12)
            recent.pop_front();
        const QString diff = difference();
        if (!diff.isEmpty()) {
            QString report = u"seed %1, action %2: %3\nlast actions:"_qs.arg(seed).arg(n).arg(diff);
            for (const QString &a : recent)
                report += u"\n    "_qs + a;
            QFAIL(qPrintable(report));
        }
        if (n % 250 == 0)
            QCoreApplication::processEvents(); // lets the window paint now and then
    }
    qInfo("%d actions in %lld ms; %d of %d cell clicks passed the pin check, %lld messages",
          count, clock.elapsed(), passedToggles, toggles, ws->messages.size());
    // A run in which the wiring was almost never valid would prove little.
    QVERIFY(passedToggles > toggles / 4);
}

QTEST_MAIN(TestRandom)
#include "tst_random.moc"
