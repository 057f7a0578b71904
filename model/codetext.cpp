/*
 * Builds the hex text from the lowest digit up; a negative value is read as 16 unsigned bits, so
 * -1 gives "0xFFFF,".
 */
#include "codetext.h"

namespace talquin {

Text CodeText(std::int16_t value)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    const unsigned v = static_cast<std::uint16_t>(value);
    Text hex;
    for (unsigned rest = v; rest != 0 || hex.empty(); rest /= 16)
        hex.insert(hex.begin(), digits[rest % 16]);
    return (v > 15 ? u"0x" : u"0x0") + hex + u",";
}

} // namespace talquin
