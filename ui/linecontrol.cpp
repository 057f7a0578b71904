/*
 * Sizes the widget to the box its two end points span and paints the line inside it in local
 * coordinates.
 */
#include "linecontrol.h"

#include <QPainter>

LineControl::LineControl(QPoint from, QPoint to, const QColor &color, QWidget *parent)
    : QWidget(parent), color_(color)
{
    // span counts both corners, so a level line still gets a box one pixel high.
    const QRect box = QRect::span(from, to);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(color_, 1));
    p.drawLine(from_, to_);
}
