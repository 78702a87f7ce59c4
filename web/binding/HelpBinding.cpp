// version(), defaultScript(), commandHelp() and the rectangle of a line: what
// the editor needs to show, complete and outline scripts.

#include <emscripten/bind.h>

#include "DefaultScript.h"
#include "PageValues.h"
#include "script/CommandHelp.h"
#include "script/LineRectangle.h"
#include "script/LineRectangleSpan.h"

namespace binding {

namespace {

// The version text comes from the QUENLOR_RMG_VERSION macro, which has to be defined when this
// file is compiled.
val version() { return val(QUENLOR_RMG_VERSION); }

// This is registered under the page name defaultScript. The C++ name differs so that it does not
// clash with the library's defaultScript(), which it calls.
val defaultScriptText() { return textOf(defaultScript()); }

// Builds one {keyword, parameters, summary, usage} object per command, and each parameter becomes
// {name, low, high} taken from its range. Keyword, name and summary are wrapped in std::string to
// match textOf's parameter, while usage is passed as it is.
val commandHelp() {
    return arrayOf(script::commandHelp(), [](const script::CommandHelp& command) {
        val help = val::object();
        help.set("keyword", textOf(std::string(command.keyword)));
        help.set("parameters", arrayOf(command.parameters, [](const script::Parameter& parameter) {
                     val described = val::object();
                     described.set("name", textOf(std::string(parameter.name)));
                     described.set("low", parameter.range.low);
                     described.set("high", parameter.range.high);
                     return described;
                 }));
        help.set("summary", textOf(std::string(command.summary)));
        help.set("usage", textOf(command.usage));
        return help;
    });
}

// The line is turned into bytes with bytesOfText so the library reads the same offsets the editor
// sees. The result is null when the library finds no rectangle on the line.
val rectangleOfLine(const std::u16string& line) {
    return orNull(script::rectangleOfLine(bytesOfText(line)), [](const script::CellRectangle& cells) {
        val rectangle = val::object();
        rectangle.set("xMin", cells.xMin);
        rectangle.set("yMin", cells.yMin);
        rectangle.set("xMax", cells.xMax);
        rectangle.set("yMax", cells.yMax);
        return rectangle;
    });
}

// from and to are byte offsets into the line. They equal the editor's UTF-16 offsets because
// bytesOfText maps each unit to exactly one byte. The result is null when there is no span.
val rectangleSpanOfLine(const std::u16string& line) {
    return orNull(script::rectangleSpanOfLine(bytesOfText(line)), [](const script::TextSpan& span) {
        val where = val::object();
        where.set("from", span.from);
        where.set("to", span.to);
        return where;
    });
}

}  // namespace

EMSCRIPTEN_BINDINGS(help) {
    emscripten::function("version", &version);
    emscripten::function("defaultScript", &defaultScriptText);
    emscripten::function("commandHelp", &commandHelp);
    emscripten::function("rectangleOfLine", &rectangleOfLine);
    emscripten::function("rectangleSpanOfLine", &rectangleSpanOfLine);
}

}  // namespace binding
