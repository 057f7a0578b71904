/*
 * Paints a button as a flat colour with a hand-drawn bevel, leaving clicks and the pressed state
 * to QAbstractButton. The setters store a value and request a repaint if it changed; paintEvent
 * then fills the whole face but confines bevel and focus frame to edgeRect.
 */
#include "cellbutton.h"

#include <QEvent>
#include <QPainter>

CellButton::CellButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void CellButton::setColor(const QColor &color)
{
    if (color == color_)
        return;
    color_ = color;
    update();
}

void CellButton::setEdgeWidth(int width)
{
    if (width == edgeWidth_)
        return;
    edgeWidth_ = width;
    update();
}

QRect CellButton::edgeRect() const
{
    // A width beyond the button's own is cut to it, so the right edge stays visible.
    return edgeWidth_ > 0 ? QRect(0, 0, qMin(edgeWidth_, width()), height()) : rect();
}

bool CellButton::event(QEvent *event)
{
    // The base class goes first, so that the attribute is set after the style's polish.
    const bool done = QAbstractButton::event(event);
    // The style's polish makes buttons see-through; the face covers every
    // pixel, so nothing beneath a cell needs painting.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return done;
}

void CellButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), color_);
    const QRect r = edgeRect();

    // A raised edge, sunk while pressed.
    const bool down = isDown();
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor shadow = palette().color(QPalette::Shadow);
    p.setPen(down ? shadow : light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? light : shadow);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(down ? light : dark);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);

    if (hasFocus()) {
        QPen pen(Qt::black, 1, Qt::DotLine);
        p.setPen(pen);
        // drawRect reaches one pixel past the rectangle's right and bottom, so -4 leaves the same
        // three-pixel margin as 3.
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}
