#pragma once

// The command line as UTF-8, the way the file functions take names. Windows
// hands main() its arguments in the active code page, which cannot hold every
// file name, so there they are read again from the wide command line;
// elsewhere the arguments are used as they are.

#include <string>
#include <vector>

namespace cli {

class Utf8Arguments {
public:
    Utf8Arguments(int argc, char** argv);

    int count() const { return static_cast<int>(strings_.size()); }
    char** values() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;  // into strings_, ending in a null pointer as argv does
};

}  // namespace cli
