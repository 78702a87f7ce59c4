// check() and withScriptLineEnds(): the checker runs on the text the
// interpreter would get, and every offset it gives, its quick fixes' too, is
// turned back into the editor's.

#include <emscripten/bind.h>

#include "EditorText.h"
#include "PageValues.h"
#include "files/LevelFiles.h"
#include "script/QuickFix.h"
#include "script/ScriptChecker.h"

namespace binding {

namespace {

// Both ends are mapped back to the editor's offsets, so applying the fix edits the editor's text
// and not the converted one.
val fixOf(const script::QuickFix& fix, const EditorText& text) {
    val object = val::object();
    object.set("from", text.editorOffset(fix.from));
    object.set("to", text.editorOffset(fix.to));
    object.set("insert", textOf(fix.insert));
    object.set("label", textOf(fix.label));
    return object;
}

val diagnosticOf(const script::Diagnostic& diagnostic, const EditorText& text) {
    const std::size_t from = text.editorOffset(diagnostic.offset);
    // The end is mapped on its own and the length recomputed, since a CR the conversion added has
    // no place in the editor: a span over a, CR, LF in script offsets 0 to 3 maps to editor
    // offsets 0 to 2, length 2.
    const std::size_t to = text.editorOffset(diagnostic.offset + static_cast<std::size_t>(diagnostic.length));
    val object = val::object();
    // Line and column are passed as the checker gives them; only offsets are converted.
    object.set("line", diagnostic.line);
    object.set("column", diagnostic.column);
    object.set("length", to - from);
    object.set("offset", from);
    object.set("severity", val(script::severityName(diagnostic.severity)));
    object.set("command", textOf(diagnostic.command));
    object.set("parameter", diagnostic.parameter);
    object.set("parameterName", textOf(diagnostic.parameterName));
    object.set("message", textOf(diagnostic.message));
    object.set("described", textOf(script::describe(diagnostic)));
    // The fix is found on the script text, because its offsets refer to it; null when there is
    // none.
    object.set("fix", orNull(script::quickFixFor(diagnostic, text.scriptText()),
                             [&](const script::QuickFix& fix) { return fixOf(fix, text); }));
    return object;
}

val check(const std::u16string& scriptText, int players) {
    const std::uint8_t playerChoice = playersOf(players);
    const EditorText text(bytesOfText(scriptText));
    return arrayOf(script::checkScript(text.scriptText(), playerChoice),
                   [&](const script::Diagnostic& diagnostic) { return diagnosticOf(diagnostic, text); });
}

val withScriptLineEnds(const std::u16string& text) { return textOf(files::withScriptLineEnds(bytesOfText(text))); }

}  // namespace

// Registers both functions under the names the page calls them by.
EMSCRIPTEN_BINDINGS(checking) {
    emscripten::function("check", &check);
    emscripten::function("withScriptLineEnds", &withScriptLineEnds);
}

}  // namespace binding
