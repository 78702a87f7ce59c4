// A command row must say how the checker checks its lines. Compiled three
// times: with ROW_WITH_CHECKS it compiles; with ROW_WITH_EMPTY_CHECK, or with
// neither, it must not.

#include <string>

#include "script/CommandTable.h"

namespace {

void runZap(script::LineContext&, const std::string&) {}
void checkZap(script::check::LineCheck&, script::check::RunState&) {}

}  // namespace

constexpr script::Command zap {
    .letters = "ZA", .keyword = "ZAP", .summary = "a command only this file knows", .valueColumn = 5,
    .valueKind = script::ValueKind::Text, .run = runZap,
#if defined(ROW_WITH_CHECKS)
    .checks = {checkZap, script::LaterLine::Keeps},
#elif defined(ROW_WITH_EMPTY_CHECK)
    .checks = {nullptr, script::LaterLine::Keeps},
#endif
};
