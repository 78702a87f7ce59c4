#pragma once

// The editor's text (LF or CR LF line ends) as the interpreter reads it, and
// the way back from an offset in it to the editor's offset.

#include <cstddef>
#include <string>
#include <vector>

namespace binding {

class EditorText {
public:
    // `editorBytes` as bytesOfText gives them.
    explicit EditorText(const std::string& editorBytes);

    // With CR LF line ends, as files::withScriptLineEnds makes them.
    const std::string& scriptText() const { return scriptText_; }
    // The editor's offset of an offset in scriptText() (its end included).
    std::size_t editorOffset(std::size_t scriptOffset) const;

private:
    std::string scriptText_;
    std::vector<std::size_t> editorOffsets_;
};

}  // namespace binding
