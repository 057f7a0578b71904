/*
 * Holds the cells, pin weights and lighting mode, and turns them into port codes. Load has to run
 * first: it sets the cells and fills the bit values that GetText looks up. ScanfCommand reads only
 * the stored weights, so changed pin texts count only after another GetText.
 */
#include "pattern.h"

#include "codetext.h"

namespace talquin {

namespace {

BoxWrites EmptyGridTexts(std::int16_t levelMode)
{
    const Text column = levelMode == 1 ? u"0x00," : u"0xFF,";
    const Text row = levelMode == 1 ? u"0xFF," : u"0x00,";
    BoxWrites writes;
    for (int i = 0; i < 8; ++i) {
        writes.push_back({i, column});
        writes.push_back({8 + i, row});
    }
    return writes;
}

void Weigh(std::int16_t &entry, const Text &text, const std::array<std::int16_t, 8> &bitValue)
{
    const auto b = PinNumber(text);
    // PinNumber also accepts 8 and 9, so this bound keeps the lookup inside the eight entries.
    if (b && *b <= 7)
        entry = bitValue[*b];
}

} // namespace

const char16_t *LevelCaption(std::int16_t levelMode)
{
    return levelMode == 1 ? LevelCaption1 : LevelCaption2;
}

StartTexts Pattern::Load()
{
    DotState.fill(Dark);
    StartTexts start{EmptyGridTexts(1), StartWiring()};
    for (int b = 0; b < 8; ++b)
        BitValue[b] = static_cast<std::int16_t>(1 << b);
    GetText(start.pins);
    LevelMode = 1;
    return start;
}

void Pattern::GetText(const PinTexts &pins)
{
    for (int k = 0; k < 8; ++k)
        Weigh(HWeight[k], pins.h[7 - k], BitValue);
    for (int k = 0; k < 8; ++k)
        Weigh(LWeight[k], pins.l[7 - k], BitValue);
}

std::int16_t Pattern::Toggle(int k)
{
    if (k < 0 || k >= 64)
        return 0;
    DotState[k] = DotState[k] == Dark ? Lit : Dark;
    return DotState[k];
}

const char16_t *Pattern::SwitchLevel()
{
    LevelMode = LevelMode == 1 ? 2 : 1;
    return LevelCaption(LevelMode);
}

BoxWrites Pattern::clr()
{
    DotState.fill(Dark);
    return EmptyGridTexts(LevelMode);
}

BoxWrites Pattern::ScanfCommand() const
{
    BoxWrites writes;
    for (int i = 0; i < 8; ++i) {
        std::int16_t column = LevelMode == 1 ? 0 : 255;
        std::int16_t row = LevelMode == 1 ? 255 : 0;
        // In mode 1 with the start wiring, lit cell 27 (row 3, column 3) gives box 11 the code 255
        // - HWeight[4] = 0xEF and box 3 the code 0 + LWeight[4] = 0x10. Codes stay within 0-255 as
        // long as the weights of a row are distinct bits.
        for (int j = 0; j < 8; ++j) {
            if (DotState[8 * i + j] == Lit)
                row = static_cast<std::int16_t>(LevelMode == 1 ? row - HWeight[7 - j] : row + HWeight[7 - j]);
            if (DotState[8 * j + i] == Lit)
                column = static_cast<std::int16_t>(LevelMode == 1 ? column + LWeight[7 - j] : column - LWeight[7 - j]);
        }
        writes.push_back({i, CodeText(column)});
        writes.push_back({8 + i, CodeText(row)});
    }
    return writes;
}

} // namespace talquin
