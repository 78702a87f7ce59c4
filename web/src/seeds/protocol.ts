// Messages between the page and a seed-test worker.
import type { Players, SweepRow } from "../core/CoreApi";

export type SweepTask =
  | { kind: "sweep"; id: number; script: string; players: Players[]; firstSeed: number; lastSeed: number }
  | { kind: "thumbnail"; id: number; script: string; players: Players; seed: number };

export type SweepReply =
  | { kind: "ready" }
  | { kind: "unavailable"; message: string }
  | { kind: "rows"; id: number; rows: SweepRow[] }
  | { kind: "done"; id: number }
  | { kind: "thumbnail"; id: number; pixels: Uint8ClampedArray; size: number };
