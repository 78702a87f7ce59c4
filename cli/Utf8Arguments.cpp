/*
 * Builds the argument list as UTF-8 strings with an argv-style array of pointers to them. On
 * Windows it converts each argument of the wide command line, falling back to main's own arguments
 * when that gives none.
 */
#include "Utf8Arguments.h"

#ifdef _WIN32
// shellapi.h needs windows.h first
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#endif

namespace cli {

namespace {

#ifdef _WIN32
std::string utf8Of(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    return text;
}
#endif

}  // namespace

Utf8Arguments::Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    int wideCount = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wideCount)) {
        for (int k = 0; k < wideCount; ++k) strings_.push_back(utf8Of(wide[k]));
        LocalFree(wide);
    }
    if (strings_.empty())
#endif
        strings_.assign(argv, argv + argc);
    // The pointers are taken only after strings_ has stopped growing, so no reallocation can move
    // the text they point into.
    for (std::string& argument : strings_) pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
}

}  // namespace cli
