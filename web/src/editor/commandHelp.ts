// Help from the core's command table while typing: completion of command
// keywords, a hint naming the value the cursor is in, and the same on hover.
// The value's position is found the way a designer counts it: commas after
// the '='.
import { autocompletion, type CompletionContext, type CompletionResult } from "@codemirror/autocomplete";
import { StateEffect, StateField, type EditorState } from "@codemirror/state";
import { EditorView, hoverTooltip, showTooltip, type Tooltip } from "@codemirror/view";
import type { CommandHelp } from "../core/CoreApi";

interface ValueAt {
  command: CommandHelp;
  index: number; // 0-based position in the parameter list
}

function commandOfLine(lineText: string, commands: ReadonlyMap<string, CommandHelp>): CommandHelp | undefined {
  const letters = lineText.replace(/ /g, "").slice(0, 2).toUpperCase();
  return lineText.trimStart().startsWith("//") ? undefined : commands.get(letters);
}

function valueAt(state: EditorState, position: number, commands: ReadonlyMap<string, CommandHelp>): ValueAt | null {
  const line = state.doc.lineAt(position);
  const command = commandOfLine(line.text, commands);
  if (!command || command.parameters.length === 0) return null;
  const equals = line.text.indexOf("=");
  const column = position - line.from;
  if (equals < 0 || column <= equals) return null;
  const index = line.text.slice(equals + 1, column).split(",").length - 1;
  return { command, index };
}

function parameterLine(command: CommandHelp, index: number): HTMLElement {
  const element = document.createElement("div");
  element.className = "cm-parameterHint";
  const signature = element.appendChild(document.createElement("div"));
  signature.append(`${command.keyword}=`);
  command.parameters.forEach((parameter, position) => {
    if (position > 0) signature.append(",");
    const name = signature.appendChild(document.createElement(position === index ? "strong" : "span"));
    name.textContent = parameter.name;
  });
  const about = element.appendChild(document.createElement("div"));
  const parameter = command.parameters[index];
  about.textContent = parameter
    ? `${parameter.name}: ${parameter.low} to ${parameter.high}`
    : `${command.keyword} reads ${command.parameters.length} values; this one is ignored`;
  return element;
}

function keywordCompletion(commands: readonly CommandHelp[]) {
  const options = commands.map((command) => ({
    label: `${command.keyword}=`,
    displayLabel: command.keyword,
    detail: command.parameters.map((parameter) => parameter.name).join(","),
    info: command.summary,
    type: "keyword",
  }));
  return (context: CompletionContext): CompletionResult | null => {
    const line = context.state.doc.lineAt(context.pos);
    const before = line.text.slice(0, context.pos - line.from);
    const word = /^\s*([A-Za-z]*)$/.exec(before);
    if (!word || (word[1] === "" && !context.explicit)) return null;
    return { from: context.pos - word[1].length, options, validFor: /^[A-Za-z]*$/ };
  };
}

// The hint belongs to the cursor of an editor being typed in: it goes when the editor loses focus.
const dropHint = StateEffect.define<null>();

export function commandHelp(commands: readonly CommandHelp[]) {
  const byLetters = new Map(commands.map((command) => [command.keyword.slice(0, 2), command]));

  const hintAtCursor = StateField.define<readonly Tooltip[]>({
    create: () => [],
    update(hints, transaction) {
      if (transaction.effects.some((effect) => effect.is(dropHint))) return [];
      if (!transaction.docChanged && !transaction.selection) return hints;
      // Only while the designer types or moves the cursor, not after a file is opened or a fix applied.
      const byDesigner = ["input.type", "delete", "select"].some((event) => transaction.isUserEvent(event));
      if (!byDesigner) return [];
      const selection = transaction.state.selection.main;
      const value = selection.empty ? valueAt(transaction.state, selection.head, byLetters) : null;
      if (!value) return [];
      return [
        {
          pos: selection.head,
          above: true,
          strictSide: false,
          create: () => ({ dom: parameterLine(value.command, value.index) }),
        },
      ];
    },
    provide: (field) => showTooltip.computeN([field], (state) => state.field(field)),
  });

  const hintOnHover = hoverTooltip((view, position) => {
    const value = valueAt(view.state, position, byLetters);
    return value ? { pos: position, create: () => ({ dom: parameterLine(value.command, value.index) }) } : null;
  });

  const dropHintOnBlur = EditorView.domEventHandlers({
    blur: (_event, view) => {
      if (view.state.field(hintAtCursor).length) view.dispatch({ effects: dropHint.of(null) });
    },
  });

  return [
    autocompletion({ override: [keywordCompletion(commands)], icons: false }),
    hintAtCursor,
    hintOnHover,
    dropHintOnBlur,
  ];
}
