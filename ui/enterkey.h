#pragma once

#include <QObject>

// Makes Return and keypad Enter press the focused push button it watches
// exactly as Space does: down on the press, clicked on the release.
class EnterKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
