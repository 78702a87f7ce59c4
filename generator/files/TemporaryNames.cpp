/*
 * Builds and parses the names of the writer's temporaries. temporaryName joins the prefix, the
 * decimal process id, a dash and six random letters or digits. writerOf reads the id back and
 * refuses any name that does not have exactly that shape. Each thread keeps its own random engine,
 * seeded once.
 */
#include "files/TemporaryNames.h"

#include <cstddef>
#include <random>

namespace files {

namespace {

constexpr std::size_t SuffixLength = 6;

std::string randomSuffix() {
    static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    std::string suffix(SuffixLength, ' ');
    for (char& letter : suffix) letter = Letters[pick(engine)];
    return suffix;
}

}  // namespace

std::string temporaryName(std::uint64_t processId) {
    return std::string(TemporaryPrefix) + std::to_string(processId) + "-" + randomSuffix();
}

std::optional<std::uint64_t> writerOf(std::string_view name) {
    if (!name.starts_with(TemporaryPrefix)) return std::nullopt;
    name.remove_prefix(TemporaryPrefix.size());
    const std::size_t dash = name.find('-');
    // The id must be 1 to 10 characters, which always fits in 64 bits, and exactly six characters
    // must follow the dash: ".rmg-4321-aB3xYz" gives 4321, ".rmg--aB3xYz" gives nothing.
    if (dash == 0 || dash == std::string_view::npos || dash > 10 || name.size() - dash - 1 != SuffixLength)
        return std::nullopt;
    std::uint64_t id = 0;
    for (const char digit : name.substr(0, dash)) {
        if (digit < '0' || digit > '9') return std::nullopt;
        id = id * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return id;
}

}  // namespace files
