#pragma once

// The names the whole-file writer gives its temporaries: ".rmg-<process id>-
// <six letters>". Short, so that a target with the longest name the folder
// allows still saves, and carrying the id of the writing process, so that a
// later save can tell which ones a killed process left behind and must not
// touch the ones still being written.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace files {

constexpr std::string_view TemporaryPrefix = ".rmg-";

// How many fresh names a save tries before it gives up on a crowded folder.
constexpr int NameAttempts = 100;

[[nodiscard]] std::string temporaryName(std::uint64_t processId);

// The id of the process that made the temporary `name`, or nothing when the
// name is not one of ours.
[[nodiscard]] std::optional<std::uint64_t> writerOf(std::string_view name);

}  // namespace files
