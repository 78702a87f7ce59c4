// Marks of a run on the script's lines: the line being run while a
// generation goes, and the line a failed run stopped on.
import { RangeSetBuilder, StateEffect, StateField, type EditorState } from "@codemirror/state";
import { Decoration, EditorView, type DecorationSet } from "@codemirror/view";

export interface RunLines {
  running: number; // 1-based, 0 for none
  failed: number;
}

const setRunLines = StateEffect.define<RunLines>();

const runningLine = Decoration.line({ class: "cm-runningLine", attributes: { "data-run": "running" } });
const failedLine = Decoration.line({ class: "cm-failedLine", attributes: { "data-run": "failed" } });

function decorate(state: EditorState, lines: RunLines): DecorationSet {
  const builder = new RangeSetBuilder<Decoration>();
  const marks = [
    { line: lines.failed, decoration: failedLine },
    { line: lines.running, decoration: runningLine },
  ]
    .filter((mark) => mark.line >= 1 && mark.line <= state.doc.lines)
    .sort((first, second) => first.line - second.line);
  for (const mark of marks) {
    const from = state.doc.line(mark.line).from;
    builder.add(from, from, mark.decoration);
  }
  return builder.finish();
}

export const runMarks = StateField.define<DecorationSet>({
  create: () => Decoration.none,
  update(marks, transaction) {
    for (const effect of transaction.effects)
      if (effect.is(setRunLines)) return decorate(transaction.state, effect.value);
    return marks.map(transaction.changes);
  },
  provide: (field) => EditorView.decorations.from(field),
});

export function showRunLines(view: EditorView, lines: RunLines): void {
  view.dispatch({ effects: setRunLines.of(lines) });
}
