/*
 * Builds a parentless window that shows the board picture in one label and deletes itself when
 * closed.
 */
#include "form2.h"

#include "defaultfont.h"
#include "layout.h"

#include <QLabel>
#include <QPixmap>

namespace {

// A null icon would make Qt fall back to the application's icon; a transparent one shows as blank.
QIcon EmptyIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

} // namespace

Form2::Form2()
{
    setObjectName(u"Form2"_qs);
    setAttribute(Qt::WA_DeleteOnClose); // closing ends this window; the next one starts afresh
    setWindowTitle(u"Form2"_qs);
    setWindowIcon(EmptyIcon());
    setFont(DefaultFont());
    setGeometry(ToPixels(Layout::Form2));

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_qs);
    Image1->setGeometry(ToPixels(Layout::Form2Image1));
    // Stretches the picture to the label's 832 by 576 pixels, whatever its own size.
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(u":/board.png"_qs));
}
