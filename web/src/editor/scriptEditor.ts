// The script editor: CodeMirror with line numbers, undo and redo, find and
// go to line, the script language, the core's checker and the command help.
// Tab is left to the browser, so Tab moves on to the next control.
import { closeBrackets } from "@codemirror/autocomplete";
import { defaultKeymap, history, historyKeymap } from "@codemirror/commands";
import { lintKeymap } from "@codemirror/lint";
import { highlightSelectionMatches, search, searchKeymap } from "@codemirror/search";
import { EditorState, type Extension } from "@codemirror/state";
import {
  drawSelection,
  EditorView,
  highlightActiveLine,
  highlightActiveLineGutter,
  highlightSpecialChars,
  keymap,
  lineNumbers,
  tooltips,
} from "@codemirror/view";
import type { CoreApi, Diagnostic, Players } from "../core/CoreApi";
import { applyQuickFix, checkerLint } from "./checkerLint";
import { commandHelp } from "./commandHelp";
import { runMarks } from "./runMarks";
import { scriptLanguage } from "./scriptLanguage";

export interface ScriptEditorOptions {
  parent: HTMLElement;
  text: string;
  core: CoreApi;
  players: () => Players;
  onFindings: (findings: Diagnostic[]) => void;
  onEdit: () => void; // the text changed, by the designer or a command, not by a load
  onCursorLine: (lineText: string) => void;
}

export class ScriptEditor {
  readonly view: EditorView;
  private readonly extensions: Extension[];

  constructor(options: ScriptEditorOptions) {
    const commands = options.core.commandHelp();
    this.extensions = [
      lineNumbers(),
      highlightActiveLineGutter(),
      highlightActiveLine(),
      highlightSpecialChars(),
      history(),
      drawSelection(),
      closeBrackets(),
      search({ top: true }),
      highlightSelectionMatches(),
      scriptLanguage(commands),
      checkerLint(options),
      commandHelp(commands),
      runMarks,
      // In the page's body, so the panels around the editor never clip a tooltip.
      tooltips({ parent: document.body }),
      keymap.of([
        { key: "Mod-.", run: applyQuickFix },
        ...defaultKeymap,
        ...historyKeymap,
        ...searchKeymap,
        ...lintKeymap,
      ]),
      EditorView.contentAttributes.of({ "aria-label": "Script", spellcheck: "false" }),
      EditorView.updateListener.of((update) => {
        if (update.docChanged) options.onEdit();
        if (update.docChanged || update.selectionSet)
          options.onCursorLine(update.state.doc.lineAt(update.state.selection.main.head).text);
      }),
    ];
    this.view = new EditorView({ parent: options.parent, state: this.stateWith(options.text) });
  }

  text(): string {
    return this.view.state.doc.toString();
  }

  // Replaces the whole text, as opening a file does: not an edit, and no undo back into the old file.
  load(text: string): void {
    this.view.setState(this.stateWith(text));
  }

  private stateWith(text: string): EditorState {
    return EditorState.create({ doc: text, extensions: this.extensions });
  }
}
