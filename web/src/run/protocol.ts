// Messages between the page and a generation worker.
import type { GenerationResult, Players, Progress } from "../core/CoreApi";

export interface GenerationRequest {
  id: number;
  script: string; // as the editor holds it
  players: Players;
  seed: number;
}

export type GenerationReply =
  | { kind: "ready" }
  | { kind: "unavailable"; message: string } // the core could not be loaded
  | { kind: "progress"; id: number; progress: Progress }
  | { kind: "result"; id: number; result: GenerationResult };
