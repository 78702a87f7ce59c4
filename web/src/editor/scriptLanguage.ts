// Highlighting of the script language in the desktop editor's colours: the
// two letters that name a command, the rest of its keyword, numbers,
// RND(a-b) ranges, text values, // comments, and a line whose command is
// unknown. Which commands exist comes from the core's command table.
import {
  HighlightStyle,
  LanguageSupport,
  StreamLanguage,
  syntaxHighlighting,
  type StringStream,
} from "@codemirror/language";
import { tags } from "@lezer/highlight";
import type { CommandHelp } from "../core/CoreApi";

interface LineState {
  part: "start" | "keyword" | "value" | "range" | "text";
  textValue: boolean; // the command takes a text, not numbers
}

function tokenizer(commands: readonly CommandHelp[]) {
  const known = new Map(commands.map((command) => [command.keyword.slice(0, 2), command]));
  return (stream: StringStream, state: LineState): string | null => {
    if (stream.sol()) state.part = "start";
    if (stream.eatSpace()) return null;
    switch (state.part) {
      case "start": {
        if (stream.match("//")) {
          stream.skipToEnd();
          return "comment";
        }
        const letters = stream.match(/^[A-Za-z]{2}/, false) as RegExpMatchArray | null;
        const command = letters ? known.get(letters[0].toUpperCase()) : undefined;
        if (!command) {
          stream.skipToEnd();
          return "invalid";
        }
        stream.pos += 2;
        state.part = "keyword";
        state.textValue = command.parameters.length === 0;
        return "controlKeyword";
      }
      case "keyword":
        state.part = state.textValue ? "text" : "value";
        return stream.match(/^[A-Za-z]+/) ? "keyword" : null;
      case "text":
        if (stream.eat("=")) return "operator";
        stream.skipToEnd();
        return "string";
      case "value":
        if (stream.match(/^RND\s*\(/i)) {
          state.part = "range";
          return "macroName";
        }
        if (stream.match(/^-?\d+(\.\d*)?/)) return "number";
        stream.next();
        return "operator";
      case "range":
        if (stream.match(/^\d+(\.\d*)?/)) return "number";
        if (stream.next() === ")") state.part = "value";
        return "macroName";
    }
  };
}

// The desktop editor's colours.
const desktopColours = HighlightStyle.define([
  { tag: tags.controlKeyword, color: "rgb(0, 0, 160)", fontWeight: "bold" },
  { tag: tags.keyword, color: "rgb(0, 0, 160)" },
  { tag: tags.string, color: "rgb(0, 110, 110)" },
  { tag: tags.macroName, color: "rgb(130, 0, 130)", fontWeight: "bold" },
  { tag: tags.number, color: "rgb(0, 120, 0)" },
  { tag: tags.comment, color: "rgb(120, 120, 120)", fontStyle: "italic" },
  { tag: tags.invalid, color: "rgb(190, 0, 0)", fontWeight: "bold" },
]);

export function scriptLanguage(commands: readonly CommandHelp[]): LanguageSupport {
  const language = StreamLanguage.define<LineState>({
    name: "quenlor-script",
    startState: () => ({ part: "start", textValue: false }),
    token: tokenizer(commands),
    languageData: { commentTokens: { line: "//" } },
  });
  return new LanguageSupport(language, [syntaxHighlighting(desktopColours)]);
}
