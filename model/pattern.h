#pragma once

#include "pintexts.h"

#include <array>
#include <cstdint>
#include <vector>

namespace talquin {

// One write into a box of Text1: 0-7 column codes, 8-15 row codes.
struct BoxWrite {
    int box;
    Text text;
    bool operator==(const BoxWrite &) const = default;
};
using BoxWrites = std::vector<BoxWrite>;

struct StartTexts {
    BoxWrites codeBoxes;
    PinTexts pins;
};

inline constexpr char16_t LevelCaption1[] = u"点阵：H低 L高 有效";
inline constexpr char16_t LevelCaption2[] = u"点阵：H高 L低 有效";

// The state of the pattern editor: the cells, the bit values, the pin
// weights and the lighting levels. Cell k lies in row k / 8, column k % 8.
class Pattern {
public:
    static constexpr std::int16_t Dark = 1;
    static constexpr std::int16_t Lit = 2;

    std::array<std::int16_t, 64> DotState{};
    std::array<std::int16_t, 8> BitValue{};
    std::array<std::int16_t, 8> HWeight{}; // entry k: pin Hk, from H box 7 - k
    std::array<std::int16_t, 8> LWeight{}; // entry k: pin Lk, from L box 7 - k
    std::int16_t LevelMode = 1;            // 1: H low, L high lights a dot

    // Sets the start state and gives the texts the boxes start with.
    StartTexts Load();

    // Builds HWeight and LWeight from the pin boxes. A text that is not a
    // digit from 0 to 7 leaves its entry as it was.
    void GetText(const PinTexts &pins);

    // Flips cell k and gives its new state; a k outside 0-63 changes nothing.
    std::int16_t Toggle(int k);

    // Flips the lighting levels and gives the caption of the new mode.
    const char16_t *SwitchLevel();

    // Darkens every cell and gives the empty-grid texts of the current mode.
    BoxWrites clr();

    // The 16 code texts of the pattern, in the order 0, 8, 1, 9, ... 7, 15.
    BoxWrites ScanfCommand() const;
};

const char16_t *LevelCaption(std::int16_t levelMode);

} // namespace talquin
