#pragma once

#include <QWidget>

class QLabel;

// The board-picture window: a photograph of the development board.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2();

private:
    QLabel *Image1 = nullptr;
};
