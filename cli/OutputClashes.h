#pragma once

// The files a command line would write, checked against the files it reads
// and against each other before anything is read or written.

#include <string>

#include "Options.h"

namespace cli {

// Empty, or the message for the first output that names an input or another output.
[[nodiscard]] std::string outputClash(const Options& options);

}  // namespace cli
