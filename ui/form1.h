/*
 * Declares the main window, which keeps one Pattern as its state and plain pointers to the
 * controls that show it. The click handlers read the controls, change the pattern and write its
 * results back through the private helpers. The controls belong to their Qt parents; the board
 * window is held apart, through a pointer that clears itself when the window is deleted.
 */
#pragma once

#include "pattern.h"

#include <QPointer>
#include <QWidget>

#include <array>

class CellButton;
class ClickLabel;
class Form2;
class LineControl;
class OutputBox;
class PinBox;
class PinNamesLabel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WindowSystem;

// The main window: the cell grid with its code boxes, the pin wiring, the
// lighting levels and the commands.
class Form1 : public QWidget {
    Q_OBJECT
public:
    // The window system is kept by reference and must outlive this window.
    explicit Form1(WindowSystem &windowSystem, QWidget *parent = nullptr);
    ~Form1() override;

    const talquin::Pattern &state() const { return pattern_; }
    // Null before the first opening and again once the window has been closed and deleted.
    Form2 *boardWindow() const;

private:
    void CreateControls();
    void SetTabOrder();
    void Connect();

    void Form_Load();
    void Command1_Click(int Index);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Label2_Click();
    void Label3_Click();

    std::int16_t ScanfText();
    void GetText();
    void ScanfCommand();
    void clr();

    talquin::PinTexts PinTexts() const;
    void PaintCell(int k);
    void Write(const talquin::BoxWrites &writes);

    WindowSystem &windowSystem_;
    talquin::Pattern pattern_;
    QPointer<Form2> form2_;

    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    // Row by row, eight to a row: index 28 is row 3, column 4, both counted from 0.
    std::array<CellButton *, 64> Command1{};
    // 0 to 7 stand above the columns, 8 to 15 left of the rows, 16 in the corner.
    std::array<QLineEdit *, 17> Text1{};
    // Index 0 lies under the name H7, index 7 under H0; Text4 runs from L7 to L0 likewise.
    std::array<PinBox *, 8> Text3{};
    std::array<PinBox *, 8> Text4{};
    OutputBox *Text2 = nullptr;
    LineControl *Line1 = nullptr;
    LineControl *Line2 = nullptr;
    LineControl *Line3 = nullptr;
    LineControl *Line4 = nullptr;
    QLabel *Label1 = nullptr;
    ClickLabel *Label2 = nullptr;
    ClickLabel *Label3 = nullptr;
    PinNamesLabel *Label4 = nullptr;
    PinNamesLabel *Label6 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;
};
