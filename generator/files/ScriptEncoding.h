#pragma once

// Whether a script file's bytes are text at all. A run reads any bytes (cut
// at the first 0 byte), so /dev/zero or a file saved as UTF-16 would run as
// an empty script and succeed with an all-sea level; this finds the first
// byte that says the file is not a script, so the checker can report it, a
// run can warn, and an editor can mark it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace files {

struct NotText {
    std::size_t offset = 0;  // of the first byte that is not text, in the file
    int line = 1;            // 1-based, LF, CR LF and CR each ending a line
    int column = 1;          // 1-based, in bytes
    std::string what;        // "a 0 byte", "UTF-16 text"
    std::string meaning;     // what follows from it: "the script is read only up to it"; or empty

    // "a 0 byte at offset 12; the script is read only up to it".
    [[nodiscard]] std::string describe() const;
};

// The first sign, in bytes as a file holds them, that they are not a script's
// text: a UTF-16 or UTF-32 byte order mark or pattern, a 0 byte, or a control
// byte that no text holds. Bytes from 128 up are text in the scripts' 8-bit
// code page, and so are tab, form feed, vertical tab and the DOS end-of-file
// mark.
[[nodiscard]] std::optional<NotText> findNotText(std::string_view bytes);

}  // namespace files
