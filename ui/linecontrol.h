#pragma once

#include <QWidget>

// A straight, solid line one pixel wide between two points of its parent.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QPoint from, QPoint to, const QColor &color, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPoint from_, to_;
    QColor color_;
};
