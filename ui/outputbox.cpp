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

// Where the raw text of the box stands in the text it was given. The box
// makes one block break of a CR LF pair, of a lone CR or LF and of
// U+2029, U+FDD0 and U+FDD1, and keeps every other character; crLfs gets
// the places of the breaks that stand for a pair. False if shown is not
// text so turned.
bool Map(QStringView exact, QStringView shown, std::vector<int> &crLfs)
{
    crLfs.clear();
    qsizetype i = 0;
    for (qsizetype j = 0; j < shown.size(); ++j, ++i) {
        if (i == exact.size())
            return false;
        const QChar c = exact[i];
        if (shown[j] == c)
            continue;
        if (shown[j] != QChar::ParagraphSeparator)
            return false;
        if (c == u'\r' && i + 1 < exact.size() && exact[i + 1] == u'\n') {
            crLfs.push_back(int(j));
            ++i;
        } else if (c != u'\r' && c != u'\n' && c != u'\xfdd0' && c != u'\xfdd1') {
            return false;
        }
    }
    return i == exact.size();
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
    connect(document(), &QTextDocument::contentsChange, this, &OutputBox::BlocksChanged);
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

// The blocks an edit touched keep their layout: without it every paint,
// the cursor's blink included, lays out a long block anew. A long word
// left in them breaks lines anywhere from then on. The document tells of an
// edit before it lays the blocks out, but not so for every insert: setText
// and a paste choose the wrap before.
void OutputBox::BlocksChanged(int from, int, int added)
{
    const QTextDocument *doc = document();
    const QTextBlock last = doc->findBlock(std::min(from + added, doc->characterCount() - 1));
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
        if (wordWrapMode() != QTextOption::WrapAnywhere && HasLongWord(block.text()))
            setWordWrapMode(QTextOption::WrapAnywhere);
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
    shown_ = document()->toRawText();
    mapped_ = Map(exact_, shown_, crLfs_);
}

bool OutputBox::unchanged() const
{
    return document()->toRawText() == shown_;
}

QString OutputBox::text() const
{
    return unchanged() ? exact_ : toPlainText();
}

qsizetype OutputBox::ExactPosition(int position) const
{
    return position + (std::lower_bound(crLfs_.begin(), crLfs_.end(), position) - crLfs_.begin());
}

// Copy, cut and drag: the part of the text as it was given while the box
// holds it unedited, else what the box shows with every line break as CR LF.
QMimeData *OutputBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    QString text;
    if (mapped_ && unchanged()) {
        const qsizetype from = ExactPosition(cursor.selectionStart());
        text = exact_.mid(from, ExactPosition(cursor.selectionEnd()) - from);
    } else {
        const QString shown = cursor.selectedText();
        text.reserve(shown.size());
        for (const QChar c : shown) {
            if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
                text += u"\r\n";
            else
                text += c;
        }
    }
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}
