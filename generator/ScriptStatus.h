#pragma once

// A run's result text and failure flag. Phases set their own conditions here
// ("Insufficient land for SOR! ", ...); the interpreter adds the line report.

#include <string>

struct ScriptStatus {
    std::string text;
    bool failed = false;

    void fail(const char* message) {
        text = message;
        failed = true;
    }
};
