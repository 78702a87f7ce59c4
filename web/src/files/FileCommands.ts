// The file commands: open a script or a level pair (picker or drop), save the
// script, download the level pair or its picture, and save the pair into a
// folder. Names follow the tools: the header's name comes from the core, the
// level's suggestion is the next LEVLnnnn.DAT.
import type { EditorView } from "@codemirror/view";
import type { CoreApi } from "../core/CoreApi";
import type { LevelOnScreen } from "../level/LevelOnScreen";
import { byId } from "../layout/elements";
import type { Notice } from "../layout/notice";
import { storage } from "../storage/settings";
import type { ScriptDocument } from "../workbench/ScriptDocument";
import { download } from "./download";
import { canSaveToFolder, saveToFolder } from "./folderSave";
import { levelName, numberOfLevelName, pictureNameFor, withLevelExtension } from "./levelNames";
import { openFiles, type Opened } from "./openFiles";
import { scriptBytesOf } from "./scriptBytes";

const PicturePixelsPerCell = 3; // 384 × 384, as the tool's --png

export interface FileSubjects {
  core: CoreApi;
  notice: Notice;
  document: ScriptDocument;
  editor: () => EditorView;
  levelOnScreen: () => LevelOnScreen | null;
  loadScript: (name: string, text: string) => void;
  showOpenedLevel: (level: LevelOnScreen) => void;
}

// What the File System Access API adds for saving one file; absent in many browsers.
type SaveFilePicker = (options: {
  suggestedName: string;
  types: { description: string; accept: Record<string, string[]> }[];
}) => Promise<FileSystemFileHandle>;

export class FileCommands {
  private readonly scriptPicker = byId("scriptPicker", HTMLInputElement);
  private readonly levelPicker = byId("levelPicker", HTMLInputElement);
  private readonly nameDialog = byId("levelNameDialog", HTMLDialogElement);
  private readonly nameBox = byId("levelName", HTMLInputElement);
  private readonly headerName = byId("headerName", HTMLOutputElement);
  private readonly warning = byId("levelNameWarning", HTMLParagraphElement);
  private lastLevelName: string | null = null;

  constructor(private readonly subjects: FileSubjects) {
    for (const picker of [this.scriptPicker, this.levelPicker])
      picker.addEventListener("change", () => {
        const files = [...(picker.files ?? [])];
        picker.value = ""; // the same file chosen again opens again
        if (files.length) void this.open(files);
      });
    this.nameBox.addEventListener("input", () => this.showHeaderName());
    this.nameDialog.addEventListener("close", () => {
      if (this.nameDialog.returnValue === "download") this.downloadPair(withLevelExtension(this.nameBox.value));
    });
  }

  get folderSaving(): boolean {
    return canSaveToFolder();
  }

  chooseScript(): void {
    this.scriptPicker.click();
  }

  chooseLevel(): void {
    this.levelPicker.click();
  }

  async open(files: File[]): Promise<void> {
    let opened: Opened;
    try {
      opened = await openFiles(this.subjects.core, files);
    } catch (error) {
      opened = { kind: "refused", message: `The file could not be read: ${String(error)}` };
    }
    const { notice } = this.subjects;
    switch (opened.kind) {
      case "refused":
        notice.show(opened.message, "problem");
        return;
      case "script":
        if (
          this.subjects.document.hasUnsavedEdits &&
          !window.confirm(`The script has edits that are not saved. Open ${opened.name} instead?`)
        )
          return;
        this.subjects.loadScript(opened.name, opened.text);
        if (opened.cutAtLimit)
          notice.show(
            `${opened.name} is longer than 10000 bytes: only its first 10000 bytes are read, as the generator reads them.`,
          );
        else notice.clear();
        return;
      case "level":
        this.subjects.showOpenedLevel({
          level: opened.level,
          header: opened.header,
          seed: null,
          players: 0,
          script: null,
          openedFrom: opened.name,
          complete: opened.header.length > 0,
        });
        notice.show(
          opened.headerName
            ? `Opened ${opened.name} with ${opened.headerName}.`
            : `Opened ${opened.name} without its header file: Download level gives the level file alone.`,
        );
        return;
    }
  }

  async saveScript(): Promise<void> {
    const { core, document, editor, notice } = this.subjects;
    const text = editor().state.doc.toString();
    const bytes = scriptBytesOf(core, text);
    const picker = (window as unknown as { showSaveFilePicker?: SaveFilePicker }).showSaveFilePicker;
    if (picker) {
      try {
        const handle = await picker({
          suggestedName: document.fileName,
          types: [{ description: "Random Map Scripts (*.TXT)", accept: { "text/plain": [".txt", ".TXT"] } }],
        });
        const writable = await handle.createWritable();
        await writable.write(bytes as Uint8Array<ArrayBuffer>);
        await writable.close();
        document.saved(handle.name, text);
        notice.show(`Saved ${handle.name}.`);
      } catch (error) {
        if ((error as DOMException).name !== "AbortError")
          notice.show(`The script could not be saved: ${String(error)}`, "problem");
      }
      return;
    }
    download(document.fileName, bytes, "text/plain");
    document.saved(document.fileName, text);
    notice.show(`${document.fileName} is in your downloads.`);
  }

  private suggestedLevelName(): string {
    const opened = this.subjects.levelOnScreen()?.openedFrom;
    return opened ?? levelName(storage.settings().nextLevelNumber);
  }

  downloadLevel(): void {
    const shown = this.subjects.levelOnScreen();
    if (!shown)
      return this.subjects.notice.show("There is no level yet: Generate one, or Open a level file.", "problem");
    const warning = !shown.header.length
      ? "The level on screen was opened without its header file: only the level file is downloaded."
      : shown.complete
        ? ""
        : "The level on screen is from a run that did not finish: its header is all zero.";
    this.warning.textContent = warning;
    this.warning.hidden = !warning;
    this.nameBox.value = this.suggestedLevelName();
    this.showHeaderName();
    this.nameDialog.showModal();
    this.nameBox.select();
  }

  private showHeaderName(): void {
    this.headerName.textContent = this.subjects.core.headerNameFor(
      withLevelExtension(this.nameBox.value || "LEVL0001.DAT"),
    );
  }

  private downloadPair(name: string): void {
    const shown = this.subjects.levelOnScreen();
    if (!shown || !name) return;
    download(name, shown.level);
    const header = this.subjects.core.headerNameFor(name);
    if (shown.header.length) download(header, shown.header);
    this.lastLevelName = name;
    const number = numberOfLevelName(name);
    if (number !== null) storage.updateSettings({ nextLevelNumber: number + 1 });
    this.subjects.notice.show(
      shown.header.length ? `${name} and ${header} are in your downloads.` : `${name} is in your downloads.`,
    );
  }

  downloadPicture(): void {
    const shown = this.subjects.levelOnScreen();
    if (!shown)
      return this.subjects.notice.show("There is no level yet: Generate one, or Open a level file.", "problem");
    const size = 128 * PicturePixelsPerCell;
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = size;
    const pixels = this.subjects.core.picture(shown.level, PicturePixelsPerCell);
    canvas.getContext("2d")!.putImageData(new ImageData(new Uint8ClampedArray(pixels), size, size), 0, 0);
    const name = pictureNameFor(shown.openedFrom ?? this.lastLevelName ?? this.suggestedLevelName());
    canvas.toBlob((blob) => {
      if (blob) download(name, blob);
      this.subjects.notice.show(`${name} is in your downloads.`);
    }, "image/png");
  }

  async saveToFolder(chooseAgain = false): Promise<void> {
    const shown = this.subjects.levelOnScreen();
    const { notice, core } = this.subjects;
    if (!shown) return notice.show("There is no level yet: Generate one, or Open a level file.", "problem");
    if (
      !shown.complete &&
      !window.confirm("The level on screen is from a run that did not finish, or has no header file. Save it anyway?")
    )
      return;
    try {
      const saved = await saveToFolder(shown.level, shown.header, (name) => core.headerNameFor(name), chooseAgain);
      if (!saved) return;
      this.lastLevelName = saved.levelName;
      notice.show(
        `Saved ${saved.levelName}${shown.header.length ? ` and ${saved.headerName}` : ""} in ${saved.folder}.`,
      );
    } catch (error) {
      notice.show(`Error Saving! ${String(error)}`, "problem");
    }
  }
}
