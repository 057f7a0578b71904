#include "defaultfont.h"

QFont DefaultFont()
{
    // 11 pixels, a touch narrow, so that the longest caption ("网址：" and
    // the web address) fits its label.
    QFont font(DefaultFontFamily);
    font.setPixelSize(11);
    font.setStretch(98);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
