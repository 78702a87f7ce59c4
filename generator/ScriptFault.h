#pragma once

#include <stdexcept>
#include <string>

// The one run-time fault of a script run. Thrown by the checked helpers and
// caught only by the interpreter's handler, which turns it into a line report.
class ScriptFault : public std::runtime_error {
public:
    enum class Kind { Conversion, Overflow, InvalidArgument, IndexOutOfRange };

    ScriptFault(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}

    Kind kind() const { return kind_; }

private:
    Kind kind_;
};
