#pragma once

#include <QFont>

// The family of the default font and the Debian package that brings it.
inline const QString DefaultFontFamily = u"WenQuanYi Micro Hei"_qs;
inline const QString DefaultFontPackage = u"fonts-wqy-microhei"_qs;

// The one font of every control; it has the Chinese captions' glyphs.
QFont DefaultFont();
