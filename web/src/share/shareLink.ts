// Share links: #script=<the script, percent-encoded>&seed=<N>&players=<1-4|any>.
// Links made once keep working, so the form never changes; unknown keys are
// ignored, so it may grow.
import type { Players } from "../core/CoreApi";
import { playersFromWord, playersWord } from "../core/players";
import { seedFromText } from "../core/seeds";

export interface SharedRun {
  script: string;
  seed: number | null;
  players: Players | null;
}

export function shareHash(run: { script: string; seed: number; players: Players }): string {
  return `#script=${encodeURIComponent(run.script)}&seed=${run.seed}&players=${playersWord(run.players)}`;
}

// Null when the address names no script.
export function readShareHash(hash: string): SharedRun | null {
  const values = new Map<string, string>();
  for (const pair of hash.replace(/^#/, "").split("&")) {
    const equals = pair.indexOf("=");
    if (equals < 0) continue;
    try {
      values.set(pair.slice(0, equals), decodeURIComponent(pair.slice(equals + 1)));
    } catch {
      return null; // a cut-off link: better nothing than half a script
    }
  }
  const script = values.get("script");
  if (script === undefined) return null;
  return { script, seed: seedFromText(values.get("seed")), players: playersFromWord(values.get("players")) };
}
