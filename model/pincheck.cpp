#include "pincheck.h"

namespace talquin {

PinCheck ScanfText(const PinTexts &pins)
{
    PinCheck check;

    // Pass 1: the first pair that repeats within either row is reported once.
    [&] {
        for (int i = 0; i < 8; ++i) {
            for (int j = i + 1; j < 8; ++j) {
                if (pins.h[i] == pins.h[j] || pins.l[i] == pins.l[j]) {
                    check.messages.emplace_back(DuplicateMessage);
                    check.result = 2;
                    return;
                }
            }
        }
    }();

    // Pass 2: one range message per index; a box without a number ends it.
    for (int i = 0; i < 8; ++i) {
        const auto h = PinNumber(pins.h[i]);
        const auto l = PinNumber(pins.l[i]);
        if (!h || !l) {
            check.messages.emplace_back(NotANumberMessage);
            check.result = 2;
            break;
        }
        if (*h > 7 || *l > 7) {
            check.messages.emplace_back(RangeMessage);
            check.result = 2;
        }
    }
    return check;
}

} // namespace talquin
