// The script as a document: its name, whether it has edits that no file
// holds, and its copy in the browser's storage, so a reload keeps it. Leaving
// the page with such edits asks first.
import { storage } from "../storage/settings";

const UntitledScript = "script.txt";

// Where a script that came whole came from: a file of that name, the built-in example, or a share link.
export type ScriptSource = { fileName: string } | "example" | "link";

export class ScriptDocument {
  private name: string | null;
  private fromLink: boolean;
  private savedText: string | null;
  private unsaved = false;

  constructor(
    private readonly nameLabel: HTMLElement,
    private readonly unsavedMark: HTMLElement,
    currentText: string,
  ) {
    this.name = storage.scriptName();
    this.fromLink = storage.scriptFromLink();
    this.savedText = storage.savedScript();
    this.edited(currentText);
    window.addEventListener("beforeunload", (event) => {
      if (!this.unsaved) return;
      event.preventDefault();
      event.returnValue = ""; // older browsers ask only when this is set
    });
  }

  get fileName(): string {
    return this.name ?? UntitledScript;
  }

  get hasUnsavedEdits(): boolean {
    return this.unsaved;
  }

  edited(text: string): void {
    storage.setScript(text);
    this.unsaved = this.savedText !== null && text !== this.savedText;
    this.show();
  }

  // A text that came whole from somewhere that keeps it, so nothing is lost by leaving it.
  loaded(source: ScriptSource, text: string): void {
    this.name = typeof source === "object" ? source.fileName : null;
    this.fromLink = source === "link";
    this.savedText = text;
    storage.setScriptName(this.name);
    storage.setScriptFromLink(this.fromLink);
    storage.setSavedScript(text);
    this.edited(text);
  }

  saved(fileName: string, text: string): void {
    this.loaded({ fileName }, text);
  }

  private show(): void {
    this.nameLabel.textContent = this.name
      ? `Script - '${this.name}'`
      : this.fromLink
        ? "Script - from a link"
        : "Script - the built-in example";
    this.unsavedMark.hidden = !this.unsaved;
    document.title = `${this.unsaved ? "● " : ""}${this.name ?? "Random Map Generator"}${this.name ? " - Random Map Generator" : ""}`;
  }
}
