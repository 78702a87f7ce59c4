// Save to folder: where the browser lets a page write into a folder the
// designer picks (the File System Access API), the level pair is written
// straight into it, under the next free LEVLnnnn name there. The folder is
// remembered (in IndexedDB, the only place a folder handle can be kept), so
// the next save goes to the same folder after one permission prompt.
import { nextFreeLevelName } from "./levelNames";

// The parts of the API the page uses; not every browser, nor TypeScript's DOM types, has them.
interface PermissionAware {
  queryPermission(options: { mode: "readwrite" }): Promise<PermissionState>;
  requestPermission(options: { mode: "readwrite" }): Promise<PermissionState>;
}
type FolderHandle = FileSystemDirectoryHandle & PermissionAware & { keys(): AsyncIterable<string> };
type FolderPicker = (options: { id: string; mode: "readwrite"; startIn?: FolderHandle }) => Promise<FolderHandle>;

const DatabaseName = "quenlor-rmg";
const StoreName = "folders";
const LevelsKey = "levels";

export function canSaveToFolder(): boolean {
  return typeof (window as unknown as { showDirectoryPicker?: unknown }).showDirectoryPicker === "function";
}

function database(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DatabaseName, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(StoreName);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function rememberedFolder(): Promise<FolderHandle | null> {
  try {
    const store = (await database()).transaction(StoreName).objectStore(StoreName);
    return await new Promise((resolve) => {
      const request = store.get(LevelsKey);
      request.onsuccess = () => resolve((request.result as FolderHandle | undefined) ?? null);
      request.onerror = () => resolve(null);
    });
  } catch {
    return null;
  }
}

async function rememberFolder(folder: FolderHandle): Promise<void> {
  try {
    (await database()).transaction(StoreName, "readwrite").objectStore(StoreName).put(folder, LevelsKey);
  } catch {
    // Not remembered: the next save asks for the folder again.
  }
}

async function writeFile(folder: FolderHandle, name: string, bytes: Uint8Array): Promise<void> {
  const file = await folder.getFileHandle(name, { create: true });
  const writable = await file.createWritable();
  await writable.write(bytes as Uint8Array<ArrayBuffer>);
  await writable.close();
}

export interface FolderSave {
  folder: string;
  levelName: string;
  headerName: string;
}

// `choose` asks for a folder even when one is remembered. Null when the designer cancels.
export async function saveToFolder(
  level: Uint8Array,
  header: Uint8Array,
  headerNameFor: (levelName: string) => string,
  choose: boolean,
): Promise<FolderSave | null> {
  const picker = (window as unknown as { showDirectoryPicker: FolderPicker }).showDirectoryPicker;
  let folder = choose ? null : await rememberedFolder();
  if (
    folder &&
    (await folder.queryPermission({ mode: "readwrite" })) !== "granted" &&
    (await folder.requestPermission({ mode: "readwrite" })) !== "granted"
  )
    folder = null;
  if (!folder) {
    try {
      folder = await picker({ id: "quenlor-levels", mode: "readwrite" });
    } catch (error) {
      if ((error as DOMException).name === "AbortError") return null;
      throw error;
    }
    await rememberFolder(folder);
  }
  const taken: string[] = [];
  for await (const name of folder.keys()) taken.push(name);
  const levelName = nextFreeLevelName(taken);
  const headerName = headerNameFor(levelName);
  await writeFile(folder, levelName, level);
  if (header.length) await writeFile(folder, headerName, header);
  return { folder: folder.name, levelName, headerName };
}
