// The script as a document: its name, whether it has edits that no file
// holds, and its copy in the browser's storage, so a reload keeps it. Leaving
// the page with such edits asks first.
import { storage } from "../storage/settings";

export const UntitledScript = "script.txt";

export class ScriptDocument {
  private name: string | null;
  private savedText: string | null;
  private unsaved = false;

  constructor(
    private readonly nameLabel: HTMLElement,
    private readonly unsavedMark: HTMLElement,
    currentText: string,
  ) {
    this.name = storage.scriptName();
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

  // A text that came whole from somewhere that keeps it: a file, a link, the built-in example.
  loaded(name: string | null, text: string): void {
    this.name = name;
    this.savedText = text;
    storage.setScriptName(name);
    storage.setSavedScript(text);
    this.edited(text);
  }

  saved(name: string, text: string): void {
    this.loaded(name, text);
  }

  private show(): void {
    this.nameLabel.textContent = this.name ? `Script - '${this.name}'` : "Script - the built-in example";
    this.unsavedMark.hidden = !this.unsaved;
    document.title = `${this.unsaved ? "● " : ""}${this.name ?? "Random Map Generator"}${this.name ? " - Random Map Generator" : ""}`;
  }
}
