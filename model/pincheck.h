#pragma once

#include "pintexts.h"

#include <cstdint>
#include <vector>

namespace talquin {

inline constexpr char16_t DuplicateMessage[] = u"引脚重复，请检查！";
inline constexpr char16_t RangeMessage[] = u"引脚超过定义值0-7，请检查！";
inline constexpr char16_t NotANumberMessage[] = u"引脚为空或不是数字，请检查！";

struct PinCheck {
    std::int16_t result = 1;        // 1: the wiring can be used, 2: it cannot
    std::vector<Text> messages;     // to be shown one after another
};

// Checks the wiring in the 16 pin boxes: no text twice within a row, every
// box a number from 0 to 7.
PinCheck ScanfText(const PinTexts &pins);

} // namespace talquin
