/*
 * Builds the main window and ties its controls to the Pattern, which holds the cell states and
 * works out the codes. The constructor makes the controls first, because the tab order, the
 * connections and the start texts all need them. A cell click checks the pin boxes, hands their
 * texts to the pattern, toggles the cell and writes the returned codes into the boxes. PaintCell
 * and Write carry the pattern's results to the screen; PinTexts carries the pin boxes' contents
 * the other way.
 */
#include "form1.h"

#include "addresses.h"
#include "arraytext.h"
#include "cellbutton.h"
#include "clicklabel.h"
#include "codebox.h"
#include "defaultfont.h"
#include "enterkey.h"
#include "form2.h"
#include "layout.h"
#include "linecontrol.h"
#include "outputbox.h"
#include "pinbox.h"
#include "pincheck.h"
#include "pinnameslabel.h"
#include "windowsystem.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <climits>

using namespace talquin;

namespace {

const QColor DarkColor(255, 255, 255);
const QColor LitColor(255, 0, 0);
const QColor Magenta(255, 0, 255);

QString Q(const Text &text) { return QString::fromStdU16String(text); }

// The parent goes last in the constructor call, after any extra arguments, and owns the new
// widget. A sibling made later lies above the earlier ones, so the order of the calls sets the
// stacking.
template <class W, class... Args>
W *Make(QWidget *parent, const QString &name, Twips place, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    w->setGeometry(ToPixels(place));
    return w;
}

// Names one element of a control array: "Text1" and 16 give Text1_16.
QString Element(const char *array, int index)
{
    return QString::fromLatin1(array) + u'_' + QString::number(index);
}

// QLabel centres its text vertically unless told otherwise; these captions start at the top left.
template <class L = QLabel, class... Args>
L *MakeLabel(QWidget *parent, const QString &name, Twips place, const QString &caption, Args &&...args)
{
    auto *label = Make<L>(parent, name, place, caption, std::forward<Args>(args)...);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Make does not fit here: a LineControl works out its own geometry from its two end points.
LineControl *MakeLine(QWidget *parent, const QString &name, Layout::LineTwips t, const QColor &color)
{
    auto *line = new LineControl(QPoint(Px(t.x1), Px(t.y1)), QPoint(Px(t.x2), Px(t.y2)), color, parent);
    line->setObjectName(name);
    return line;
}

} // namespace

// With CustomizeWindowHint the listed hints alone choose the title bar's parts, so the window gets
// no maximize button.
Form1::Form1(WindowSystem &windowSystem, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint),
      windowSystem_(windowSystem)
{
    setObjectName(u"Form1"_qs);
    setWindowTitle(u"QelmarOstrivo:Talquin软件 V1.0  "_qs + WebAddress + u' ');
    setWindowIcon(QIcon(u":/icon.ico"_qs));
    setFont(DefaultFont());
    setGeometry(ToPixels(Layout::Form1));

    CreateControls();
    SetTabOrder();
    Connect();
    Form_Load();
    Command1[0]->setFocus();
}

// The board window has no parent, so it does not go with the child widgets. If it was closed
// before, the QPointer is null and the delete does nothing.
Form1::~Form1()
{
    delete form2_;
}

void Form1::CreateControls()
{
    Frame1 = Make<QGroupBox>(this, u"Frame1"_qs, Layout::Frame1, u"点阵"_qs);
    Frame2 = Make<QGroupBox>(this, u"Frame2"_qs, Layout::Frame2, u"引脚设置"_qs);
    Frame3 = Make<QGroupBox>(this, u"Frame3"_qs, Layout::Frame3, u"码值显示"_qs);

    // Frame1, from the bottom of the stack up: lines, cells, code boxes.
    const QColor lineColor = palette().color(QPalette::WindowText);
    Line1 = MakeLine(Frame1, u"Line1"_qs, Layout::Line1, QColor(255, 0, 0));
    Line2 = MakeLine(Frame1, u"Line2"_qs, Layout::Line2, lineColor);
    Line3 = MakeLine(Frame1, u"Line3"_qs, Layout::Line3, lineColor);
    Line4 = MakeLine(Frame1, u"Line4"_qs, Layout::Line4, lineColor);
    for (int k = 0; k < 64; ++k) {
        Command1[k] = Make<CellButton>(Frame1, Element("Command1", k), Layout::Command1(k));
        // Cells 28 and 51 are 615 twips wide, 41 pixels, but get the same edge width as the
        // others: 495 twips, 33 pixels.
        Command1[k]->setEdgeWidth(Px(Layout::CellSide));
    }
    for (int i = 0; i < 17; ++i) {
        Text1[i] = Make<CodeBox>(Frame1, Element("Text1", i), Layout::Text1(i));
        // Without this QLineEdit cuts texts at 32767 characters.
        Text1[i]->setMaxLength(INT_MAX);
    }

    // Frame2: labels and the pin diagram beneath the boxes and the button.
    Label8 = MakeLabel(Frame2, u"Label8"_qs, Layout::Label8, Q(LevelCaption1));
    // Each pin name over its own box.
    const int pinPitch = Px(Layout::Text3(1).left) - Px(Layout::Text3(0).left);
    // The pitch is taken between rounded pixel places, as the boxes are: 480 twips give 32, 240
    // give 16, so the names stand 16 pixels apart.
    Label4 = MakeLabel<PinNamesLabel>(Frame2, u"Label4"_qs, Layout::Label4, u"H7 H6 H5 H4 H3 H2 H1 H0"_qs, pinPitch);
    Label6 = MakeLabel<PinNamesLabel>(Frame2, u"Label6"_qs, Layout::Label6, u"L7 L6 L5 L4 L3 L2 L1 L0"_qs, pinPitch);
    Image1 = Make<QLabel>(Frame2, u"Image1"_qs, Layout::Image1);
    Image1->setPixmap(QPixmap(u":/pindiagram.bmp"_qs));
    for (int i = 0; i < 8; ++i) {
        Text3[i] = Make<PinBox>(Frame2, Element("Text3", i), Layout::Text3(i));
        Text4[i] = Make<PinBox>(Frame2, Element("Text4", i), Layout::Text4(i));
    }
    Command5 = Make<QPushButton>(Frame2, u"Command5"_qs, Layout::Command5, u"共阴/共阳"_qs);

    // Frame3.
    Command2 = Make<QPushButton>(Frame3, u"Command2"_qs, Layout::Command2, u"清屏"_qs);
    Command4 = Make<QPushButton>(Frame3, u"Command4"_qs, Layout::Command4, u"生成数组"_qs);
    Command6 = Make<QPushButton>(Frame3, u"Command6"_qs, Layout::Command6, u"Qelmar-K7"_qs);
    Command3 = Make<QPushButton>(Frame3, u"Command3"_qs, Layout::Command3, u"退出"_qs);
    Text2 = Make<OutputBox>(Frame3, u"Text2"_qs, Layout::Text2);

    // Along the bottom edge; Label2 lies above Label1.
    Label1 = MakeLabel(this, u"Label1"_qs, Layout::Label1, u"Ostrivo单片机开发板Qelmar-K7"_qs);
    Label2 = MakeLabel<ClickLabel>(this, u"Label2"_qs, Layout::Label2, u"网址："_qs + WebAddress);
    Label3 = MakeLabel<ClickLabel>(this, u"Label3"_qs, Layout::Label3, u"淘宝："_qs + ShopHost);
    // The casts give the list one element type, which the loop needs to deduce it.
    for (QLabel *label : {Label1, static_cast<QLabel *>(Label2), static_cast<QLabel *>(Label3)}) {
        label->setAutoFillBackground(true); // Label2 hides the end of Label1
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, Magenta);
        label->setPalette(pal);
    }
}

// Each call puts a widget right after the one before it in the list, so the pairs must be set from
// front to back.
void Form1::SetTabOrder()
{
    // Frames and labels hold places in the order but take no focus.
    QList<QWidget *> order(Command1.begin(), Command1.end());
    order += QList<QWidget *>(Text1.begin(), Text1.end());
    order << Text2 << Command2 << Command3 << Command4 << Command5;
    order += QList<QWidget *>(Text3.begin(), Text3.end());
    order += QList<QWidget *>(Text4.begin(), Text4.end());
    order << Command6;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Form1::Connect()
{
    // k is captured by value, so each cell's handler keeps its own index after the loop ends.
    for (int k = 0; k < 64; ++k)
        connect(Command1[k], &QAbstractButton::clicked, this, [this, k] { Command1_Click(k); });
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Label2, &ClickLabel::clicked, this, &Form1::Label2_Click);
    connect(Label3, &ClickLabel::clicked, this, &Form1::Label3_Click);

    auto *enterKey = new EnterKey(this);
    // Reaches the buttons inside the frames too, but just those that exist by now; a button made
    // later needs the filter installed separately.
    for (QAbstractButton *button : findChildren<QAbstractButton *>())
        button->installEventFilter(enterKey);
}

// The start sequence.
void Form1::Form_Load()
{
    // Load comes first, since PaintCell reads the cell states from the pattern. The pin texts go
    // in without a pin check.
    const StartTexts start = pattern_.Load();
    for (int k = 0; k < 64; ++k)
        PaintCell(k);
    Write(start.codeBoxes);
    for (int i = 0; i < 8; ++i) {
        Text3[i]->setText(Q(start.pins.h[i]));
        Text4[i]->setText(Q(start.pins.l[i]));
    }
}

// A cell toggle.
void Form1::Command1_Click(int Index)
{
    // Any result but 1 ends the click here, with the cell, its index in box 16 and the codes as
    // they were.
    if (ScanfText() != 1)
        return;
    // The pattern gets the current pin texts before the codes are worked out anew from them.
    GetText();
    pattern_.Toggle(Index);
    PaintCell(Index);
    Text1[16]->setText(QString::number(Index));
    ScanfCommand();
}

void Form1::Command2_Click()
{
    clr();
}

void Form1::Command3_Click()
{
    windowSystem_.End();
}

// The array text.
void Form1::Command4_Click()
{
    // Reads the boxes and not the pattern, so the array holds whatever they show at the moment.
    // Box 16, which takes the index of the clicked cell, is left out.
    std::array<Text, 16> boxes;
    for (int i = 0; i < 16; ++i)
        boxes[i] = Text1[i]->text().toStdU16String();
    Text2->setText(Q(ArrayText(boxes)));
}

// The level switch: the mode flips whatever the pin check gives.
void Form1::Command5_Click()
{
    // When the check below fails, the caption has changed already, but the code boxes are not
    // rewritten.
    Label8->setText(Q(pattern_.SwitchLevel()));
    if (ScanfText() != 1)
        return;
    GetText();
    ScanfCommand();
}

// The board window: one window, made anew from its layout after a close.
void Form1::Command6_Click()
{
    // Form2 deletes itself on closing, which sets the QPointer to null, so a new window is made
    // here just when none is open.
    if (!form2_)
        form2_ = new Form2;
    else if (form2_->isMinimized())
        form2_->setWindowState(form2_->windowState() & ~Qt::WindowMinimized);
    // For a window that is already open, show changes nothing; raise and activateWindow bring it
    // to the front.
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
}

void Form1::Label2_Click()
{
    windowSystem_.ShellExecute(this, u"open"_qs, WebAddress, QString(), QString(), WindowSystem::SW_SHOW);
}

void Form1::Label3_Click()
{
    // Opens ShopAddress, while the label's caption shows ShopHost.
    windowSystem_.ShellExecute(this, u"open"_qs, ShopAddress, QString(), QString(), WindowSystem::SW_SHOW);
}

// Shows the check's messages in their order and then returns its result; callers go on only with
// 1. The member hides the free function of the same name, hence the talquin:: in the call.
std::int16_t Form1::ScanfText()
{
    const PinCheck check = talquin::ScanfText(PinTexts());
    for (const Text &message : check.messages)
        windowSystem_.MsgBox(this, Q(message));
    return check.result;
}

void Form1::GetText()
{
    pattern_.GetText(PinTexts());
}

void Form1::ScanfCommand()
{
    Write(pattern_.ScanfCommand());
}

// The pattern is cleared before the cells are painted, because PaintCell shows the state it finds
// there.
void Form1::clr()
{
    const BoxWrites writes = pattern_.clr();
    for (int k = 0; k < 64; ++k)
        PaintCell(k);
    Write(writes);
}

// Index i pairs Text3[i] with h[i] and Text4[i] with l[i], the same order in which Form_Load fills
// them.
talquin::PinTexts Form1::PinTexts() const
{
    talquin::PinTexts pins;
    for (int i = 0; i < 8; ++i) {
        pins.h[i] = Text3[i]->text().toStdU16String();
        pins.l[i] = Text4[i]->text().toStdU16String();
    }
    return pins;
}

// Must be called after each change of DotState; nothing repaints a cell by itself. Any state other
// than Lit shows dark.
void Form1::PaintCell(int k)
{
    Command1[k]->setColor(pattern_.DotState[k] == Pattern::Lit ? LitColor : DarkColor);
}

// Boxes not named in the writes keep their text. Each w.box indexes Text1 directly, so it must lie
// in 0 to 16; if a box is named twice, the later text stays.
void Form1::Write(const BoxWrites &writes)
{
    for (const BoxWrite &w : writes)
        Text1[w.box]->setText(Q(w.text));
}

Form2 *Form1::boardWindow() const
{
    return form2_;
}
