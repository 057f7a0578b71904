// Bad input through the real widgets: every kind of one-character text in
// every pin box followed by a cell click, and code boxes holding very long
// texts through generate.
#include "cellbutton.h"
#include "fakewindowsystem.h"
#include "form1.h"
#include "messagewatcher.h"
#include "outputbox.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <optional>

namespace {

const QString Duplicate = u"引脚重复，请检查！"_qs;
const QString OutOfRange = u"引脚超过定义值0-7，请检查！"_qs;
const QString NotANumber = u"引脚为空或不是数字，请检查！"_qs;
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);

// How a text gets into a box.
enum Entry {
    Typed,  // key clicks of Latin-1 characters
    Sent,   // one key event carrying the text, as an input method gives it
    Pasted, // select all, Ctrl+V
    Erased, // select all, Delete
};

struct Kind {
    QString name;
    QString text;
    Entry entry;
};

QList<Kind> Kinds()
{
    QList<Kind> kinds;
    for (char16_t c = 0x20; c <= 0x7E; ++c)
        kinds.push_back({u"\"%1\""_qs.arg(QChar(c)), QString(QChar(c)), Typed});
    kinds.push_back({u"full-width 3"_qs, u"３"_qs, Sent});
    kinds.push_back({u"full-width 9"_qs, u"９"_qs, Sent});
    kinds.push_back({u"superscript 3"_qs, u"³"_qs, Sent});
    kinds.push_back({u"Arabic-Indic 3"_qs, u"٣"_qs, Sent});
    kinds.push_back({u"CJK seven"_qs, u"七"_qs, Sent});
    kinds.push_back({u"U+1D7D8 double-struck 0"_qs, QString::fromUcs4(U"\U0001D7D8"), Sent});
    kinds.push_back({u"U+200B zero-width space"_qs, u"\u200B"_qs, Sent});
    kinds.push_back({u"pasted 5"_qs, u"5"_qs, Pasted});
    kinds.push_back({u"pasted 9"_qs, u"9"_qs, Pasted});
    kinds.push_back({u"pasted U+0001"_qs, u"\u0001"_qs, Pasted});
    kinds.push_back({u"pasted TAB"_qs, u"\t"_qs, Pasted});
    kinds.push_back({u"pasted LF"_qs, u"\n"_qs, Pasted});
    kinds.push_back({u"pasted DEL"_qs, u"\u007F"_qs, Pasted});
    kinds.push_back({u"empty"_qs, QString(), Erased});
    return kinds;
}

// What the pin check says when one box of a row holds text and every
// other box keeps its start digit (box j holds 7 - j in both rows).
QStringList ExpectedMessages(const QString &text, int index)
{
    if (text == QString::number(7 - index))
        return {}; // the wiring is as it was
    const bool digit = text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
    if (!digit)
        return {NotANumber}; // no other box holds the same non-digit
    if (text[0] <= u'7')
        return {Duplicate}; // another box holds it; the missing digit is no fault of its own
    return {OutOfRange}; // 8 and 9 are in no other box
}

// Everything the window shows that a pin check could change.
struct Look {
    QStringList text1, h, l;
    QString text2, label8;
    QList<QColor> cells;
};

} // namespace

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void pinBoxText_data();
    void pinBoxText();
    void longCodeTexts_data();
    void longCodeTexts();

private:
    static Look LookOf(const Form1 &form);
    static void Enter(QLineEdit *box, const QString &text, Entry entry);
};

Look TestBadInput::LookOf(const Form1 &form)
{
    Look look;
    for (int i = 0; i < 17; ++i)
        look.text1 << form.findChild<QLineEdit *>(u"Text1_%1"_qs.arg(i))->text();
    for (int i = 0; i < 8; ++i) {
        look.h << form.findChild<QLineEdit *>(u"Text3_%1"_qs.arg(i))->text();
        look.l << form.findChild<QLineEdit *>(u"Text4_%1"_qs.arg(i))->text();
    }
    look.text2 = form.findChild<OutputBox *>(u"Text2"_qs)->text();
    look.label8 = form.findChild<QLabel *>(u"Label8"_qs)->text();
    for (int k = 0; k < 64; ++k)
        look.cells << form.findChild<CellButton *>(u"Command1_%1"_qs.arg(k))->color();
    return look;
}

void TestBadInput::Enter(QLineEdit *box, const QString &text, Entry entry)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    switch (entry) {
    case Typed:
        QTest::keyClicks(box, text);
        break;
    case Sent:
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
        break;
    case Pasted:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Erased:
        QTest::keyClick(box, Qt::Key_Delete);
        break;
    }
}

void TestBadInput::pinBoxText_data()
{
    QTest::addColumn<bool>("hRow");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("realMessages");

    const QList<Kind> kinds = Kinds();
    for (bool hRow : {true, false}) {
        for (int index = 0; index < 8; ++index) {
            // Real message boxes for the boxes at both ends of each row; the
            // others record their messages, which is faster.
            const bool real = index == 0 || index == 7;
            for (const Kind &kind : kinds)
                QTest::addRow("%s %s", qPrintable(u"%1_%2"_qs.arg(hRow ? u"Text3"_qs : u"Text4"_qs).arg(index)),
                              qPrintable(kind.name))
                    << hRow << index << kind.text << int(kind.entry) << ExpectedMessages(kind.text, index) << real;
        }
    }
}

void TestBadInput::pinBoxText()
{
    QFETCH(bool, hRow);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, entry);
    QFETCH(QStringList, messages);
    QFETCH(bool, realMessages);

    FakeWindowSystem fake;
    QtWindowSystem real;
    Form1 form(realMessages ? static_cast<WindowSystem &>(real) : fake);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *lastCell = form.findChild<CellButton *>(u"Command1_27"_qs);

    // Something on the grid and in the output box, so that a change shows.
    QTest::mouseClick(form.findChild<CellButton *>(u"Command1_0"_qs), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QPushButton *>(u"Command4"_qs), Qt::LeftButton);
    const Look before = LookOf(form);
    QCOMPARE(before.cells[0], Red);

    auto *box = form.findChild<QLineEdit *>(u"%1_%2"_qs.arg(hRow ? u"Text3"_qs : u"Text4"_qs).arg(index));
    Enter(box, text, Entry(entry));
    const QString held = box->text();
    const bool mayRefuse = entry == Pasted && !text[0].isPrint();
    if (mayRefuse && held == (hRow ? before.h : before.l)[index]) {
        // The box may refuse a character that cannot be typed; then the
        // wiring is as it was.
        qInfo("the box refused the pasted text");
        messages.clear();
    } else {
        QCOMPARE(held, text);
    }

    Look expected = before;
    (hRow ? expected.h : expected.l)[index] = held;
    {
        const Look entered = LookOf(form);
        QCOMPARE(entered.text1, expected.text1);
        QCOMPARE(entered.h, expected.h);
        QCOMPARE(entered.l, expected.l);
    }

    QStringList shown;
    {
        std::optional<MessageWatcher> watcher;
        if (realMessages)
            watcher.emplace();
        QTest::mouseClick(lastCell, Qt::LeftButton);
        if (realMessages) {
            for (const MessageWatcher::Seen &s : watcher->seen)
                QCOMPARE(s.parent, &form);
            shown = watcher->texts();
        } else {
            QCOMPARE(fake.owners, QList<QWidget *>(fake.messages.size(), &form));
            shown = fake.messages;
        }
    }
    QCOMPARE(shown, messages);

    if (messages.isEmpty()) {
        // The start wiring: cell 27 (row 3, column 3) is L bit 4 and H bit 4.
        expected.cells[27] = Red;
        expected.text1[16] = u"27"_qs;
        expected.text1[3] = u"0x10,"_qs;
        expected.text1[11] = u"0xEF,"_qs;
    }
    const Look after = LookOf(form);
    QCOMPARE(after.text1, expected.text1);
    QCOMPARE(after.h, expected.h);
    QCOMPARE(after.l, expected.l);
    QCOMPARE(after.text2, expected.text2);
    QCOMPARE(after.label8, expected.label8);
    QCOMPARE(after.cells, expected.cells);

    // The box still paints whatever it holds.
    QVERIFY(!box->grab().isNull());
}

void TestBadInput::longCodeTexts_data()
{
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<QList<int>>("lengths");

    QTest::newRow("a million characters in box 0") << QList<int>{0} << QList<int>{1000000};
    QTest::newRow("a million characters in box 15") << QList<int>{15} << QList<int>{1000000};
    QTest::newRow("a million and three times 100,000")
        << QList<int>{7, 2, 9, 14} << QList<int>{1000000, 100000, 100000, 100000};
    QList<int> all, hundredThousand;
    for (int i = 0; i < 16; ++i) {
        all << i;
        hundredThousand << 100000;
    }
    QTest::newRow("100,000 characters in every code box") << all << hundredThousand;
    QTest::newRow("a long index box is left out") << QList<int>{16} << QList<int>{100000};
}

void TestBadInput::longCodeTexts()
{
    QFETCH(QList<int>, boxes);
    QFETCH(QList<int>, lengths);

    FakeWindowSystem ws;
    Form1 form(ws);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.findChild<CellButton *>(u"Command1_36"_qs), Qt::LeftButton);

    QStringList texts;
    for (int i = 0; i < 17; ++i)
        texts << form.findChild<QLineEdit *>(u"Text1_%1"_qs.arg(i))->text();

    QElapsedTimer clock;
    clock.start();
    static const QString alphabet = u"0x1F,码值ABCDEFabcdef;{} 0123456789"_qs;
    for (qsizetype n = 0; n < boxes.size(); ++n) {
        const int b = boxes[n];
        QString text(lengths[n], Qt::Uninitialized);
        for (int p = 0; p < text.size(); ++p)
            text[p] = alphabet[(p * 7 + b * 3 + p / 1000) % alphabet.size()];
        texts[b] = text;
        Enter(form.findChild<QLineEdit *>(u"Text1_%1"_qs.arg(b)), text, Pasted);
        QVERIFY2(form.findChild<QLineEdit *>(u"Text1_%1"_qs.arg(b))->text() == text,
                 qPrintable(u"Text1_%1 does not hold the pasted text"_qs.arg(b)));
    }
    const qint64 pasteMs = clock.restart();

    QString expected = u"unsigned char code TableL[] = {\r\n\t"_qs + texts.mid(0, 8).join(QString())
                       + u"\r\n};\r\nunsigned char code TableH[] = {\r\n\t"_qs + texts.mid(8, 8).join(QString())
                       + u"\r\n};"_qs;
    clock.restart();
    QTest::mouseClick(form.findChild<QPushButton *>(u"Command4"_qs), Qt::LeftButton);
    const qint64 generateMs = clock.elapsed();
    const QString got = form.findChild<OutputBox *>(u"Text2"_qs)->text();
    qInfo("%lld characters: pasted in %lld ms, generated in %lld ms", got.size(), pasteMs, generateMs);

    qsizetype first = 0;
    while (first < got.size() && first < expected.size() && got[first] == expected[first])
        ++first;
    QVERIFY2(got == expected, qPrintable(u"Text2 holds %1 characters, expected %2; first difference at %3"_qs
                                             .arg(got.size())
                                             .arg(expected.size())
                                             .arg(first)));
    QCOMPARE(ws.messages, QStringList{});
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
