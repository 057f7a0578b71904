#pragma once

#include <QAbstractButton>
#include <QColor>

// A push button without caption whose whole face shows its colour.
class CellButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CellButton(QWidget *parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor &color);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    QColor color_ = Qt::white;
};
