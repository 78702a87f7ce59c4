// A rectangle picked on the map goes into the script: it replaces the
// rectangle of the line under the cursor (where the core says that line's
// rectangle values are), or is typed at the cursor on a line without one.
// Either way it is one edit, undone by one undo.
import { isolateHistory } from "@codemirror/commands";
import type { EditorView } from "@codemirror/view";
import type { CellRectangle, CoreApi } from "../core/CoreApi";

export function rectangleText(cells: CellRectangle): string {
  return `${cells.xMin},${cells.yMin},${cells.xMax},${cells.yMax}`;
}

export function writeRectangle(view: EditorView, core: CoreApi, cells: CellRectangle): void {
  const insert = rectangleText(cells);
  const selection = view.state.selection.main;
  const line = view.state.doc.lineAt(selection.head);
  const span = core.rectangleSpanOfLine(line.text);
  const change = span
    ? { from: line.from + span.from, to: line.from + span.to, insert }
    : { from: selection.from, to: selection.to, insert };
  view.dispatch({
    changes: change,
    selection: { anchor: change.from, head: change.from + insert.length },
    userEvent: "input.pick",
    annotations: isolateHistory.of("full"),
    scrollIntoView: true,
  });
}
