// The checker's findings as a list beside the editor: a click (or Enter) on
// one puts the cursor on the value it is about.
import type { EditorView } from "@codemirror/view";
import type { Diagnostic } from "../core/CoreApi";

export class ProblemsList {
  constructor(
    private readonly list: HTMLElement,
    private readonly counter: HTMLElement,
    private readonly editor: () => EditorView,
  ) {}

  show(findings: readonly Diagnostic[]): void {
    this.counter.textContent = findings.length ? ` (${findings.length})` : "";
    if (findings.length === 0) {
      const empty = document.createElement("li");
      empty.className = "empty";
      empty.textContent = "The checker finds nothing to point out in this script.";
      this.list.replaceChildren(empty);
      return;
    }
    this.list.replaceChildren(...findings.map((finding) => this.item(finding)));
  }

  private item(finding: Diagnostic): HTMLElement {
    const item = document.createElement("li");
    const button = item.appendChild(document.createElement("button"));
    button.type = "button";
    button.className = `finding ${finding.severity}`;
    button.dataset.line = String(finding.line);
    button.dataset.column = String(finding.column);
    button.title = "Put the cursor on this value";
    const where = button.appendChild(document.createElement("span"));
    where.className = "where";
    where.textContent = `${finding.severity} · line ${finding.line}, column ${finding.column}`;
    const what = button.appendChild(document.createElement("span"));
    what.className = "what";
    what.textContent = finding.described || finding.message;
    button.addEventListener("click", () => {
      const view = this.editor();
      const at = Math.min(finding.offset, view.state.doc.length);
      view.dispatch({
        selection: { anchor: at, head: Math.min(at + finding.length, view.state.doc.length) },
        scrollIntoView: true,
      });
      view.focus();
    });
    return item;
  }
}
