#pragma once

#include "pintexts.h"

#include <array>

namespace talquin {

// The two C tables built from the 16 code boxes as they stand: boxes 0-7
// (columns) make TableL, boxes 8-15 (rows) make TableH. Box texts are
// copied unchanged, whatever they hold.
Text ArrayText(const std::array<Text, 16> &codeBoxes);

} // namespace talquin
