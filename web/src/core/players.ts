// The player count as the page shows, keeps and shares it. The captions are
// the desktop window's players button; links and stored settings use the
// words of the command-line tool's --players ("any" or 1-4).
import type { Players } from "./CoreApi";

export const PlayerChoices: readonly Players[] = [0, 1, 2, 3, 4];

export function playersCaption(players: Players): string {
  if (players === 0) return "? Players";
  return players === 1 ? "1 Player " : `${players} Players`;
}

export function playersWord(players: Players): string {
  return players === 0 ? "any" : String(players);
}

export function playersFromWord(word: string | null | undefined): Players | null {
  if (word === "any" || word === "?" || word === "0") return 0;
  const count = Number(word);
  return Number.isInteger(count) && count >= 1 && count <= 4 ? (count as Players) : null;
}
