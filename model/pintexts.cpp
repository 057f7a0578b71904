/*
 * Supplies the default wiring and reads pin digits; 8 and 9 count as numbers here, so callers
 * check the 0-7 range.
 */
#include "pintexts.h"

namespace talquin {

PinTexts StartWiring()
{
    PinTexts pins;
    for (int i = 0; i < 8; ++i) {
        pins.h[i] = Text(1, char16_t(u'0' + 7 - i));
        pins.l[i] = pins.h[i];
    }
    return pins;
}

std::optional<int> PinNumber(const Text &text)
{
    if (text.size() != 1 || text[0] < u'0' || text[0] > u'9')
        return std::nullopt;
    return text[0] - u'0';
}

} // namespace talquin
