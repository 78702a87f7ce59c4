// The core's checker as CodeMirror lint: each finding marks the value it is
// about, tells its message on hover, and offers the checker's quick fix as an
// action. The same findings feed the problems list.
import { forEachDiagnostic, linter, type Action, type Diagnostic as EditorDiagnostic } from "@codemirror/lint";
import type { EditorView } from "@codemirror/view";
import type { CoreApi, Diagnostic, Players, Severity } from "../core/CoreApi";

const editorSeverity: Record<Severity, EditorDiagnostic["severity"]> = {
  error: "error",
  warning: "warning",
  note: "info",
};

function quickFix(fix: NonNullable<Diagnostic["fix"]>): Action {
  return {
    name: fix.label,
    apply(view) {
      view.dispatch({ changes: { from: fix.from, to: fix.to, insert: fix.insert }, userEvent: "input.fix" });
    },
  };
}

function toEditor(finding: Diagnostic, documentLength: number): EditorDiagnostic {
  const from = Math.min(finding.offset, documentLength);
  return {
    from,
    to: Math.min(from + finding.length, documentLength),
    severity: editorSeverity[finding.severity],
    message: finding.message,
    source: finding.command
      ? `${finding.command}${finding.parameterName ? ` ${finding.parameterName}` : ""}`
      : undefined,
    actions: finding.fix ? [quickFix(finding.fix)] : [],
  };
}

export interface CheckerOptions {
  core: CoreApi;
  players: () => Players;
  onFindings: (findings: Diagnostic[]) => void;
}

export function checkerLint({ core, players, onFindings }: CheckerOptions) {
  return linter(
    (view) => {
      const text = view.state.doc.toString();
      const findings = core.check(text, players());
      onFindings(findings);
      return findings.map((finding) => toEditor(finding, text.length));
    },
    { delay: 150 },
  );
}

// Ctrl+. applies the quick fix of the finding under the cursor, as in code editors.
export function applyQuickFix(view: EditorView): boolean {
  const head = view.state.selection.main.head;
  let applied = false;
  forEachDiagnostic(view.state, (diagnostic, from, to) => {
    if (applied || head < from || head > to || !diagnostic.actions?.length) return;
    diagnostic.actions[0].apply(view, from, to);
    applied = true;
  });
  return applied;
}
