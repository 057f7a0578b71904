/*
 * Joins the 16 box texts in index order, adding no separators between them, into two array
 * definitions with CRLF line ends.
 */
#include "arraytext.h"

namespace talquin {

Text ArrayText(const std::array<Text, 16> &codeBoxes)
{
    Text text = u"unsigned char code TableL[] = {\r\n\t";
    for (int i = 0; i < 8; ++i)
        text += codeBoxes[i];
    text += u"\r\n};\r\nunsigned char code TableH[] = {\r\n\t";
    for (int i = 8; i < 16; ++i)
        text += codeBoxes[i];
    text += u"\r\n};";
    return text;
}

} // namespace talquin
