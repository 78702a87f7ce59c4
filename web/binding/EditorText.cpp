// The line-end rule stays the library's: the script text is its conversion,
// and the offsets come from walking both texts side by side, a character the
// conversion added taking the offset of the editor's character after it.

#include "EditorText.h"

#include <algorithm>

#include "files/LevelFiles.h"

namespace binding {

EditorText::EditorText(const std::string& editorBytes) : scriptText_(files::withScriptLineEnds(editorBytes)) {
    editorOffsets_.reserve(scriptText_.size() + 1);
    std::size_t editor = 0;
    for (const char c : scriptText_) {
        editorOffsets_.push_back(editor);
        if (editor < editorBytes.size() && editorBytes[editor] == c) ++editor;
    }
    editorOffsets_.push_back(editor);
}

std::size_t EditorText::editorOffset(std::size_t scriptOffset) const {
    return editorOffsets_[std::min(scriptOffset, editorOffsets_.size() - 1)];
}

}  // namespace binding
