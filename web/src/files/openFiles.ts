// What a designer opens, by the picker or by dropping files anywhere on the
// page: a script, or a level file with or without its header file. A file
// that is taken for a level is one named .DAT or of exactly a level's size;
// a .hdr file is a header; anything else is a script. Reads are bounded: a
// level or header is read one byte past its size, so a longer file is told.
// What cannot be opened is said in one sentence and changes nothing.
import type { CoreApi } from "../core/CoreApi";
import { ScriptByteLimit, scriptTextOf } from "./scriptBytes";

const LevelBytes = 192137;
const HeaderBytes = 616;

export type Opened =
  | { kind: "script"; name: string; text: string; cutAtLimit: boolean }
  | { kind: "level"; name: string; level: Uint8Array; header: Uint8Array; headerName: string | null }
  | { kind: "refused"; message: string };

const extensionOf = (name: string) => /\.([^.]*)$/.exec(name)?.[1].toLowerCase() ?? "";

async function head(file: File, bytes: number): Promise<Uint8Array> {
  return new Uint8Array(await file.slice(0, bytes).arrayBuffer());
}

function isLevel(file: File): boolean {
  return extensionOf(file.name) === "dat" || file.size === LevelBytes;
}

export async function openFiles(core: CoreApi, files: readonly File[]): Promise<Opened> {
  if (files.length === 0) return { kind: "refused", message: "No file was given." };
  const levels = files.filter(isLevel);
  const headers = files.filter((file) => !isLevel(file) && extensionOf(file.name) === "hdr");
  const scripts = files.filter((file) => !isLevel(file) && extensionOf(file.name) !== "hdr");

  if (levels.length > 1 || scripts.length > 1 || (levels.length && scripts.length))
    return { kind: "refused", message: "Open one script, or one level file with its header file, at a time." };

  if (scripts.length) {
    const script = scripts[0];
    const read = scriptTextOf(await head(script, ScriptByteLimit + 1));
    return { kind: "script", name: script.name, text: read.text, cutAtLimit: read.cutAtLimit };
  }

  if (levels.length === 0)
    return {
      kind: "refused",
      message: `${headers[0].name} is a header file: open the level file it belongs to, with it or alone.`,
    };
  const levelFile = levels[0];
  const expectedHeader = core.headerNameFor(levelFile.name).toLowerCase();
  const headerFile =
    headers.find((file) => file.name.toLowerCase() === expectedHeader) ??
    (headers.length === 1 ? headers[0] : undefined);
  const level = await head(levelFile, LevelBytes + 1);
  const header = headerFile ? await head(headerFile, HeaderBytes + 1) : new Uint8Array(0);
  const check = core.checkLevelPair(level, header);
  if (!check.ok) {
    const names = headerFile ? `${levelFile.name} and ${headerFile.name}` : levelFile.name;
    return { kind: "refused", message: `${names} cannot be opened: ${check.message}` };
  }
  return { kind: "level", name: levelFile.name, level, header, headerName: headerFile?.name ?? null };
}
