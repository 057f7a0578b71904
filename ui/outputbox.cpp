#include "outputbox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// Wrapping at word boundaries, Qt walks a word that does not fit a line to
// its end for every line the word fills, so a long word costs the square of
// its length. A text holding a word longer than this, a few lines of the
// box, breaks its lines anywhere instead.
constexpr qsizetype LongestWord = 256;

// Only the breaks that Qt's wrapping takes in every script end a word here;
// a word so counted is never shorter than Qt's.
bool EndsWord(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\r':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

bool HasLongWord(QStringView text)
{
    qsizetype word = 0;
    for (const QChar c : text) {
        word = EndsWord(c) ? 0 : word + 1;
        if (word > LongestWord)
            return true;
    }
    return false;
}

} // namespace

OutputBox::OutputBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    UpdateTabStops();
    connect(document(), &QTextDocument::contentsChange, this, &OutputBox::ChooseWrap);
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

// An edit that leaves a long word in the blocks it touched breaks lines
// anywhere from then on. The document tells of an edit before it lays the
// blocks out, but not so for every insert: setText and a paste decide
// before.
void OutputBox::ChooseWrap(int from, int, int added)
{
    if (wordWrapMode() == QTextOption::WrapAnywhere)
        return;
    const QTextDocument *doc = document();
    const QTextBlock last = doc->findBlock(std::min(from + added, doc->characterCount() - 1));
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        if (HasLongWord(block.text())) {
            setWordWrapMode(QTextOption::WrapAnywhere);
            return;
        }
        if (block == last)
            break;
    }
}

void OutputBox::insertFromMimeData(const QMimeData *source)
{
    if (source && HasLongWord(source->text()))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QPlainTextEdit::insertFromMimeData(source);
}

void OutputBox::setText(const QString &text)
{
    exact_ = text;
    // Back to word boundaries too. Cleared first, so that the old text is
    // not laid out again.
    const auto wrap = HasLongWord(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wrap != wordWrapMode()) {
        clear();
        setWordWrapMode(wrap);
    }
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
