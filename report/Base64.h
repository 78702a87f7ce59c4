#pragma once

#include <string>

namespace report {

// Standard Base64 with padding, for pictures embedded in a page as data: URIs.
std::string base64(const std::string& bytes);

}  // namespace report
