// The main window, driven through its real widgets.
#include "addresses.h"
#include "control.h"
#include "cellbutton.h"
#include "fakewindowsystem.h"
#include "form1.h"
#include "messagewatcher.h"
#include "outputbox.h"
#include "pincheck.h"

#include "expectedcodes.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextLayout>

#include <QtTest>

#include <memory>

namespace {

// The two face colours a cell can have. lit() ends the whole run on a third colour, and the pixel
// checks compare against these values exactly.
const QColor White(255, 255, 255);
const QColor Red(255, 0, 0);

// A paint device that draws nothing and counts the characters painted on it.
class TextCounter : public QPaintDevice, QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating what an engine lacks, so text arrives as
    // text items and can be counted.
    explicit TextCounter(QSize size) : QPaintEngine(AllFeatures), size_(size) {}

    qsizetype characters = 0;

    // The object is its own paint engine. The function is const but must hand out a writable
    // engine, hence the cast.
    QPaintEngine *paintEngine() const override { return const_cast<TextCounter *>(this); }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    // Counts UTF-16 units, so a character beyond the Basic Multilingual Plane adds two. A test
    // that expects zero isn't affected by that.
    void drawTextItem(const QPointF &, const QTextItem &item) override { characters += item.text().size(); }
    Type type() const override { return User; }

protected:
    // Reports the size given to the constructor at 96 dpi and a device pixel ratio of 1, so widget
    // pixels and device pixels coincide. The scaled ratio is the same 1 in Qt's fixed-point form.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize size_;
};

// Counts the paints of a widget, and those that take in all of it.
class PaintWatcher : public QObject {
public:
    // Counting starts here, so paints still pending from earlier changes have to be processed
    // before a watcher is made. Qt drops the filter when the watcher is destroyed.
    explicit PaintWatcher(QWidget *widget) : widget_(widget) { widget->installEventFilter(this); }

    int paints = 0;
    int wholePaints = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == widget_ && event->type() == QEvent::Paint) {
            ++paints;
            // The event's rectangle bounds the area to repaint. Only if it covers the widget's
            // full rectangle does the paint count as whole; a blink that updates just the cursor's
            // place raises paints alone.
            if (static_cast<QPaintEvent *>(event)->rect().contains(widget_->rect()))
                ++wholePaints;
        }
        // Returning false passes the event on, so the widget still paints as usual while it is
        // watched.
        return false;
    }

private:
    QWidget *widget_;
};

// Keeps the cursor's flash time for one test and gives it back after.
class FlashTime {
public:
    // The old value is read in the initialiser list, before the body overwrites it.
    explicit FlashTime(int ms) : saved_(QGuiApplication::styleHints()->cursorFlashTime())
    {
        QGuiApplication::styleHints()->setCursorFlashTime(ms);
    }
    // Restoring in the destructor also covers a failed check, because the QtTest macros leave the
    // test function with a plain return.
    ~FlashTime() { QGuiApplication::styleHints()->setCursorFlashTime(saved_); }

private:
    int saved_;
};

// The cursor of a focused box, sought where the box says it is.
QPoint CursorPixel(QLineEdit *box)
{
    // Qt's cursor rectangle for a line edit starts 5 pixels left of the cursor line itself, so the
    // line stands at r.x() + 5. Half height keeps the sample clear of the box's frame.
    const QRect r = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return QPoint(r.x() + 5, r.center().y());
}

// The messages are zero-terminated UTF-16, so fromUtf16 finds their length itself. Tests compare
// with the program's own constants and need no second copy of the wording.
QString Dup() { return QString::fromUtf16(talquin::DuplicateMessage); }
QString Range() { return QString::fromUtf16(talquin::RangeMessage); }

// The output for an empty grid in mode 1, with offsets that tests rely on. The first line has 31
// characters; CR, LF and a tab follow, so code 0 starts at 34 and code n of the first table at 34
// + 5n. The second table starts 80 later, its first code at 114. The total is 158.
const QString StartArrayText = u"unsigned char code TableL[] = {\r\n"
                               "\t0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,\r\n"
                               "};\r\n"
                               "unsigned char code TableH[] = {\r\n"
                               "\t0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,\r\n"
                               "};"_qs;

} // namespace

// QtTest calls the private slots in turn, with init() before and cleanup() after each test and
// each row of its _data table, so no test sees another's window. Most tests follow one path:
// run(), click() or keys() drive named controls, then codes(), lit(), label8() and the fake window
// system's records show what happened. Helpers look controls up in the window that form points at.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void windowProperties();
    void linesRunBetweenTheirEndPoints_data();
    void linesRunBetweenTheirEndPoints();
    void everyCaptionFitsItsControl();
    void commands_data();
    void commands();
    void failedCheckStopsToggle();
    void failedCheckStillFlipsLevel();
    void clearWorksWithBadPins();
    void typedCodeTextIsReplaced();
    void messagesAreModalBoxes_data();
    void messagesAreModalBoxes();
    void messageBoxShowsWholeTitle_data();
    void messageBoxShowsWholeTitle();
    void generate();
    void generateCopiesBoxesAsTheyStand();
    void copyAllGivesCrLf();
    void copyGivesThePartAsWritten_data();
    void copyGivesThePartAsWritten();
    void copyAfterAnEditGivesCrLf_data();
    void copyAfterAnEditGivesCrLf();
    void tabOrder();
    void spaceTogglesFocusedCell();
    void keyPressesFocusedButton_data();
    void keyPressesFocusedButton();
    void enterAndEscapeDoNothing();
    void overlapStripBelongsToUpperCell_data();
    void overlapStripBelongsToUpperCell();
    void wideCellsShowRegularDividers_data();
    void wideCellsShowRegularDividers();
    void pinNamesStandOverTheirBoxes_data();
    void pinNamesStandOverTheirBoxes();
    void pinBoxTakesOneCharacter();
    void pasteIntoPinBoxKeepsFirstCharacter_data();
    void pasteIntoPinBoxKeepsFirstCharacter();
    void codeBoxesTakeLongText();
    void codeBoxLooksLikeLineEdit_data();
    void codeBoxLooksLikeLineEdit();
    void codeBoxCursorBlinks();
    void codeBoxBlinkDrawsNoText();
    void longWordsWrapAtTheRightEdge_data();
    void longWordsWrapAtTheRightEdge();
    void shortWordsStayWhole();
    void passiveControlsDoNothing_data();
    void passiveControlsDoNothing();
    void exitEndsTheProgram();

private:
    // The lookup goes through form, so a test that points form at another window takes the helpers
    // below with it.
    template <class T = QWidget>
    T *child(const QString &name) const { return Control<T>(form, name); }
    QLineEdit *text1(int i) const { return child<QLineEdit>(u"Text1_%1"_qs.arg(i)); }
    QLineEdit *text3(int i) const { return child<QLineEdit>(u"Text3_%1"_qs.arg(i)); }
    QLineEdit *text4(int i) const { return child<QLineEdit>(u"Text4_%1"_qs.arg(i)); }
    CellButton *cell(int k) const { return child<CellButton>(u"Command1_%1"_qs.arg(k)); }
    QString label8() const { return child<QLabel>(u"Label8"_qs)->text(); }
    // Reads boxes 0 to 15 only. Text1_16 shows the index of the last cell clicked, not a code, so
    // tests check it apart.
    QStringList codes() const
    {
        QStringList list;
        for (int i = 0; i < 16; ++i)
            list << text1(i)->text();
        return list;
    }
    // Cells come out in ascending order whatever order they were clicked in, so an expected list
    // must be sorted too: clicking 9 and then 0 gives {0, 9}.
    QList<int> lit() const
    {
        QList<int> cells;
        for (int k = 0; k < 64; ++k) {
            const QColor c = cell(k)->color();
            if (c == Red)
                cells << k;
            else if (c != White)
                qFatal("cell %d has colour %s", k, qPrintable(c.name()));
        }
        return cells;
    }
    // The event goes straight to the named widget, even where another one covers it. Use clickAt()
    // when the stacking order matters.
    void click(const QString &name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    // A click through the window, so that it lands on whatever lies on top.
    void clickAt(QPoint windowPos)
    {
        // The position counts from the window's top left corner, so callers convert a widget's
        // point with mapTo(form, ...).
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, windowPos);
    }
    // Replaces a box's text by a paste, as Ctrl+A Ctrl+V does.
    void pasteOver(QLineEdit *box, const QString &text)
    {
        // Pasting takes the same road as a user's input, where setText() would not. It leaves the
        // keyboard focus on the box and the text on the clipboard, and later steps of a test may
        // depend on both.
        box->setFocus();
        QGuiApplication::clipboard()->setText(text);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    void run(const QString &actions);
    void keys(QWidget *w, const QString &script);
    QString copied(const QString &script)
    {
        // Without this, a copy that puts nothing on the clipboard would leave older text there,
        // and the test could pass on it.
        QGuiApplication::clipboard()->clear();
        auto *text2 = child<OutputBox>(u"Text2"_qs);
        text2->setFocus();
        // The script only has to make the selection; the copy itself is added here.
        keys(text2, script + u" C+C"_qs);
        return QGuiApplication::clipboard()->text();
    }
    // Every line of the output box's block lies inside the box, and the
    // lines hold the whole block.
    void checkWrapped(int blockNumber);

    // The form is built on *ws, so ws must be made first and destroyed last. Declared in this
    // order, the members also go in the right order when the test object dies. form owns nothing.
    std::unique_ptr<FakeWindowSystem> ws;
    std::unique_ptr<Form1> owned;
    Form1 *form = nullptr; // the window under test
};

// Builds a fresh fake window system and a fresh window. If the window isn't exposed in time,
// QtTest skips the test function but still calls cleanup().
void TestForm1::init()
{
    ws = std::make_unique<FakeWindowSystem>();
    owned = std::make_unique<Form1>(*ws);
    form = owned.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// The window goes before the window system it refers to. Clearing form also matters after a
// failure in messagesAreModalBoxes(), which may return while form still points at its own local
// window.
void TestForm1::cleanup()
{
    form = nullptr;
    owned.reset();
    ws.reset();
}

// "c0" clicks cell 0, "L" the level button, "C" the clear button,
// "h3=8" / "l3=8" types into H / L pin box 3.
void TestForm1::run(const QString &actions)
{
    for (const QString &a : actions.split(u' ', Qt::SkipEmptyParts)) {
        // Case counts here: a lower-case "c" starts a cell click, while "C" alone is the clear
        // button.
        if (a.startsWith(u'c'))
            click(u"Command1_"_qs + a.mid(1));
        else if (a == u"L")
            click(u"Command5"_qs);
        else if (a == u"C")
            click(u"Command2"_qs);
        else if (a.startsWith(u'h') || a.startsWith(u'l')) {
            // In "h3=8" character 1 is the box number and the text begins at character 3. With
            // nothing after the sign, as in "h0=", the box is left empty.
            QLineEdit *box = (a[0] == u'h' ? text3(a.mid(1, 1).toInt()) : text4(a.mid(1, 1).toInt()));
            // A pin box holds one character and refuses more, so the old one has to go before
            // typing. Typing alone checks no pins; that waits for a later click.
            box->selectAll();
            box->del();
            QTest::keyClicks(box, a.mid(3));
        } else
            qFatal("bad action %s", qPrintable(a));
    }
}

// Keys separated by blanks: "Down", "S+End" (Shift), "C+Home" (Ctrl),
// "CS+Left" (both), "Right*5" (five times), a letter for its key.
void TestForm1::keys(QWidget *w, const QString &script)
{
    static const QHash<QString, Qt::Key> named{
        {u"Home"_qs, Qt::Key_Home}, {u"End"_qs, Qt::Key_End},     {u"Up"_qs, Qt::Key_Up},
        {u"Down"_qs, Qt::Key_Down}, {u"Left"_qs, Qt::Key_Left},   {u"Right"_qs, Qt::Key_Right},
        {u"Del"_qs, Qt::Key_Delete}, {u"Back"_qs, Qt::Key_Backspace}, {u"Enter"_qs, Qt::Key_Return},
    };
    for (QString k : script.split(u' ', Qt::SkipEmptyParts)) {
        Qt::KeyboardModifiers mods;
        // Modifiers come off before the repeat count. "S+Down*2" first gives Shift and "Down*2",
        // then 2 and "Down". A "C" among the modifiers means Ctrl, any other letter Shift.
        if (const qsizetype plus = k.indexOf(u'+'); plus > 0) {
            for (QChar m : k.left(plus))
                mods |= m == u'C' ? Qt::ControlModifier : Qt::ShiftModifier;
            k = k.mid(plus + 1);
        }
        int times = 1;
        if (const qsizetype star = k.indexOf(u'*'); star > 0) {
            times = k.mid(star + 1).toInt();
            k = k.left(star);
        }
        // A name must be in the table or be a single letter from A to Z. This also turns away an
        // empty name, which the next line could not index.
        if (!named.contains(k) && (k.size() != 1 || k[0].toUpper() < u'A' || k[0].toUpper() > u'Z'))
            qFatal("bad key %s", qPrintable(k));
        // Qt numbers its letter keys in alphabetical order, so X is Key_A + 23. For a named key
        // the fallback is worked out too but not used. Without Shift the key types a small letter:
        // "X" in a script enters x.
        const Qt::Key key = named.value(k, Qt::Key(Qt::Key_A + (k[0].toUpper().unicode() - u'A')));
        for (int i = 0; i < times; ++i)
            QTest::keyClick(w, key, mods);
    }
}

void TestForm1::checkWrapped(int blockNumber)
{
    // Works on the layout's own lines rather than on pixels. The block has to be long enough to
    // wrap, since a single line is counted as a failure.
    auto *text2 = child<OutputBox>(u"Text2"_qs);
    const QTextBlock block = text2->document()->findBlockByNumber(blockNumber);
    // Asking for the bounding rectangle makes the document lay the block out. Before that the line
    // count may not be there to read.
    text2->document()->documentLayout()->blockBoundingRect(block); // laid out
    QTextLayout *layout = block.layout();
    QVERIFY(layout && layout->lineCount() > 1);
    // The document keeps a margin inside the viewport, so text must end that much before the
    // viewport's right edge.
    const qreal right = text2->viewport()->width() - text2->document()->documentMargin();
    int length = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QVERIFY2(line.x() + line.naturalTextWidth() <= right,
                 qPrintable(u"line %1 of %2 ends at %3, past %4"_qs.arg(i).arg(layout->lineCount())
                                .arg(line.x() + line.naturalTextWidth()).arg(right)));
        // Each line must start exactly where the one before ended. Together with the sum below,
        // this shows that wrapping drops and repeats no character.
        QCOMPARE(line.textStart(), length);
        length += line.textLength();
    }
    // QTextBlock::length() counts the separator after the block as well, so the text itself is one
    // shorter.
    QCOMPARE(length, block.length() - 1);
}

void TestForm1::startState()
{
    QCOMPARE(lit(), QList<int>{});
    QCOMPARE(codes(), ExpectedCodes(1));
    QCOMPARE(text1(16)->text(), QString());
    QCOMPARE(child<OutputBox>(u"Text2"_qs)->text(), QString());
    for (int i = 0; i < 8; ++i) {
        // The pins start in falling order, box 0 with 7 down to box 7 with 0, the same in both
        // rows. The bit values expected in the other tests follow from this.
        QCOMPARE(text3(i)->text(), QString::number(7 - i));
        QCOMPARE(text4(i)->text(), QString::number(7 - i));
    }
    QCOMPARE(label8(), u"点阵：H低 L高 有效"_qs);
    // Several tests send their first key to the focused widget and count on it being cell 0.
    QCOMPARE(QApplication::focusWidget(), cell(0));
    // A cell's whole face shows its colour.
    const QImage face = cell(0)->grab().toImage();
    // One sample lies in the middle of the 33 pixel face and one near its lower left corner, so a
    // colour that fills only the centre would be noticed.
    QCOMPARE(face.pixelColor(16, 16), White);
    QCOMPARE(face.pixelColor(5, 27), White);
}

void TestForm1::windowProperties()
{
    QCOMPARE(form->objectName(), u"Form1"_qs);
    QCOMPARE(form->windowTitle(), u"QelmarOstrivo:Talquin软件 V1.0  www.ostrivo.example "_qs);
    QCOMPARE(form->geometry(), QRect(408, 134, 524, 577));
    QCOMPARE(child<QLabel>(u"Label2"_qs)->text(), u"网址：www.ostrivo.example"_qs);
    QCOMPARE(child<QLabel>(u"Label3"_qs)->text(), u"淘宝：ostrivo.shop.example"_qs);
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    const QList<QSize> sizes = form->windowIcon().availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)), "icon without its 16 and 32 pixel images");

    // Nothing moves when the window grows or shrinks.
    const QRect before = cell(63)->geometry();
    // Sizes above and below the opening one are tried, because a layout manager would move the
    // last cell in at least one of them.
    form->resize(800, 700);
    QCOMPARE(cell(63)->geometry(), before);
    form->resize(200, 200);
    QCOMPARE(cell(63)->geometry(), before);

    // Places from the layout, converted from twips.
    QCOMPARE(cell(0)->geometry(), QRect(48, 56, 33, 33));
    // Cells stand 32 pixels apart. Cell 28 is row 3, column 4, so x is 48 + 4 * 32 = 176 and y is
    // 56 + 3 * 32 = 152. It is 41 wide instead of 33 and so reaches over the left part of cell 29,
    // which starts at 208.
    QCOMPARE(cell(28)->geometry(), QRect(176, 152, 41, 33));
    QCOMPARE(child(u"Command4"_qs)->geometry(), QRect(141, 24, 97, 33));
    QCOMPARE(child(u"Label3"_qs)->geometry(), QRect(344, 552, 161, 25));
    QCOMPARE(child(u"Image1"_qs)->geometry(), QRect(8, 136, 161, 163));
    QCOMPARE(child<QLabel>(u"Image1"_qs)->pixmap().size(), QSize(161, 163));
}

void TestForm1::linesRunBetweenTheirEndPoints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");
    // Both end points belong to a line, so one from 48 to 304 is 304 - 48 + 1 = 257 pixels long.
    // The four together frame the eight by eight cells.
    QTest::newRow("Line1, left to right") << u"Line1"_qs << QRect(48, 56, 257, 1);
    QTest::newRow("Line2, bottom to top") << u"Line2"_qs << QRect(48, 56, 1, 257);
    QTest::newRow("Line3, top to bottom") << u"Line3"_qs << QRect(304, 56, 1, 257);
    QTest::newRow("Line4, left to right") << u"Line4"_qs << QRect(48, 312, 257, 1);
}

void TestForm1::linesRunBetweenTheirEndPoints()
{
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QWidget *line = child(name);
    QCOMPARE(line->geometry(), box);
    // The line is drawn from end to end.
    const QImage image = line->grab().toImage();
    // Line1 alone is red; the others take the window's text colour.
    const QColor color = name == u"Line1" ? Red : form->palette().color(QPalette::WindowText);
    // Each line is one pixel thick, so the image's first and last corners are its two end points.
    QCOMPARE(image.pixelColor(0, 0), color);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() - 1), color);
}

void TestForm1::everyCaptionFitsItsControl()
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        // A label that shows a picture has no text to measure.
        if (label->text().isEmpty())
            continue;
        const QFontMetrics m(label->font());
        // Measures with each control's own font, so the test depends on the fonts installed where
        // it runs.
        QVERIFY2(m.horizontalAdvance(label->text()) <= label->width() && m.height() <= label->height(),
                 qPrintable(label->objectName()));
    }
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        const QFontMetrics m(button->font());
        // The 8 pixels leave room for the button's frame on both sides of its caption.
        QVERIFY2(m.horizontalAdvance(button->text()) + 8 <= button->width(), qPrintable(button->objectName()));
    }
    for (QGroupBox *frame : form->findChildren<QGroupBox *>())
        QVERIFY(QFontMetrics(frame->font()).horizontalAdvance(frame->title()) < frame->width());
    // The font has the Chinese glyphs.
    QVERIFY(QFontMetrics(form->font()).inFontUcs4(U'阵'));
}

void TestForm1::commands_data()
{
    QTest::addColumn<QString>("actions");
    // ExpectedCodes() takes the level mode and the boxes that differ from an empty grid in that
    // mode. In "0=0x80,;8=0x7F," a semicolon parts the entries, and each comma belongs to the
    // box's text.
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QList<int>>("lit");
    QTest::addColumn<int>("mode");

    QTest::newRow("toggle 0") << "c0" << ExpectedCodes(1, u"0=0x80,;8=0x7F,"_qs) << "0" << QList<int>{0} << 1;
    QTest::newRow("toggle 63") << "c63" << ExpectedCodes(1, u"7=0x01,;15=0xFE,"_qs) << "63" << QList<int>{63} << 1;
    // Cell 9 is row 1, column 1. Pin boxes H1 and L1 in the test's numbering both hold 6, and 1 <<
    // 6 is 0x40. In mode 1 the first table holds the bits as they are and the second their
    // complement, 0xBF.
    QTest::newRow("toggle 9") << "c9" << ExpectedCodes(1, u"1=0x40,;9=0xBF,"_qs) << "9" << QList<int>{9} << 1;
    QTest::newRow("toggle twice") << "c0 c0" << ExpectedCodes(1) << "0" << QList<int>{} << 1;
    // The level button inverts all codes: 0x80 becomes 0x7F and 0x7F becomes 0x80. Lit cells and
    // the index stay as they were.
    QTest::newRow("toggle then level") << "c0 L" << ExpectedCodes(2, u"0=0x7F,;8=0x80,"_qs) << "0" << QList<int>{0} << 2;
    // No cell has been clicked, so the index box is still empty.
    QTest::newRow("level on empty grid") << "L" << ExpectedCodes(2) << "" << QList<int>{} << 2;
    QTest::newRow("two levels") << "L L" << ExpectedCodes(1) << "" << QList<int>{} << 1;
    // Clearing puts out the cells but keeps the level mode and the index of the last cell clicked.
    QTest::newRow("clear in mode 2") << "c5 c60 L C" << ExpectedCodes(2) << "60" << QList<int>{} << 2;
    QTest::newRow("clear in mode 1") << "c5 c60 C" << ExpectedCodes(1) << "60" << QList<int>{} << 1;
    // Typing pins recomputes nothing. At the click, H box 0 holds 0, so the bit is 1 << 0 and its
    // complement 0xFE. Between the two edits both boxes hold 0, which brings no message because no
    // check runs then.
    QTest::newRow("swapped H takes effect at next click")
        << "h0=0 h7=7 c0" << ExpectedCodes(1, u"0=0x80,;8=0xFE,"_qs) << "0" << QList<int>{0} << 1;
    // L box 0 now holds 6, so cell 0 sets 0x40 in the first table. The second table still uses H
    // box 0 with its 7.
    QTest::newRow("swapped L pins pass") << "l0=6 l1=7 c0" << ExpectedCodes(1, u"0=0x40,;8=0x7F,"_qs) << "0" << QList<int>{0} << 1;
}

void TestForm1::commands()
{
    QFETCH(QString, actions);
    QFETCH(QStringList, codes);
    QFETCH(QString, index);
    QFETCH(QList<int>, lit);
    QFETCH(int, mode);

    run(actions);
    // The fetched columns share their names with member functions, hence this-> for the calls.
    QCOMPARE(this->codes(), codes);
    QCOMPARE(text1(16)->text(), index);
    QCOMPARE(this->lit(), lit);
    QCOMPARE(form->state().LevelMode, mode);
    QCOMPARE(label8(), mode == 1 ? u"点阵：H低 L高 有效"_qs : u"点阵：H高 L低 有效"_qs);
    QCOMPARE(ws->messages, QStringList{});
}

void TestForm1::failedCheckStopsToggle()
{
    run(u"c0"_qs);
    // A copy taken before the bad pin is entered, to show that a failed check leaves the stored
    // weights alone.
    const auto weights = form->state().HWeight;
    // H box 0 already holds 7, so a 7 in box 1 is a duplicate. The click must then change nothing:
    // not the cell, not the index, not the codes.
    run(u"h1=7 c5"_qs);
    QCOMPARE(ws->messages, QStringList{Dup()});
    // The message names the main window as its owner.
    QCOMPARE(ws->owners, QList<QWidget *>{form});
    QCOMPARE(lit(), QList<int>{0});
    QCOMPARE(text1(16)->text(), u"0"_qs);
    QCOMPARE(codes(), ExpectedCodes(1, u"0=0x80,;8=0x7F,"_qs));
    QCOMPARE(form->state().HWeight, weights);
    QCOMPARE(text3(1)->text(), u"7"_qs); // the check corrects nothing
}

void TestForm1::failedCheckStillFlipsLevel()
{
    // The 9 lies outside the pin range. The mode and its label change even so, while the codes
    // stay those of mode 1, so label and codes disagree until a check passes.
    run(u"c0 l4=9 L"_qs);
    QCOMPARE(ws->messages, QStringList{Range()});
    QCOMPARE(form->state().LevelMode, 2);
    QCOMPARE(label8(), u"点阵：H高 L低 有效"_qs);
    QCOMPARE(codes(), ExpectedCodes(1, u"0=0x80,;8=0x7F,"_qs));

    // Once the pins are mended, the next toggle computes in the new mode.
    run(u"l4=3 c63"_qs);
    // The click recomputes the codes of the whole grid and not just those of cell 63: boxes 0 and
    // 8, left over from mode 1, turn to 0x7F and 0x80 along with the new ones.
    QCOMPARE(codes(), ExpectedCodes(2, u"0=0x7F,;8=0x80,;7=0xFE,;15=0x01,"_qs));
}

void TestForm1::clearWorksWithBadPins()
{
    // The order matters: the toggle and the level change need good pins to update the codes, so
    // the H box is emptied last.
    run(u"c0 L h0="_qs);
    click(u"Command4"_qs);
    // Kept to show that clearing leaves the generated text alone. The button that generates it
    // doesn't look at the pins either.
    const QString before = child<OutputBox>(u"Text2"_qs)->text();
    run(u"C"_qs);
    QCOMPARE(ws->messages, QStringList{});
    QCOMPARE(lit(), QList<int>{});
    QCOMPARE(codes(), ExpectedCodes(2));
    QCOMPARE(text1(16)->text(), u"0"_qs);
    QCOMPARE(child<OutputBox>(u"Text2"_qs)->text(), before);
}

void TestForm1::typedCodeTextIsReplaced()
{
    // Both the level and the clear button rewrite all code boxes, so typed text there doesn't
    // last. Neither writes the index box, where "idx" survives.
    text1(3)->setText(u"mine"_qs);
    text1(16)->setText(u"idx"_qs);
    run(u"L"_qs);
    QCOMPARE(codes(), ExpectedCodes(2));
    QCOMPARE(text1(16)->text(), u"idx"_qs);
    text1(3)->setText(u"mine"_qs);
    run(u"C"_qs);
    QCOMPARE(codes(), ExpectedCodes(2));
    QCOMPARE(text1(16)->text(), u"idx"_qs);
}

void TestForm1::messagesAreModalBoxes_data()
{
    QTest::addColumn<QString>("pins");
    QTest::addColumn<QStringList>("messages");
    // The duplicate is reported once and comes first, then one range message for each bad box: two
    // here, and eight in the next row, where many pairs are equal but still only one duplicate is
    // named.
    QTest::newRow("8 in H 0 and H 3") << "h0=8 h3=8" << QStringList{Dup(), Range(), Range()};
    QTest::newRow("9 in all H boxes") << "h0=9 h1=9 h2=9 h3=9 h4=9 h5=9 h6=9 h7=9"
                                      << QStringList{Dup()} + QStringList(8, Range());
    // Two empty boxes count as equal, so the duplicate message comes first. The not-a-number
    // message follows once, although two boxes are empty.
    QTest::newRow("two empty H boxes")
        << "h2= h5=" << QStringList{Dup(), QString::fromUtf16(talquin::NotANumberMessage)};
}

void TestForm1::messagesAreModalBoxes()
{
    QFETCH(QString, pins);
    QFETCH(QStringList, messages);

    // This test needs real message boxes, so it opens a second window on the real window system.
    // The fake one from init() only records messages.
    QtWindowSystem real;
    Form1 window(real);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // From here run(), cell() and lit() work on the local window.
    form = &window;
    run(pins);
    // Has to exist before the click, because the modal boxes open and close while the click is
    // still being handled.
    MessageWatcher watcher;
    QTest::mouseClick(cell(10), Qt::LeftButton);
    QCOMPARE(watcher.texts(), messages);
    for (const MessageWatcher::Seen &s : watcher.seen) {
        QCOMPARE(s.title, u"OstrivoTalquin工具"_qs);
        QCOMPARE(s.parent, &window);
        QCOMPARE(s.buttons.size(), 1);
        // Qt or the platform's theme may put a mnemonic sign into the button's text, so it is
        // taken out before comparing.
        QCOMPARE(QString(s.buttons[0]).remove(u'&'), u"OK"_qs);
        QVERIFY(!s.icon);
        QVERIFY(!s.buttonIcon);
        QCOMPARE(s.modality, Qt::ApplicationModal);
    }
    QCOMPARE(lit(), QList<int>{});
    // The local window dies at the end of this function, so form goes back to the window that
    // init() made.
    form = owned.get();
}

void TestForm1::messageBoxShowsWholeTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("pin used twice") << Dup();
    QTest::newRow("pin out of range") << Range();
    QTest::newRow("pin not a number") << QString::fromUtf16(talquin::NotANumberMessage);
    // Here the text and not the title decides how wide the box must be.
    QTest::newRow("text wider than the title") << Range() + Range();
}

// The title bar of jwm's shipped theme, as measured on screen: the caption
// in bold 12 pt sans, a bar of the caption's line height plus 8, an icon a
// bar high less 6 that starts 6 px in, the caption 4 px after the icon and
// 3 px short of the close button, which is a bar wide; a 4 px border on
// either side of the window.
void TestForm1::messageBoxShowsWholeTitle()
{
    QFETCH(QString, text);

    const QFontMetrics caption(QFont(u"Sans"_qs, 12, QFont::Bold));
    const int bar = caption.height() + 8;
    // The terms run from left to right across the title bar. The two borders come off at the end
    // because the box's own rectangle doesn't include them. The sum is the caption's width + 2 *
    // bar - 1: with a caption height of 19 the bar is 27, and the box needs 53 pixels more than
    // the caption.
    const int titleNeeds = 6 + (bar - 6) + 4 + caption.horizontalAdvance(ProgramTitle) + 3 + bar - 2 * 4;

    QtWindowSystem real;
    MessageWatcher watcher;
    QRect area, textArea, buttonArea;
    int textNeeds = 0;
    QSize buttonNeeds;
    // Measures while the box is on screen and stores plain values, since the box itself is gone by
    // the time the checks below run.
    watcher.inspect = [&](QMessageBox *box) {
        area = box->rect();
        // The name Qt gives to the label that holds a message box's text.
        auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_qs);
        QVERIFY(label && label->isVisible());
        // Label and button may sit inside other widgets, so their places are converted to the
        // box's coordinates before they are compared with its area.
        textArea = QRect(label->mapTo(box, QPoint()), label->size());
        textNeeds = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QAbstractButton *ok = box->buttons().first();
        QVERIFY(ok->isVisible());
        buttonArea = QRect(ok->mapTo(box, QPoint()), ok->size());
        buttonNeeds = ok->sizeHint();
    };
    real.MsgBox(form, text);
    QCOMPARE(watcher.texts(), QStringList{text});
    QVERIFY2(area.width() >= titleNeeds,
             qPrintable(u"box %1 px wide, title needs %2"_qs.arg(area.width()).arg(titleNeeds)));
    QVERIFY(area.contains(textArea));
    QVERIFY2(textArea.width() >= textNeeds,
             qPrintable(u"text %1 px wide, needs %2"_qs.arg(textArea.width()).arg(textNeeds)));
    QVERIFY(area.contains(buttonArea));
    QVERIFY(buttonArea.width() >= buttonNeeds.width() && buttonArea.height() >= buttonNeeds.height());
}

void TestForm1::generate()
{
    auto *text2 = child<OutputBox>(u"Text2"_qs);
    text2->setPlainText(u"old text the user typed"_qs);
    click(u"Command4"_qs);
    QCOMPARE(text2->text(), StartArrayText);
    QCOMPARE(text2->text().size(), 158);
    // A second click must replace the text and not add to it.
    click(u"Command4"_qs);
    QCOMPARE(text2->text(), StartArrayText);

    run(u"c0"_qs);
    click(u"Command4"_qs);
    QString expected = StartArrayText;
    // Code 0 of the first table is at 34, that of the second at 114. New and old text are both 5
    // long, so the first replacement doesn't shift the second.
    expected.replace(34, 5, u"0x80,"_qs).replace(114, 5, u"0x7F,"_qs);
    QCOMPARE(text2->text(), expected);
    QCOMPARE(ws->messages, QStringList{});
}

void TestForm1::generateCopiesBoxesAsTheyStand()
{
    run(u"h0=8"_qs); // pins are not checked
    // The boxes' texts are joined as they stand. Without its comma, 0x1F runs straight into the
    // next code.
    text1(0)->setText(u"0x1F"_qs);
    // An empty box adds nothing, not even a comma, so the second table shows seven codes.
    text1(9)->clear();
    // The index box is no part of the output.
    text1(16)->setText(u"99"_qs);
    click(u"Command4"_qs);
    QCOMPARE(child<OutputBox>(u"Text2"_qs)->text(),
             u"unsigned char code TableL[] = {\r\n"
             "\t0x1F0x00,0x00,0x00,0x00,0x00,0x00,0x00,\r\n"
             "};\r\n"
             "unsigned char code TableH[] = {\r\n"
             "\t0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,\r\n"
             "};"_qs);
    QCOMPARE(ws->messages, QStringList{});
}

void TestForm1::copyAllGivesCrLf()
{
    auto *text2 = child<OutputBox>(u"Text2"_qs);
    click(u"Command4"_qs);
    text2->setFocus();
    QTest::keyClick(text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text2, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), StartArrayText);

    // Once the user edits it, the box gives what it shows.
    QTest::keyClick(text2, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(text2, u"x"_qs);
    QTest::keyClick(text2, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text2, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), StartArrayText + u'x');
    QVERIFY(!text2->verticalScrollBar()->isVisible());
}

void TestForm1::copyGivesThePartAsWritten_data()
{
    // A null QString leaves code box 3 alone. Any other value is written into it before the text
    // is generated.
    QTest::addColumn<QString>("box3");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    const QString line1 = u"unsigned char code TableL[] = {"_qs;
    const QString line2 = u"\t0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,"_qs;
    QTest::newRow("the first two lines") << QString() << u"C+Home S+Down*2"_qs
                                         << line1 + u"\r\n"_qs + line2 + u"\r\n"_qs;
    QTest::newRow("the first line without its end") << QString() << u"C+Home S+End"_qs << line1;
    // A selection ends before a line break or after it, never between CR and LF.
    QTest::newRow("from the end of a line to the next line's start")
        << QString() << u"C+Home End S+Right"_qs << u"\r\n"_qs;
    QTest::newRow("a middle part") << QString() << u"C+Home Down*2 Right S+Right*35"_qs
                                   << u";\r\nunsigned char code TableH[] = {\r\n\t"_qs;
    QTest::newRow("the last line") << QString() << u"C+End S+Home"_qs << u"};"_qs;
    QTest::newRow("upwards from the end") << QString() << u"C+End S+Up S+Home"_qs
                                          << u"\t0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,\r\n};"_qs;
    QTest::newRow("everything") << QString() << u"C+A"_qs << StartArrayText;

    // Code box 3's text starts at column 16 of line 2, after the tab and three codes.
    QTest::newRow("a lone CR from a code box") << u"0x\r0,"_qs << u"C+Home Down S+Down*3"_qs
                                               << line2.left(16) + u"0x\r0,"_qs + line2.mid(21) + u"\r\n};\r\n"_qs;
    QTest::newRow("a lone CR, cut off after it") << u"0x\r0,"_qs << u"C+Home Down S+Down"_qs
                                                 << line2.left(16) + u"0x\r"_qs;
    QTest::newRow("a lone LF from a code box") << u"0x\n0,"_qs << u"C+Home Down Down S+End"_qs
                                               << u"0,0x00,0x00,0x00,0x00,"_qs;
    QTest::newRow("CR LF and CR from a code box") << u"\r\n\r"_qs << u"C+Home Down S+Down*3"_qs
                                                  << line2.left(16) + u"\r\n\r"_qs + line2.mid(21) + u"\r\n"_qs;
    QTest::newRow("a no-break space from a code box") << u"0x\u00a00,"_qs << u"C+Home Down S+End"_qs
                                                      << line2.left(16) + u"0x\u00a00,"_qs + line2.mid(21);
    // Seventeen steps from the start of the line pass the 16 characters before the box's text and
    // its "a". The four selected are both separators, "b" and "c".
    QTest::newRow("line and paragraph separators from a code box")
        << u"a\u2028b\u2029c"_qs << u"C+Home Down Right*17 S+Right*4"_qs << u"\u2028b\u2029c"_qs;
}

void TestForm1::copyGivesThePartAsWritten()
{
    QFETCH(QString, box3);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    if (!box3.isNull())
        text1(3)->setText(box3);
    click(u"Command4"_qs);
    QCOMPARE(copied(keys), expected);

    // A cut copies the same way.
    click(u"Command4"_qs);
    QGuiApplication::clipboard()->clear();
    auto *text2 = child<OutputBox>(u"Text2"_qs);
    text2->setFocus();
    // The local variable hides the member function of the same name, hence this->.
    this->keys(text2, keys + u" C+X"_qs);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void TestForm1::copyAfterAnEditGivesCrLf_data()
{
    QTest::addColumn<QString>("box3");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    const QString line1 = u"unsigned char code TableL[] = {"_qs;
    const QString line2 = u"\t0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,"_qs;
    QTest::newRow("typed at the end, the first two lines")
        << QString() << u"C+End X"_qs << u"C+Home S+Down*2"_qs << line1 + u"\r\n"_qs + line2 + u"\r\n"_qs;
    QTest::newRow("typed at the end, everything") << QString() << u"C+End X"_qs << u"C+A"_qs << StartArrayText + u'x';
    QTest::newRow("a line break typed") << QString() << u"C+Home End Enter"_qs << u"C+Home S+Down*2"_qs
                                        << line1 + u"\r\n\r\n"_qs;
    QTest::newRow("a line joined") << QString() << u"C+Home End Del"_qs << u"C+A"_qs
                                   << QString(StartArrayText).remove(31, 2);
    // Deleting the last semicolon counts as an edit, though it is far from the CR. From then on
    // the box no longer gives back what was written but what it shows, with each break as CR LF.
    QTest::newRow("a lone CR becomes CR LF") << u"0x\r0,"_qs << u"C+End Back"_qs << u"C+Home Down S+Down*2"_qs
                                             << line2.left(16) + u"0x\r\n0,"_qs + line2.mid(21) + u"\r\n"_qs;
    QTest::newRow("a lone LF becomes CR LF") << u"0x\n0,"_qs << u"C+End Back"_qs << u"C+Home Down S+Down*2"_qs
                                             << line2.left(16) + u"0x\r\n0,"_qs + line2.mid(21) + u"\r\n"_qs;
    QTest::newRow("a line separator becomes CR LF") << u"a\u2028b"_qs << u"C+End Back"_qs << u"C+Home Down S+Down*2"_qs
                                                    << line2.left(16) + u"a\r\nb"_qs + line2.mid(21) + u"\r\n"_qs;
    QTest::newRow("a no-break space stays") << u"0x\u00a00,"_qs << u"C+End Back"_qs << u"C+Home Down S+End"_qs
                                            << line2.left(16) + u"0x\u00a00,"_qs + line2.mid(21);
    // Undone, the edit leaves the box as it was written.
    QTest::newRow("an edit undone") << u"0x\r0,"_qs << u"C+End Back C+Z"_qs << u"C+Home Down S+Down*2"_qs
                                    << line2.left(16) + u"0x\r0,"_qs + line2.mid(21) + u"\r\n"_qs;
}

void TestForm1::copyAfterAnEditGivesCrLf()
{
    QFETCH(QString, box3);
    QFETCH(QString, edit);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    if (!box3.isNull())
        text1(3)->setText(box3);
    click(u"Command4"_qs);
    auto *text2 = child<OutputBox>(u"Text2"_qs);
    text2->setFocus();
    this->keys(text2, edit);
    QCOMPARE(copied(keys), expected);
}

void TestForm1::tabOrder()
{
    // Lists 64 cells, 17 code and index boxes, the output box, four buttons, 16 pin boxes and the
    // last button, then cell 0 again to show that the order closes. That makes 104 names and 103
    // presses of Tab.
    QStringList expected;
    for (int k = 0; k < 64; ++k)
        expected << u"Command1_%1"_qs.arg(k);
    for (int i = 0; i < 17; ++i)
        expected << u"Text1_%1"_qs.arg(i);
    expected << u"Text2"_qs << u"Command2"_qs << u"Command3"_qs << u"Command4"_qs << u"Command5"_qs;
    for (int i = 0; i < 8; ++i)
        expected << u"Text3_%1"_qs.arg(i);
    for (int i = 0; i < 8; ++i)
        expected << u"Text4_%1"_qs.arg(i);
    expected << u"Command6"_qs << u"Command1_0"_qs;

    QStringList seen{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        // Each press goes to the widget that has the focus at that moment. The output box must
        // therefore pass Tab on instead of typing it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, expected);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Command6"_qs);
    QCOMPARE(ws->messages, QStringList{});
    QCOMPARE(lit(), QList<int>{});
}

void TestForm1::spaceTogglesFocusedCell()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(lit(), QList<int>{0});
    QCOMPARE(text1(16)->text(), u"0"_qs);
    QCOMPARE(cell(0)->grab().toImage().pixelColor(16, 16), Red);
}

void TestForm1::keyPressesFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // Three keys on six buttons make 18 rows. Key and modifiers travel as int because the columns
    // have that type.
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Space", Qt::Key_Space, {}},
                {"Return", Qt::Key_Return, {}},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto &k : keys) {
        for (const char *button : {"Command1_0", "Command5", "Command4", "Command2", "Command6", "Command3"})
            QTest::addRow("%s on %s", k.name, button) << QString::fromLatin1(button) << int(k.key) << int(k.modifiers);
    }
}

void TestForm1::keyPressesFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    // With a cell already lit, the clear button has something to clear, and the cell list shows
    // whether a press alone did anything.
    run(u"c9"_qs);
    auto *b = child<QAbstractButton>(button);
    b->setFocus();
    const auto k = Qt::Key(key);
    const auto m = Qt::KeyboardModifiers(modifiers);
    // Press and release are sent apart so that the pressed state between them can be seen; the
    // action belongs to the release.
    QTest::keyPress(b, k, m);
    QVERIFY(b->isDown());
    QCOMPARE(lit(), QList<int>{9}); // a press alone clicks nothing
    QTest::keyRelease(b, k, m);
    QVERIFY(!b->isDown());

    if (button == u"Command1_0")
        QCOMPARE(lit(), (QList<int>{0, 9}));
    else if (button == u"Command5")
        QCOMPARE(label8(), u"点阵：H高 L低 有效"_qs);
    else if (button == u"Command4")
        QVERIFY(child<OutputBox>(u"Text2"_qs)->text().startsWith(u"unsigned char code TableL[]"));
    else if (button == u"Command2")
        QCOMPARE(lit(), QList<int>{});
    else if (button == u"Command6")
        QVERIFY(form->boardWindow());
    else if (button == u"Command3")
        QCOMPARE(ws->ends, 1);
}

void TestForm1::enterAndEscapeDoNothing()
{
    // One box of each kind is enough to show that Enter there presses no default button and Escape
    // doesn't close the window.
    for (QWidget *box : {static_cast<QWidget *>(text1(0)), static_cast<QWidget *>(text3(0))}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        QTest::keyClick(box, Qt::Key_Escape);
    }
    QCOMPARE(codes(), ExpectedCodes(1));
    QCOMPARE(child<OutputBox>(u"Text2"_qs)->text(), QString());
    QCOMPARE(ws->ends, 0);
    QVERIFY(form->isVisible());
}

void TestForm1::overlapStripBelongsToUpperCell_data()
{
    QTest::addColumn<int>("wide");
    QTest::newRow("cell 28 under 29") << 28;
    QTest::newRow("cell 51 under 52") << 51;
}

void TestForm1::overlapStripBelongsToUpperCell()
{
    QFETCH(int, wide);
    CellButton *under = cell(wide);
    // Inside cell 28's own width but beyond the next cell's left edge.
    const QPoint strip = under->mapTo(form, QPoint(under->width() - 3, under->height() / 2));
    QCOMPARE(form->childAt(strip), cell(wide + 1));
    clickAt(strip);
    QCOMPARE(lit(), QList<int>{wide + 1});
    // A point near the cell's left edge isn't covered, so the wide cell gets this click itself.
    clickAt(under->mapTo(form, QPoint(5, 5)));
    QCOMPARE(lit(), (QList<int>{wide, wide + 1}));
}

void TestForm1::wideCellsShowRegularDividers_data()
{
    QTest::addColumn<bool>("leftLit");
    QTest::addColumn<bool>("rightLit");
    QTest::addColumn<bool>("leftFocused");
    QTest::newRow("dark | dark") << false << false << false;
    QTest::newRow("lit | lit") << true << true << false;
    QTest::newRow("lit | dark") << true << false << false;
    QTest::newRow("dark | lit") << false << true << false;
    QTest::newRow("focused dark | dark") << false << false << true;
    QTest::newRow("focused lit | lit") << true << true << true;
}

// The divider between a wide cell and the cell above its strip looks like
// the one between two ordinary cells in the row above.
void TestForm1::wideCellsShowRegularDividers()
{
    QFETCH(bool, leftLit);
    QFETCH(bool, rightLit);
    QFETCH(bool, leftFocused);
    for (int wide : {28, 51}) {
        // The cell eight lower stands one row up and has the regular width. Both pairs get the
        // same lighting, so their dividers can be compared.
        for (int left : {wide, wide - 8}) {
            if (leftLit)
                run(u"c%1"_qs.arg(left));
            if (rightLit)
                run(u"c%1"_qs.arg(left + 1));
        }
    }
    // Three pixels either side of the right-hand cell's left edge, the cell's height.
    const auto band = [&](int left) {
        // When no cell should show the focus, the output box takes it. Each call moves the focus,
        // so both strips are taken with their own left cell in the same state.
        if (leftFocused)
            cell(left)->setFocus();
        else
            child(u"Text2"_qs)->setFocus();
        const CellButton *right = cell(left + 1);
        // Cut from a picture of the whole window, not of one cell, so that it shows how the
        // overlapping cells cover each other.
        return form->grab().toImage().copy(QRect(right->mapTo(form, QPoint(-3, 0)), QSize(6, right->height())));
    };
    const QColor leftFace = leftLit ? Red : White;
    const QColor rightFace = rightLit ? Red : White;
    for (int wide : {28, 51}) {
        const QImage regular = band(wide - 8);
        const int middle = regular.height() / 2;
        // Makes sure that the regular strip has a pixel in neither face colour. Without a divider
        // in it, two plain strips would compare as equal and prove nothing.
        bool edge = false;
        for (int x = 0; x < regular.width(); ++x) {
            const QColor c = regular.pixelColor(x, middle);
            edge |= c != leftFace && c != rightFace;
        }
        QVERIFY2(edge, "no divider between ordinary cells");
        QCOMPARE(band(wide), regular);
    }
}

void TestForm1::pinNamesStandOverTheirBoxes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pixelSize"); // of the window's font; 0: as it opens
    const QString h = u"H7 H6 H5 H4 H3 H2 H1 H0"_qs;
    const QString l = u"L7 L6 L5 L4 L3 L2 L1 L0"_qs;
    // Captions run from 7 down while box numbers run from 0 up, so "H7" belongs over Text3_0,
    // which starts with 7.
    QTest::newRow("H") << u"Label4"_qs << u"Text3"_qs << h << 0;
    QTest::newRow("L") << u"Label6"_qs << u"Text4"_qs << l << 0;
    QTest::newRow("H, larger font") << u"Label4"_qs << u"Text3"_qs << h << 13;
    QTest::newRow("L, larger font") << u"Label6"_qs << u"Text4"_qs << l << 13;
}

// Where the ink of each name lies in the rendered label: inside its pin box's
// left and right edges, its middle near the box's middle.
void TestForm1::pinNamesStandOverTheirBoxes()
{
    QFETCH(QString, label);
    QFETCH(QString, boxes);
    QFETCH(QString, caption);
    QFETCH(int, pixelSize);
    // Setting the font on the window reaches the labels, which inherit it.
    if (pixelSize) {
        QFont font = form->font();
        font.setPixelSize(pixelSize);
        form->setFont(font);
    }
    QLabel *names = child<QLabel>(label);
    QCOMPARE(names->text(), caption);
    QCOMPARE(names->alignment(), Qt::AlignLeft | Qt::AlignTop);

    const QImage image = names->grab().toImage();
    // A pixel that differs from this colour counts as ink, including the soft edges of smoothed
    // letters.
    const QRgb background = names->palette().color(names->backgroundRole()).rgb();
    QList<std::pair<int, int>> runs; // first and last column of each stretch of ink
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y)
            ink = image.pixel(x, y) != background;
        if (!ink)
            continue;
        if (!runs.isEmpty() && runs.last().second == x - 1)
            runs.last().second = x;
        else
            runs.append({x, x});
    }
    // The seven widest gaps part the eight names.
    QCOMPARE_GE(runs.size(), 8);
    QList<qsizetype> gaps;
    // Gap i lies in front of run i, so counting starts at 1.
    for (qsizetype i = 1; i < runs.size(); ++i)
        gaps << i;
    // Widest gaps first. The gaps between names are wider than those between a letter and its
    // digit.
    std::stable_sort(gaps.begin(), gaps.end(), [&](qsizetype a, qsizetype b) {
        return runs[a].first - runs[a - 1].second > runs[b].first - runs[b - 1].second;
    });
    gaps.resize(7);
    // Sorted back from left to right, the seven gaps give the first run of names 1 to 7. The
    // number of runs is added as the end of the last name. If each letter and digit is one run,
    // that is 2, 4 and so on to 14, then 16.
    std::sort(gaps.begin(), gaps.end());
    gaps << runs.size();

    qsizetype from = 0;
    for (int i = 0; i < 8; ++i) {
        const int inkLeft = runs[from].first;
        const int inkRight = runs[gaps[i] - 1].second;
        from = gaps[i];
        const QWidget *box = child(u"%1_%2"_qs.arg(boxes).arg(i));
        // The box's place relative to the label, since the ink columns count from the label's left
        // edge.
        const QRect boxRect(box->mapTo(form, QPoint(0, 0)) - names->mapTo(form, QPoint(0, 0)), box->size());
        // Both right edges are the last column inside, so the two middles are worked out alike. A
        // positive offset means that the ink lies to the right of the box's middle.
        const double offset = (inkLeft + inkRight) / 2.0 - (boxRect.left() + boxRect.right()) / 2.0;
        const QByteArray where = u"%1: ink %2..%3 over box %4..%5, %6 px from its middle"_qs
                                     .arg(caption.section(u' ', i, i)).arg(inkLeft).arg(inkRight)
                                     .arg(boxRect.left()).arg(boxRect.right()).arg(offset)
                                     .toUtf8();
        QVERIFY2(inkLeft >= boxRect.left() && inkRight <= boxRect.right(), where.constData());
        QVERIFY2(qAbs(offset) <= 5, where.constData());
    }
}

void TestForm1::pinBoxTakesOneCharacter()
{
    QLineEdit *box = text3(0);
    box->setFocus();
    // A full box refuses a second character behind the first, before it and by paste. The old
    // character stays.
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, u"1"_qs);
    QCOMPARE(box->text(), u"7"_qs);
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, u"1"_qs);
    QCOMPARE(box->text(), u"7"_qs);

    QGuiApplication::clipboard()->setText(u"5"_qs);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), u"7"_qs);

    // Once the box is empty the first character typed is taken and the second refused.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, u"12"_qs);
    QCOMPARE(box->text(), u"1"_qs);

    // A character beyond the Basic Multilingual Plane is one character, kept whole.
    box->clear();
    const QString wide = QString::fromUcs4(U"\U0001D7D8");
    // The character takes two UTF-16 units. They are sent as the text of one key event, so the box
    // gets them together and must not count them as two.
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, wide, Qt::NoModifier);
    QCOMPARE(box->text(), wide);
    QTest::keyClicks(box, u"3"_qs);
    QCOMPARE(box->text(), wide);
}

void TestForm1::pasteIntoPinBoxKeepsFirstCharacter_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("cursor"); // "all", "end" or "start"
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");

    const QString wide = QString::fromUcs4(U"\U0001D7D8");
    QTest::newRow("over a selected digit") << u"7"_qs << u"all"_qs << u"34"_qs << u"3"_qs;
    QTest::newRow("into an empty box") << QString() << u"end"_qs << u"34"_qs << u"3"_qs;
    QTest::newRow("long text") << QString() << u"end"_qs << u"5 and more"_qs << u"5"_qs;
    // With a character already there and nothing selected, the paste changes nothing; the box
    // keeps what it had.
    QTest::newRow("behind a digit") << u"7"_qs << u"end"_qs << u"34"_qs << u"7"_qs;
    QTest::newRow("before a digit") << u"7"_qs << u"start"_qs << u"34"_qs << u"7"_qs;
    QTest::newRow("one character before a digit") << u"7"_qs << u"start"_qs << u"5"_qs << u"7"_qs;
    // Cutting after one UTF-16 unit would leave half a character here, so the limit must count
    // whole ones.
    QTest::newRow("wide first character kept whole") << QString() << u"end"_qs << wide + u"7"_qs << wide;
    QTest::newRow("digit before a wide character") << u"7"_qs << u"all"_qs << u"3"_qs + wide << u"3"_qs;
    QTest::newRow("wide character behind a digit") << u"7"_qs << u"end"_qs << wide << u"7"_qs;
    QTest::newRow("over a wide character") << wide << u"all"_qs << u"34"_qs << u"3"_qs;
    QTest::newRow("behind a wide character") << wide << u"end"_qs << u"34"_qs << wide;
}

void TestForm1::pasteIntoPinBoxKeepsFirstCharacter()
{
    QFETCH(QString, before);
    QFETCH(QString, cursor);
    QFETCH(QString, pasted);
    QFETCH(QString, after);

    QLineEdit *box = text3(0);
    box->setFocus();
    // Emptied first because the box opens with a 7, which would keep the starting text out.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    if (!before.isEmpty())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, before, Qt::NoModifier);
    QCOMPARE(box->text(), before);
    if (cursor == u"all")
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::keyClick(box, cursor == u"end" ? Qt::Key_End : Qt::Key_Home);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), after);
}

void TestForm1::codeBoxesTakeLongText()
{
    // Far above the 32767 characters that a QLineEdit takes by default.
    const QString longText(100000, u'7');
    pasteOver(text1(4), longText);
    QCOMPARE(text1(4)->text(), longText);
    click(u"Command4"_qs);
    // Box 4's own five characters give way to the long text; the rest of the 158 stays.
    QCOMPARE(child<OutputBox>(u"Text2"_qs)->text().size(), 158 - 5 + 100000);
}

void TestForm1::codeBoxLooksLikeLineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("selectAll");
    QTest::newRow("without focus") << u"0x3C,"_qs << false << 5 << false;
    QTest::newRow("cursor at the end") << u"0x3"_qs << true << 3 << false;
    QTest::newRow("cursor inside") << u"0x3C,"_qs << true << 1 << false;
    QTest::newRow("all selected") << u"0x3C,"_qs << true << 5 << true;
    // 16 characters repeated 50 times make 800, so position 800 is the end and the box has to
    // scroll to show it.
    QTest::newRow("long, scrolled to its end") << u"0123456789ABCDEF"_qs.repeated(50) << true << 800 << false;
    QTest::newRow("long, cursor at the start") << u"0123456789ABCDEF"_qs.repeated(50) << true << 0 << false;
    QTest::newRow("Chinese") << u"点阵引脚"_qs << true << 2 << false;
}

// A code box is drawn pixel for pixel as Qt's own line edit, cursor included.
void TestForm1::codeBoxLooksLikeLineEdit()
{
    QFETCH(QString, text);
    QFETCH(bool, focus);
    QFETCH(int, cursor);
    QFETCH(bool, selectAll);
    const FlashTime steady(0); // both cursors stay shown
    // The cursor and the selection colours depend on the window being active, so both boxes must
    // be drawn in an active window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));

    QLineEdit *box = text1(3);
    // With the same parent, size and length limit, the plain box gets the same font and palette.
    // Any difference in the pictures then comes from the code box itself.
    auto *plain = new QLineEdit(box->parentWidget());
    plain->setGeometry(box->geometry().translated(0, 60));
    plain->setMaxLength(box->maxLength());
    plain->show();
    // Drawn at once and again once the box has settled.
    const auto shots = [&](QLineEdit *edit) {
        edit->setText(text);
        if (focus)
            edit->setFocus();
        else
            child(u"Command2"_qs)->setFocus();
        // Setting the text moves the cursor, so its position comes after that. Selecting all comes
        // last because a new cursor position would drop the selection.
        edit->setCursorPosition(cursor);
        if (selectAll)
            edit->selectAll();
        // The first picture is taken before pending events run, to catch a box that looks right
        // only after a later update.
        const QImage first = edit->grab().toImage();
        QCoreApplication::processEvents();
        return std::pair(first, edit->grab().toImage());
    };
    // The plain box is pictured first; the code box then takes the focus from it in the rows that
    // need it.
    const QImage expected = shots(plain).second;
    const auto [first, settled] = shots(box);
    for (const QImage &shown : {first, settled}) {
        if (shown != expected) {
            // The pictures are saved before the check, which leaves the function when it fails.
            expected.save(QDir::temp().filePath(u"codebox-expected.png"_qs));
            shown.save(QDir::temp().filePath(u"codebox-shown.png"_qs));
        }
        QVERIFY(shown == expected);
    }
    // After a failure above this line isn't reached; the parent then deletes the plain box along
    // with the window.
    delete plain;
}

void TestForm1::codeBoxCursorBlinks()
{
    // The time covers a full cycle, so the cursor is shown for 100 ms and hidden for 100 ms.
    const FlashTime quick(200);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QLineEdit *box = text1(5);
    box->setFocus();
    box->setText(u"1"_qs);
    QCoreApplication::processEvents();
    const QPoint at = CursorPixel(box);
    const auto dark = [&] { return box->grab().toImage().pixelColor(at).lightness() < 128; };
    // Seeing it dark, light and dark again shows that the cursor comes back, not just that it goes
    // away once.
    QTRY_VERIFY(dark());
    QTRY_VERIFY(!dark());
    QTRY_VERIFY(dark());
    child(u"Command2"_qs)->setFocus();
    QTRY_VERIFY(!dark());
    // Longer than a full cycle of 200 ms, so a cursor still blinking without the focus would have
    // had time to return.
    QTest::qWait(300);
    QVERIFY(!dark());
}

// What a blink repaints, the cursor's place, is drawn without laying out and
// drawing the box's whole text again.
void TestForm1::codeBoxBlinkDrawsNoText()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QLineEdit *box = text1(3);
    pasteOver(box, u"0123456789ABCDEF"_qs.repeated(10000));
    QCOMPARE(box->text().size(), 160000);
    // Paints left over from the paste are done before the watcher starts counting.
    QCoreApplication::processEvents();

    // Blinking repaints the cursor's place only, never the whole box.
    PaintWatcher watcher(box);
    const FlashTime quick(100);
    // pasteOver() has already given the box the focus, so this brings no focus change that could
    // repaint the whole box.
    box->setFocus();
    QTest::qWait(500);
    // Without a single paint, the check on whole paints below would pass for nothing.
    QVERIFY(watcher.paints > 0);
    QCOMPARE(watcher.wholePaints, 0);

    TextCounter counter(box->size());
    // Only the cursor's rectangle is asked for, as in a blink. The box must then draw no text item
    // at all, not just clip the text away.
    box->render(&counter, QPoint(), QRegion(box->inputMethodQuery(Qt::ImCursorRectangle).toRect()), {});
    QCOMPARE(counter.characters, 0);
}

void TestForm1::longWordsWrapAtTheRightEdge_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("pasted"); // into the output box itself, else generated from code box 3

    const auto repeat = [](QStringView piece, qsizetype length) {
        QString s;
        s.reserve(length);
        // The last piece is cut short, so the result has exactly the length asked for.
        while (s.size() < length)
            s += piece.left(length - s.size());
        return s;
    };
    const QString hex = repeat(u"0123456789ABCDEF", 1000000);
    QTest::newRow("a million characters without a space") << hex << false;
    QTest::newRow("pasted into the output box") << hex << true;
    // A no-break space allows no line break, so this counts as one long word. So does the next
    // row, as the line breaking rules don't part a hyphen from a digit after it.
    QTest::newRow("no-break spaces") << repeat(u"0123456789ABCDE\u00a0", 300000) << false;
    QTest::newRow("hyphens before digits") << repeat(u"0x1F-0123456789-", 300000) << false;
    QString hangul(300000, Qt::Uninitialized);
    // Runs through 2000 different syllables from U+AC00 on and starts over, filling each place of
    // the uninitialised string.
    for (qsizetype i = 0; i < hangul.size(); ++i)
        hangul[i] = QChar(char16_t(0xAC00 + i % 2000));
    QTest::newRow("Hangul syllables") << hangul << false;
    QTest::newRow("short words, then a long one") << repeat(u"0x1F, ", 3000) + hex.left(300000) << false;
}

// The box shows exactly what was written, however long its words, and breaks
// them at its right edge.
void TestForm1::longWordsWrapAtTheRightEdge()
{
    QFETCH(QString, word);
    QFETCH(bool, pasted);
    auto *text2 = child<OutputBox>(u"Text2"_qs);
    QString expected;
    if (pasted) {
        QGuiApplication::clipboard()->setText(word);
        text2->setFocus();
        QTest::keyClick(text2, Qt::Key_V, Qt::ControlModifier);
        // The raw text shows characters that toPlainText() would convert, so a match proves that
        // nothing was put into the word to make it wrap. As the word has no breaks, it is block 0.
        QCOMPARE(text2->document()->toRawText(), word);
        expected = word;
        checkWrapped(0);
    } else {
        pasteOver(text1(3), word);
        QCOMPARE(text1(3)->text(), word);
        click(u"Command4"_qs);
        // Code 3 starts at 34 + 3 * 5 = 49.
        expected = QString(StartArrayText).replace(49, 5, word);
        QCOMPARE(text2->text(), expected);
        // The document keeps a paragraph separator where the text has CR LF. The word lies in the
        // second line, which is block 1.
        QCOMPARE(text2->document()->toRawText(), QString(expected).replace(u"\r\n"_qs, QString(QChar::ParagraphSeparator)));
        checkWrapped(1);
    }
    QVERIFY(!text2->grab().isNull());
    // A copy must give the word in one piece, without a break at the places where the box wraps
    // it.
    QCOMPARE(copied(u"C+A"_qs), expected);
}

// A text without long words keeps them whole, also after one that had them.
void TestForm1::shortWordsStayWhole()
{
    auto *text2 = child<OutputBox>(u"Text2"_qs);
    // A long word comes first, so that the box has once had to break inside a word before it gets
    // the short ones.
    text1(3)->setText(QString(5000, u'7'));
    click(u"Command4"_qs);
    checkWrapped(1);

    QString words;
    // Words of 1 to 13 letters, each with a blank after it, until there are 2000 characters. That
    // is enough to fill several lines with words much shorter than a line.
    for (int i = 0; words.size() < 2000; ++i)
        words += QString(1 + i % 13, QChar(u'a' + i % 26)) + u' ';
    text1(3)->setText(words);
    click(u"Command4"_qs);
    checkWrapped(1);
    const QTextBlock block = text2->document()->findBlockByNumber(1);
    const QString shown = block.text();
    // The last line is left out: it ends with the block, and shown[end] would lie past the text.
    for (int i = 0; i + 1 < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        const int end = line.textStart() + line.textLength();
        // A line may keep the blank at its end or leave it to the next line; either way the break
        // falls between words.
        QVERIFY2(shown[end - 1] == u' ' || shown[end] == u' ',
                 qPrintable(u"line %1 ends inside a word: %2"_qs.arg(i).arg(shown.mid(line.textStart(), line.textLength()))));
    }
}

void TestForm1::passiveControlsDoNothing_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Label1", "Label4", "Label6", "Label8", "Image1", "Frame1", "Frame2", "Frame3"})
        QTest::newRow(name) << QString::fromLatin1(name);
    QTest::newRow("background") << QString();
}

void TestForm1::passiveControlsDoNothing()
{
    QFETCH(QString, name);
    run(u"c20"_qs);
    const QStringList before = codes();
    // Near the right edge of the 524 by 577 window.
    QPoint at(515, 400); // the window's own background
    if (!name.isEmpty()) {
        QWidget *w = child(name);
        at = w->mapTo(form, QPoint(3, 3));
        // Makes sure that the click reaches the control meant and not one on top of it.
        QCOMPARE(form->childAt(at), w);
    }
    clickAt(at);
    // A double click is tried as well, since a control could answer that alone.
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(codes(), before);
    QCOMPARE(lit(), QList<int>{20});
    QCOMPARE(text1(16)->text(), u"20"_qs);
    QCOMPARE(ws->shellCalls.size(), 0);
    QCOMPARE(ws->messages, QStringList{});
    QCOMPARE(form->state().LevelMode, 1);
}

void TestForm1::exitEndsTheProgram()
{
    click(u"Command3"_qs);
    // The fake window system counts the request instead of ending the process, so the test run
    // goes on.
    QCOMPARE(ws->ends, 1);
}

// Supplies the main function with the QApplication that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
