#include "outputbox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextCursor>

OutputBox::OutputBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    UpdateTabStops();
}

void OutputBox::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateTabStops();
}

// A tab stop every eight average characters, as in a plain edit control.
void OutputBox::UpdateTabStops()
{
    setTabStopDistance(QFontMetricsF(font()).horizontalAdvance(u'x') * 8);
}

void OutputBox::setText(const QString &text)
{
    exact_ = text;
    setPlainText(text);
    shown_ = toPlainText();
}

bool OutputBox::unchanged() const
{
    return toPlainText() == shown_;
}

QString OutputBox::text() const
{
    return unchanged() ? exact_ : toPlainText();
}

QMimeData *OutputBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const bool whole = cursor.selectionStart() == 0
                       && cursor.selectionEnd() == document()->characterCount() - 1;
    if (whole && unchanged() && !exact_.isEmpty()) {
        auto *data = new QMimeData;
        data->setText(exact_);
        return data;
    }
    return QPlainTextEdit::createMimeDataFromSelection();
}
