// What the page keeps across reloads, in localStorage: the script and the
// name it came under, the text last saved or opened (to know about unsaved
// edits), the seed, the players and the settings. A browser that refuses
// storage (private mode, full quota) leaves the page working unkept.
import type { Players } from "../core/CoreApi";
import { playersFromWord, playersWord } from "../core/players";
import { seedFromText } from "../core/seeds";

const Prefix = "quenlor-rmg.";

export interface KeptSettings {
  keepSeed: boolean;
  live: boolean;
  pixelsPerCell: number;
  sweepFirstSeed: number;
  sweepLastSeed: number;
  sweepPlayers: Players[];
  nextLevelNumber: number;
}

const DefaultSettings: KeptSettings = {
  keepSeed: false,
  live: false,
  pixelsPerCell: 3,
  sweepFirstSeed: 1,
  sweepLastSeed: 200,
  sweepPlayers: [0],
  nextLevelNumber: 1,
};

function read(key: string): string | null {
  try {
    return localStorage.getItem(Prefix + key);
  } catch {
    return null;
  }
}

function write(key: string, value: string | null): void {
  try {
    if (value === null) localStorage.removeItem(Prefix + key);
    else localStorage.setItem(Prefix + key, value);
  } catch {
    // Not kept: the page works on without it.
  }
}

export const storage = {
  script: (): string | null => read("script"),
  setScript: (text: string): void => write("script", text),
  scriptName: (): string | null => read("scriptName"),
  setScriptName: (name: string | null): void => write("scriptName", name),
  scriptFromLink: (): boolean => read("scriptFromLink") === "yes",
  setScriptFromLink: (fromLink: boolean): void => write("scriptFromLink", fromLink ? "yes" : null),
  savedScript: (): string | null => read("savedScript"),
  setSavedScript: (text: string | null): void => write("savedScript", text),
  seed: (): number | null => seedFromText(read("seed")),
  setSeed: (seed: number | null): void => write("seed", seed === null ? null : String(seed)),
  players: (): Players => playersFromWord(read("players")) ?? 0,
  setPlayers: (players: Players): void => write("players", playersWord(players)),
  settings(): KeptSettings {
    try {
      return { ...DefaultSettings, ...(JSON.parse(read("settings") ?? "{}") as Partial<KeptSettings>) };
    } catch {
      return { ...DefaultSettings };
    }
  },
  updateSettings(change: Partial<KeptSettings>): void {
    write("settings", JSON.stringify({ ...this.settings(), ...change }));
  },
};
