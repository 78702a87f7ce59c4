#pragma once

// Text-to-number conversions of the script language. A number is a signed
// decimal with an optional fraction ("12", "-3", "+2.5", ".5", "7."); whole
// numbers round halves to the even neighbour. Anything else is a conversion
// fault, a value outside the target range an overflow fault.

#include <cstdint>
#include <string_view>

namespace script {

std::int16_t textToInt16(std::string_view text);
std::int32_t textToInt32(std::string_view text);
float textToSingle(std::string_view text);

}  // namespace script
