#pragma once

#include "pintexts.h"

#include <cstdint>

namespace talquin {

// "0x", two upper-case hex digits and a comma: 10 gives "0x0A,".
Text CodeText(std::int16_t value);

} // namespace talquin
