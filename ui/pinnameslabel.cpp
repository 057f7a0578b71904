#include "pinnameslabel.h"

#include <QEvent>
#include <QFontMetricsF>

PinNamesLabel::PinNamesLabel(const QString &names, qreal pitch, QWidget *parent)
    : QLabel(names, parent),
      pitch_(pitch)
{
    Space();
}

void PinNamesLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Space();
}

// The same spacing after every character, so that the text before the last
// name takes as many pitches as it holds names.
void PinNamesLabel::Space()
{
    const QString before = text().left(text().lastIndexOf(u' ') + 1);
    if (before.isEmpty())
        return;
    QFont plain = font();
    plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const qreal room = pitch_ * before.count(u' ') - QFontMetricsF(plain).horizontalAdvance(before);
    // Only the spacing is this label's own; the rest follows the window's font.
    QFont spaced;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, room / before.size());
    if (font().letterSpacingType() != QFont::AbsoluteSpacing || font().letterSpacing() != spaced.letterSpacing())
        setFont(spaced);
}
