// The baseline: a bare Qt window with the main window's controls, of the
// same kinds, at the same places, with the same captions, texts, picture
// and application font, and none of the program's code. A click on a cell
// sets the sixteen code boxes and repaints the cell, nothing more.
#include "probe.h"

#include "defaultfont.h"
#include "layout.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Builds a form of stock widgets at positions taken from Layout, then hands it to a Probe that
// times its start-up and clicks. main creates the controls through Put and PutLine, and the cells'
// click handlers share one step counter that selects a row of the table from ClickTexts. The Probe
// reaches the form through callbacks for the two clicked cells and the joined box texts. It has to
// exist before show(), since it catches the first frame by filtering events.
class BareCell : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;
    QColor color = Qt::white;

protected:
    // QAbstractButton leaves paintEvent pure virtual, so a cell needs this override to exist at
    // all.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), color);
    }
};

// The parent goes last, after the caption if there is one, to fit the Qt constructors. It owns the
// new widget, and the place is relative to it.
template <class W, class... Args>
W *Put(QWidget *parent, Twips place, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)..., parent);
    w->setGeometry(ToPixels(place));
    return w;
}

QFrame *PutLine(QWidget *parent, Layout::LineTwips t)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(t.y1 == t.y2 ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    // Both corner points belong to the QRect, so a line with y1 == y2 is one pixel high.
    // normalized() accepts end points given in either order.
    line->setGeometry(QRect(QPoint(Px(t.x1), Px(t.y1)), QPoint(Px(t.x2), Px(t.y2))).normalized());
    return line;
}

// The code boxes' texts as the two clicked cells light in turn:
// after click 1 cell A is lit, after 2 both, after 3 cell B, after 4 none.
using BoxTexts = std::array<QString, 16>;
std::array<BoxTexts, 4> ClickTexts()
{
    std::array<BoxTexts, 4> t;
    for (int step = 0; step < 4; ++step) {
        const bool a = step == 1 || step == 2; // cell 27: column box 3, row box 11
        const bool b = step == 2 || step == 3; // cell 36: column box 4, row box 12
        for (int i = 0; i < 8; ++i) {
            t[step][i] = u"0x00,"_qs;
            t[step][8 + i] = u"0xFF,"_qs;
        }
        // Column 3 gives 0x80 >> 3 = 0x10 and the row box its complement 0xEF; for cell 36, 0x80
        // >> 4 = 0x08 and 0xF7.
        if (a) {
            t[step][3] = u"0x10,"_qs;
            t[step][11] = u"0xEF,"_qs;
        }
        if (b) {
            t[step][4] = u"0x08,"_qs;
            t[step][12] = u"0xF7,"_qs;
        }
    }
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    bench::Mark("main");
    const bench::Request request = bench::ParseRequest(argc, argv);

    QApplication app(argc, argv);
    // Set before the widgets are made, so that they start out with this font.
    QApplication::setFont(DefaultFont());
    bench::Mark("app");

    QWidget form;
    form.setWindowTitle(u"QelmarOstrivo:Talquin软件 V1.0  www.ostrivo.example "_qs);
    form.setGeometry(ToPixels(Layout::Form1));

    auto *frame1 = Put<QGroupBox>(&form, Layout::Frame1, u"点阵"_qs);
    auto *frame2 = Put<QGroupBox>(&form, Layout::Frame2, u"引脚设置"_qs);
    auto *frame3 = Put<QGroupBox>(&form, Layout::Frame3, u"码值显示"_qs);

    for (Layout::LineTwips t : {Layout::Line1, Layout::Line2, Layout::Line3, Layout::Line4})
        PutLine(frame1, t);
    std::array<BareCell *, 64> cells{};
    for (int k = 0; k < 64; ++k)
        cells[k] = Put<BareCell>(frame1, Layout::Command1(k));
    std::array<QLineEdit *, 17> codes{};
    // Boxes 0-7 start as in step 0 of ClickTexts, as do 8-15; box 16 stays empty and no click
    // touches it.
    for (int i = 0; i < 17; ++i)
        codes[i] = Put<QLineEdit>(frame1, Layout::Text1(i), i < 8 ? u"0x00,"_qs : i < 16 ? u"0xFF,"_qs : QString());

    Put<QLabel>(frame2, Layout::Label8, u"点阵：H低 L高 有效"_qs);
    Put<QLabel>(frame2, Layout::Label4, u"H7 H6 H5 H4 H3 H2 H1 H0"_qs);
    Put<QLabel>(frame2, Layout::Label6, u"L7 L6 L5 L4 L3 L2 L1 L0"_qs);
    Put<QLabel>(frame2, Layout::Image1)->setPixmap(QPixmap(u":/pindiagram.bmp"_qs));
    for (int i = 0; i < 8; ++i) {
        const QString pin = QString::number(7 - i);
        Put<QLineEdit>(frame2, Layout::Text3(i), pin);
        Put<QLineEdit>(frame2, Layout::Text4(i), pin);
    }
    Put<QPushButton>(frame2, Layout::Command5, u"共阴/共阳"_qs);

    Put<QPushButton>(frame3, Layout::Command2, u"清屏"_qs);
    Put<QPushButton>(frame3, Layout::Command4, u"生成数组"_qs);
    Put<QPushButton>(frame3, Layout::Command6, u"Qelmar-K7"_qs);
    Put<QPushButton>(frame3, Layout::Command3, u"退出"_qs);
    Put<QPlainTextEdit>(frame3, Layout::Text2);

    Put<QLabel>(&form, Layout::Label1, u"Ostrivo单片机开发板Qelmar-K7"_qs);
    Put<QLabel>(&form, Layout::Label2, u"网址：www.ostrivo.example"_qs);
    Put<QLabel>(&form, Layout::Label3, u"淘宝：ostrivo.shop.example"_qs);

    // Made once, ahead of the clicks, so a timed click just copies texts. The handlers hold it by
    // reference, so it must live until exec() returns.
    const std::array<BoxTexts, 4> clickTexts = ClickTexts();
    int step = 0;
    for (BareCell *cell : cells) {
        QObject::connect(cell, &QAbstractButton::clicked, cell, [&, cell] {
            // Counts clicks, not cells: 0, 1, 2, 3, 0. The texts match the lit cells as long as
            // clicks alternate, starting with cell 27.
            step = (step + 1) % 4;
            for (int i = 0; i < 8; ++i) {
                codes[i]->setText(clickTexts[step][i]);
                codes[8 + i]->setText(clickTexts[step][8 + i]);
            }
            cell->color = cell->color == Qt::white ? QColor(Qt::red) : QColor(Qt::white);
            // Queues the paint event the Probe waits for; without it a click would run into the
            // Probe's deadline.
            cell->update();
        });
    }
    bench::Mark("built");

    // The generate callbacks stay unset, so a --generate run on this window ends with exit code 2.
    bench::Window window;
    window.window = &form;
    window.cells = [&cells] {
        return std::array<QWidget *, 2>{cells[bench::ClickedCells[0]], cells[bench::ClickedCells[1]]};
    };
    window.state = [&codes] {
        QString s;
        // The separator keeps box boundaries in the compared string.
        for (const QLineEdit *box : codes)
            s += box->text() + u'|';
        return s;
    };
    bench::Probe probe(std::move(window), request);

    form.show();
    bench::Mark("shown");
    return app.exec();
}
