// Level files are named as the game names its own, LEVL0001.DAT and on; the
// page suggests the next number. A name typed without an extension gets .DAT.
const LevelName = /^LEVL(\d{4})\.DAT$/i;

export function levelName(number: number): string {
  return `LEVL${String(number).padStart(4, "0")}.DAT`;
}

export function numberOfLevelName(name: string): number | null {
  const match = LevelName.exec(name);
  return match ? Number(match[1]) : null;
}

// The first LEVLnnnn.DAT from `from` on that is not among `taken`.
export function nextFreeLevelName(taken: Iterable<string>, from = 1): string {
  const used = new Set<number>();
  for (const name of taken) {
    const number = numberOfLevelName(name);
    if (number !== null) used.add(number);
  }
  let number = Math.max(1, from);
  while (used.has(number) && number < 9999) ++number;
  return levelName(number);
}

export function withLevelExtension(name: string): string {
  const trimmed = name.trim();
  return /\.[^./\\]{1,4}$/.test(trimmed) ? trimmed : `${trimmed}.DAT`;
}

export function pictureNameFor(levelFileName: string): string {
  return levelFileName.replace(/\.[^.]*$/, "") + ".png";
}
