/*
 * Keeps a line edit cheap to repaint by caching its face, without cursor, in an image and drawing
 * a blinking cursor over it. Changes queue a Refresh, which renders the image and stores the Look
 * it was made from. paintEvent uses the image while the current Look matches and otherwise lets
 * QLineEdit paint directly. The blink timer then repaints just the cursor's bar.
 */
#include "codebox.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

// The application's style without the line edit's own cursor.
class NoTextCursor : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return metric == PM_TextCursorWidth ? 0 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

bool CodeBox::Look::operator==(const Look &other) const
{
    // Sizes and data pointers come first: an unchanged text shares its buffer with the stored
    // copy, so long texts are rarely compared character by character.
    return text.size() == other.text.size()
           && (text.constData() == other.text.constData() || text == other.text)
           && cursor == other.cursor && selectionStart == other.selectionStart
           && selectionLength == other.selectionLength && focus == other.focus && size == other.size
           && pixelRatio == other.pixelRatio && serial == other.serial;
}

CodeBox::CodeBox(QWidget *parent)
    : QLineEdit(parent)
{
    // QProxyStyle takes ownership of its base, so it gets a new instance rather than the
    // application's own style. setStyle takes no ownership, hence the parent.
    auto *style = new NoTextCursor(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The width is asked of the base style, because the proxy answers 0.
    cursorWidth_ = style->baseStyle()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
    setStyle(style);

    connect(this, &QLineEdit::textChanged, this, &CodeBox::Changed);
    connect(this, &QLineEdit::cursorPositionChanged, this, &CodeBox::Changed);
    connect(this, &QLineEdit::selectionChanged, this, &CodeBox::Changed);
    connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, &CodeBox::RestartBlink);
}

CodeBox::Look CodeBox::CurrentLook() const
{
    return {text(), cursorPosition(), selectionStart(), selectionLength(), hasFocus(), size(),
            devicePixelRatio(), serial_};
}

void CodeBox::Changed()
{
    ScheduleRefresh();
    RestartBlink();
}

// The picture is made after the current event, before the window paints.
void CodeBox::ScheduleRefresh()
{
    // One key press can raise several signals; the flag folds them into a single Refresh.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(this, &CodeBox::Refresh, Qt::QueuedConnection);
}

void CodeBox::Refresh()
{
    // Cleared before the early returns, or a hidden box could never queue another refresh.
    refreshPending_ = false;
    if (!isVisible())
        return;
    const Look look = CurrentLook();
    if (!picture_.isNull() && look == pictureLook_)
        return;
    const qreal ratio = devicePixelRatio();
    // The image is sized in device pixels: 100 by 20 at ratio 1.5 becomes 150 by 30.
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // render() calls paintEvent again. The flag sends that call straight to QLineEdit, so neither
    // the old picture nor the cursor gets into the new one.
    painting_ = true;
    render(&picture, QPoint(), QRegion(), {});
    painting_ = false;
    picture_ = picture;
    pictureLook_ = look;
    cursorBar_ = CursorBar();
}

void CodeBox::Invalidate()
{
    // Look does not hold the palette, font or preedit text; a new serial makes the stored look
    // differ when these change.
    ++serial_;
    ScheduleRefresh();
    update();
}

void CodeBox::paintEvent(QPaintEvent *event)
{
    if (painting_) {
        QLineEdit::paintEvent(event);
        return;
    }
    if (picture_.isNull() || !(CurrentLook() == pictureLook_)) {
        QLineEdit::paintEvent(event);
        cursorBar_ = CursorBar();
        ScheduleRefresh();
    } else {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), picture_);
    }
    if (blinkOn_ && CursorShown()) {
        QPainter painter(this);
        DrawCursor(painter);
    }
}

bool CodeBox::CursorShown() const
{
    if (isReadOnly() || !inputMask().isEmpty() || cursorHidden_)
        return false;
    // A drag shows where the text would land even without focus.
    if (dropCursor_)
        return true;
    if (!hasFocus())
        return false;
    if (!hasSelectedText())
        return true;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &option, this);
}

// Where the line edit would draw its cursor: its cursor rectangle starts five
// pixels left of the cursor and spans the line; the cursor is as tall as the
// font and sits on the line's bottom.
QRectF CodeBox::CursorBar() const
{
    const QRect band = cursorRect();
    const QFontMetricsF metrics(font());
    const qreal height = metrics.ascent() + metrics.descent();
    // With a band 20 high and a font height of 15.2, the cursor starts 20 - 1 - 16 = 3 pixels
    // down. A font taller than the band starts at its top.
    const qreal top = band.top() + std::max(0.0, band.height() - 1 - std::ceil(height));
    return QRectF(band.left() + 5, top, cursorWidth_, height);
}

void CodeBox::DrawCursor(QPainter &painter) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                            .marginsRemoved(textMargins()));
    // Inverting what lies beneath ignores the fill colour; engines without raster operations use
    // the text colour.
    if (painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.fillRect(cursorBar_, palette().color(QPalette::Text));
}

void CodeBox::RestartBlink()
{
    blinkOn_ = true;
    blink_.stop();
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    // A flash time of 1000 toggles the cursor every 500 ms; below 2 it stays steady.
    if (CursorShown() && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    update(cursorBar_.toAlignedRect());
}

void CodeBox::timerEvent(QTimerEvent *event)
{
    // Other timers belong to QLineEdit and must still reach it.
    if (event->timerId() != blink_.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    blinkOn_ = !blinkOn_;
    update(cursorBar_.toAlignedRect());
}

void CodeBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    ScheduleRefresh();
    RestartBlink();
}

void CodeBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    ScheduleRefresh();
    RestartBlink();
}

void CodeBox::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
    if (event->isAccepted())
        RestartBlink();
}

void CodeBox::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    RestartBlink();
}

void CodeBox::inputMethodEvent(QInputMethodEvent *event)
{
    QLineEdit::inputMethodEvent(event);
    for (const QInputMethodEvent::Attribute &a : event->attributes()) {
        if (a.type == QInputMethodEvent::Cursor)
            cursorHidden_ = a.length == 0;
    }
    // Preedit text is not part of text(), so comparing looks alone would miss it.
    Invalidate();
    RestartBlink();
}

void CodeBox::dragMoveEvent(QDragMoveEvent *event)
{
    QLineEdit::dragMoveEvent(event);
    dropCursor_ = !isReadOnly() && event->mimeData()->hasFormat(u"text/plain"_qs);
    RestartBlink();
}

void CodeBox::dragLeaveEvent(QDragLeaveEvent *event)
{
    QLineEdit::dragLeaveEvent(event);
    dropCursor_ = false;
    RestartBlink();
}

void CodeBox::dropEvent(QDropEvent *event)
{
    QLineEdit::dropEvent(event);
    dropCursor_ = false;
    RestartBlink();
}

void CodeBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // The line edit repaints on activation only where the two palettes differ.
    if (event->type() != QEvent::ActivationChange || !palette().isEqual(QPalette::Active, QPalette::Inactive))
        Invalidate();
}

void CodeBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // The size is part of Look, so no new serial is needed.
    ScheduleRefresh();
}
