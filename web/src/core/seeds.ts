// Seeds are the generator's 32-bit seeds: 0 to 4294967295.
const LargestSeed = 0xffffffff;

export function seedFromText(text: string | null | undefined): number | null {
  const trimmed = (text ?? "").trim();
  if (!/^\d{1,10}$/.test(trimmed)) return null;
  const seed = Number(trimmed);
  return seed <= LargestSeed ? seed : null;
}

// A fresh seed for a run that is not told one, as the tools take one from the clock.
export function newSeed(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}
