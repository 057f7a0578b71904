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
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > 999)
            value = 999;
    }
    return value;
}

} // namespace talquin
