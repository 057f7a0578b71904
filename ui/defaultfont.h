#pragma once

#include <QFont>

// The one font of every control; it has the Chinese captions' glyphs.
QFont DefaultFont();
