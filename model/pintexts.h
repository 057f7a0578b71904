#pragma once

#include <array>
#include <optional>
#include <string>

namespace talquin {

// Box texts travel as UTF-16, exactly as the window's text boxes hold them.
using Text = std::u16string;

// The 16 pin boxes, each row counted 0 to 7 from the left: box j stands
// under the name of pin 7 - j.
struct PinTexts {
    std::array<Text, 8> h; // Text3
    std::array<Text, 8> l; // Text4
};

// The wiring the program starts with: both rows read 7, 6, ... 0.
PinTexts StartWiring();

// The number a pin text spells. A pin box holds one character, so only a
// single ASCII digit "0"-"9" is a number: "07" or "10" is none.
std::optional<int> PinNumber(const Text &text);

} // namespace talquin
