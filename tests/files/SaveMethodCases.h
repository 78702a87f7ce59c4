#pragma once

// Every way the writer can work: what it uses on Linux, and the fallbacks a
// file system without unnamed files, exchanging renames or hard links takes.

#include "CaseName.h"
#include "files/WholeFileWriter.h"

struct SaveMethodCase {
    const char* name;
    files::SaveMethods methods;
    bool keepsInode;  // the old file comes back as itself, not as a copy
};

inline const SaveMethodCase AllSaveMethods[] = {
    {"Default", {}, true},
    {"NamedTemporaries", {.unnamedTemporaries = false}, true},
    {"HardLinkBackups", {.exchangeRenames = false}, true},
    {"CopyBackups", {.unnamedTemporaries = false, .exchangeRenames = false, .hardLinks = false}, false},
};
