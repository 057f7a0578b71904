// The board window and the two web links.
#include "control.h"
#include "cellbutton.h"
#include "fakewindowsystem.h"
#include "form1.h"
#include "form2.h"
#include "messagewatcher.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Placement is relative to the parent, so the picture sits inside the board with an 8 pixel margin
// at the left and top. Its right edge falls at 8 + 832 = 840 of 850 and its bottom edge at 8 + 576
// = 584 of 588.
const QRect Form2Layout(287, 121, 850, 588);
const QRect PictureLayout(8, 8, 832, 576);

// Searches all top-level widgets instead of asking the form, so a second board that the form had
// lost track of would still be counted. Hidden boards are skipped, so one that is closed but not
// yet deleted does not count.
QList<Form2 *> BoardWindows()
{
    QList<Form2 *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<Form2 *>(w); f && f->isVisible())
            list << f;
    return list;
}

// Lets windows closed with WA_DeleteOnClose go away.
void FlushDeletes()
{
    // A null receiver means every object with a pending deferred delete. This destroys them at
    // once, without returning to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// QDesktopServices calls the handler by slot name through the meta-object, so open must stay a
// slot taking one QUrl.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twoClicksGiveOneWindow();
    void boardWindowProperties();
    void openWindowKeepsPlaceAndSize();
    void closedWindowReopensFromLayout();
    void pictureKeepsPlaceAndSize();
    void mainWindowWorksBesideIt();
    void linksHandTheirAddress_data();
    void linksHandTheirAddress();
    void linksAndBoardIgnorePins();
    void shellGetsUrlWithScheme_data();
    void shellGetsUrlWithScheme();
    void failedOpenShowsNothing();
    void closingMainLeavesBoardRunning();
    // Qt Test runs the private slots in the order they are declared here, so this position is what
    // keeps the test last.
    void exitClosesBoth();

private:
    QWidget *child(const QString &name) const { return Control(form.get(), name); }
    void click(const QString &name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    // Sends the click to the native window instead of a chosen widget, so Qt picks whichever
    // widget is on top at that point. That makes overlapping labels testable, which click() cannot
    // do.
    void clickAt(QPoint pos) { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, pos); }
    // Returns null both when the click gave no board and when the board was not exposed in time,
    // so callers check the result before using it.
    Form2 *openBoard()
    {
        click(u"Command6"_qs);
        Form2 *board = form->boardWindow();
        if (board && !QTest::qWaitForWindowExposed(board))
            return nullptr;
        return board;
    }

    // The form holds on to this object by reference, so it is declared first and destroyed last.
    // cleanup() resets the two in the same order.
    std::unique_ptr<FakeWindowSystem> ws;
    std::unique_ptr<Form1> form;
};

// Runs before every test function and every data row, so each starts with an empty record of shell
// calls and messages.
void TestForm2::init()
{
    ws = std::make_unique<FakeWindowSystem>();
    form = std::make_unique<Form1>(*ws);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestForm2::cleanup()
{
    // Several tests leave their board open. Destroying the main window has to take it along,
    // unlike merely closing the main window, which leaves the board up.
    form.reset();
    FlushDeletes();
    QCOMPARE(BoardWindows().size(), 0);
    ws.reset();
}

void TestForm2::twoClicksGiveOneWindow()
{
    QCOMPARE(form->boardWindow(), nullptr);
    Form2 *first = openBoard();
    QVERIFY(first);
    Form2 *second = openBoard();
    QCOMPARE(second, first);
    QCOMPARE(BoardWindows(), QList<Form2 *>{first});
}

void TestForm2::boardWindowProperties()
{
    Form2 *board = openBoard();
    QVERIFY(board);
    QCOMPARE(board->objectName(), u"Form2"_qs);
    QCOMPARE(board->windowTitle(), u"Form2"_qs);
    QCOMPARE(board->geometry(), Form2Layout);
    QCOMPARE(board->parentWidget(), nullptr);
    QVERIFY(board->isWindow());
    const Qt::WindowFlags flags = board->windowFlags();
    // Fails only for a window with customized hints that lack the maximize button; default hints
    // pass.
    QVERIFY(!(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowMaximizeButtonHint));

    // No picture of the program's own as its icon.
    const QIcon icon = board->windowIcon();
    // A window without an icon of its own reports the application's icon, so the board needs a
    // separate, fully transparent one to pass both checks.
    QVERIFY(icon.cacheKey() != form->windowIcon().cacheKey());
    const QImage iconImage = icon.pixmap(16, 16).toImage();
    for (int y = 0; y < iconImage.height(); ++y)
        for (int x = 0; x < iconImage.width(); ++x)
            QCOMPARE(qAlpha(iconImage.pixel(x, y)), 0);

    QCOMPARE(ws->messages, QStringList{});
}

void TestForm2::openWindowKeepsPlaceAndSize()
{
    Form2 *board = openBoard();
    QVERIFY(board);
    // Differs from the layout in place and size, so a second click that applied the layout again
    // would be noticed.
    board->setGeometry(100, 90, 500, 300);
    QCOMPARE(openBoard(), board);
    QCOMPARE(board->geometry(), QRect(100, 90, 500, 300));

    board->showMinimized();
    QCOMPARE(openBoard(), board);
    QVERIFY(!board->isMinimized());
}

void TestForm2::closedWindowReopensFromLayout()
{
    Form2 *board = openBoard();
    QVERIFY(board);
    board->setGeometry(10, 20, 300, 200);
    QVERIFY(board->close());
    // Closing only schedules the deletion. Flushing here makes the next click meet a board that is
    // really gone, not one waiting to be deleted.
    FlushDeletes();
    QCOMPARE(BoardWindows().size(), 0);

    Form2 *again = openBoard();
    QVERIFY(again);
    QCOMPARE(again->geometry(), Form2Layout);
    QCOMPARE(again->findChild<QLabel *>(u"Image1"_qs)->geometry(), PictureLayout);
    QCOMPARE(BoardWindows(), QList<Form2 *>{again});
}

void TestForm2::pictureKeepsPlaceAndSize()
{
    Form2 *board = openBoard();
    QVERIFY(board);
    auto *picture = board->findChild<QLabel *>(u"Image1"_qs);
    QVERIFY(picture);
    QCOMPARE(picture->geometry(), PictureLayout);
    QCOMPARE(picture->frameWidth(), 0);
    // One size larger than the layout, one smaller and the layout itself: the picture must not
    // follow the window in any of them.
    for (QSize size : {QSize(1200, 900), QSize(300, 200), QSize(850, 588)}) {
        board->resize(size);
        QCOMPARE(picture->geometry(), PictureLayout);
    }

    // The photograph fills the box, stretched: its corners land in the
    // box's corners.
    const QImage photo(u":/board.png"_qs);
    QVERIFY(!photo.isNull());
    // With equal sizes an unstretched drawing would pass too, and the comparison below would prove
    // nothing.
    QVERIFY(photo.size() != PictureLayout.size());
    const QImage shown = picture->grab().toImage();
    QCOMPARE(shown.size(), PictureLayout.size());
    const QImage expected = photo.scaled(PictureLayout.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The steps give 16 rows (4 to 559) and 21 columns (4 to 824), 336 points in all. A point
    // counts as different when its three channel differences add up to more than 60, and at most 9
    // such points are tolerated, which leaves room for small scaling differences.
    int far = 0;
    for (int y = 4; y < shown.height(); y += 37)
        for (int x = 4; x < shown.width(); x += 41) {
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 60)
                ++far;
        }
    QVERIFY2(far < 10, qPrintable(u"%1 sample points differ from the stretched photograph"_qs.arg(far)));
}

void TestForm2::mainWindowWorksBesideIt()
{
    QVERIFY(openBoard());
    // The click must get through while the board is open, so the board may not be modal.
    click(u"Command1_9"_qs);
    QCOMPARE(form->findChild<QLineEdit *>(u"Text1_16"_qs)->text(), u"9"_qs);
    QCOMPARE(form->findChild<CellButton *>(u"Command1_9"_qs)->color(), QColor(255, 0, 0));
}

void TestForm2::linksHandTheirAddress_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("address");
    // The address is expected without a scheme at this level. shellGetsUrlWithScheme checks that
    // the real window system turns it into an http URL.
    QTest::newRow("web site") << "Label2" << QPoint(40, 6) << "www.ostrivo.example";
    QTest::newRow("shop") << "Label3" << QPoint(40, 6) << "https://ostrivo.shop.example/";
    // Label2 lies over the end of Label1.
    QTest::newRow("web site over Label1") << "Label2" << QPoint(3, 3) << "www.ostrivo.example";
}

void TestForm2::linksHandTheirAddress()
{
    QFETCH(QString, label);
    QFETCH(QPoint, offset);
    QFETCH(QString, address);

    // Offsets are relative to the label, while clickAt expects window coordinates.
    const QPoint at = child(label)->mapTo(form.get(), offset);
    for (int i = 0; i < 2; ++i)
        clickAt(at);
    // Each click must hand over the address again; the second is not swallowed.
    QCOMPARE(ws->shellCalls.size(), 2);
    for (const auto &call : ws->shellCalls) {
        QCOMPARE(call.parent, form.get());
        QCOMPARE(call.verb, u"open"_qs);
        QCOMPARE(call.address, address);
        QVERIFY(call.parameters.isNull());
        QVERIFY(call.directory.isNull());
        QCOMPARE(call.showCommand, 5);
    }
    QCOMPARE(ws->messages, QStringList{});
}

void TestForm2::linksAndBoardIgnorePins()
{
    auto *pin = form->findChild<QLineEdit *>(u"Text3_0"_qs);
    // With this field empty, the links and the board must still work, raise no message and leave
    // the other fields as they were.
    pin->clear();
    const QString before = form->findChild<QLineEdit *>(u"Text1_0"_qs)->text();
    click(u"Label2"_qs);
    click(u"Label3"_qs);
    QVERIFY(openBoard());
    QCOMPARE(ws->shellCalls.size(), 2);
    QCOMPARE(ws->messages, QStringList{});
    QCOMPARE(pin->text(), QString());
    QCOMPARE(form->findChild<QLineEdit *>(u"Text1_0"_qs)->text(), before);
    QCOMPARE(form->findChild<QLineEdit *>(u"Text1_16"_qs)->text(), QString());
}

void TestForm2::shellGetsUrlWithScheme_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QUrl>("url");
    // The scheme column must match the URL's own scheme, because the handler is registered for
    // that scheme alone.
    QTest::newRow("web site") << "Label2" << "http" << QUrl(u"http://www.ostrivo.example"_qs);
    QTest::newRow("shop") << "Label3" << "https" << QUrl(u"https://ostrivo.shop.example/"_qs);
}

void TestForm2::shellGetsUrlWithScheme()
{
    QFETCH(QString, label);
    QFETCH(QString, scheme);
    QFETCH(QUrl, url);

    QtWindowSystem real;
    Form1 window(real);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    QTest::mouseClick(window.findChild<QWidget *>(label), Qt::LeftButton);
    // Done before the comparison, since a failing QCOMPARE returns at once and would leave the
    // handler registered for later tests.
    QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(catcher.urls, QList<QUrl>{url});
}

void TestForm2::failedOpenShowsNothing()
{
    QtWindowSystem real;
    Form1 window(real);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MessageWatcher watcher;
    // The offscreen desktop has no browser: both opens fail.
    QTest::mouseClick(window.findChild<QWidget *>(u"Label2"_qs), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QWidget *>(u"Label3"_qs), Qt::LeftButton);
    // Gives a message that is shown late, from the event loop, time to appear before the count is
    // checked.
    QTest::qWait(50);
    QCOMPARE(watcher.seen.size(), 0);
    QCOMPARE(window.findChild<QLineEdit *>(u"Text1_0"_qs)->text(), u"0x00,"_qs);
    QVERIFY(window.isVisible());
}

// Runs the application's own event loop, which ends when the last window
// closes.
void TestForm2::closingMainLeavesBoardRunning()
{
    Form2 *board = openBoard();
    QVERIFY(board);
    bool boardOpenAfterMainClosed = false;
    bool loopStillRunning = false;
    // The zero timer fires only once exec() is running, so the main window closes inside the loop.
    // The inner timer has the board as its context: if the board were destroyed with the main
    // window, the lambda would never run and loopStillRunning would stay false.
    QTimer::singleShot(0, form.get(), [&] {
        form->close();
        QTimer::singleShot(50, board, [&] {
            boardOpenAfterMainClosed = board->isVisible();
            loopStillRunning = true;
            board->close();
        });
    });
    // If the loop fails to end by itself, this stops it after 5 seconds with code 1, so the
    // comparison with 0 fails instead of the test hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(loopStillRunning);
    QVERIFY(boardOpenAfterMainClosed);
}

// Ends the test program's event processing too, so it comes last.
void TestForm2::exitClosesBoth()
{
    QtWindowSystem real;
    Form1 window(real);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QWidget *>(u"Command6"_qs), Qt::LeftButton);
    Form2 *board = window.boardWindow();
    QVERIFY(board && board->isVisible());
    QTest::mouseClick(window.findChild<QWidget *>(u"Command3"_qs), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // The board may still be awaiting deletion after the exit click, so pending deletes are
    // delivered before counting.
    FlushDeletes();
    QCOMPARE(BoardWindows().size(), 0);
}

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
