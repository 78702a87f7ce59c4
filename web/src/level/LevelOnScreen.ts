// The level the map shows and the downloads save, with what made it: the
// script, seed and player choice of a run, or the file it was opened from.
import type { Players } from "../core/CoreApi";

export interface LevelOnScreen {
  level: Uint8Array; // 192137 bytes
  header: Uint8Array; // 616 bytes; empty for a level opened without its header
  seed: number | null; // null for an opened level
  players: Players; // the choice the run was given
  script: string | null; // the editor's text the run was given
  openedFrom: string | null; // the level file's name, for an opened level
  complete: boolean; // a run that succeeded, or a level opened with its header
}
