#pragma once

// How much script a run reads: beyond these a run stops at "Error on Line 201 - ".

#include <cstddef>

namespace script {

constexpr int MaxLines = 200;
constexpr std::size_t MaxCharacters = 32767;

}  // namespace script
