// The seed contract in the browser's build: every golden case, run in the
// WebAssembly module, gives the level and header bytes (by their SHA-256),
// the texts and the counts recorded in tests/data/golden-levels.json. The
// cases come from the native golden test's own list (the golden_cases
// program), so both builds run the same scripts.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { loadCore, requiredPath } from "./core.mjs";

const core = await loadCore();
const cases = JSON.parse(execFileSync(requiredPath("RMG_GOLDEN_CASES"), { maxBuffer: 64 << 20 }));
const recorded = JSON.parse(readFileSync(requiredPath("RMG_GOLDEN_FILE"), "utf8"));

const sha256 = (bytes) => createHash("sha256").update(bytes).digest("hex");

function observe(golden) {
  const run = core.generate(golden.script, golden.players, golden.seed);
  return {
    name: golden.name,
    players: golden.players,
    seed: golden.seed,
    level_sha256: sha256(run.level),
    header_sha256: sha256(run.header),
    result: run.resultText,
    stats: run.statsText,
    progress_log: run.progressLog,
    progress_steps: run.progressSteps,
    objects: run.objectCount,
    players_at_end: run.players,
  };
}

test("the case list and the golden file agree", () => {
  assert.equal(cases.length, recorded.length);
  assert.ok(cases.length > 100);
});

cases.forEach((golden, index) => {
  test(golden.name, () => {
    const seen = observe(golden);
    for (const [key, value] of Object.entries(recorded[index])) assert.deepEqual(seen[key], value, key);
  });
});
