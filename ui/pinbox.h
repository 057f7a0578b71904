#pragma once

#include <QLineEdit>

// A text box that takes one character, typed or pasted; a character
// outside the Basic Multilingual Plane counts as one.
class PinBox : public QLineEdit {
    Q_OBJECT
public:
    explicit PinBox(QWidget *parent = nullptr);
};
