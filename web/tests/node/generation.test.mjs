// generate() as the page calls it: the level pair is the tool's, byte for
// byte, whatever line ends the editor uses; the arrays are the page's own;
// progress names the phase and the line; and bad arguments are refused.

import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { crlf, loadCore, runTool, scratchFolder } from "./core.mjs";

const core = await loadCore();
const folder = scratchFolder();

const script = crlf(
  "STATS=ON",
  "PLAYERS=2",
  "ISLAND=4,RND(0-2),RND(20-40),RND(50-300),10,10,110,110",
  "SMOOTH=2",
  "RSITE=0,2,4,0,0,127,127",
  "RSITE=1,2,4,0,0,127,127",
  "DESCRIPTION=caf\xe9 \xab cr\xe8me \xbb",
  "TREES=2.5,0,0,127,127",
);

test("the level pair is the tool's for the same script, seed and players", () => {
  writeFileSync(join(folder, "pair.txt"), script, "latin1");
  for (const [players, seed] of [
    [0, 1],
    [2, 99],
    [4, 4294967295],
  ]) {
    const tool = runTool(["pair.txt", "-p", String(players || "?"), "-s", String(seed), "-o", "LEVL0001.DAT"], folder);
    assert.equal(tool.status, 0, tool.err);
    const run = core.generate(script, players, seed);
    assert.deepEqual(run.level, new Uint8Array(readFileSync(join(folder, "LEVL0001.DAT"))));
    assert.deepEqual(run.header, new Uint8Array(readFileSync(join(folder, "LEVL0001.hdr"))));
    assert.equal(tool.out.split("\n")[0], run.resultText);
    assert.ok(tool.out.includes(run.statsText));
    assert.equal(run.seed, seed);
  }
});

test("LF, CR LF and lone CR line ends give the same run", () => {
  const reference = core.generate(script, 2, 7);
  for (const text of [script.replaceAll("\r\n", "\n"), script.replaceAll("\r\n", "\r")]) {
    const run = core.generate(text, 2, 7);
    assert.deepEqual(run.level, reference.level);
    assert.deepEqual(run.header, reference.header);
    assert.equal(run.resultText, reference.resultText);
  }
});

test("levels and headers are fresh arrays that later runs leave alone", () => {
  const first = core.generate(script, 2, 3);
  const copy = first.level.slice();
  assert.equal(first.level.length, 192137);
  assert.equal(first.header.length, 616);
  assert.ok(first.level instanceof Uint8Array && first.header instanceof Uint8Array);
  assert.equal(first.level.byteOffset, 0);
  assert.equal(first.level.buffer.byteLength, 192137);
  core.generate(crlf("ISLAND=30,RND(0-2),RND(8-40),RND(40-400),RND(0-110),RND(0-110),RND(16-127),RND(16-127)"), 0, 5);
  assert.deepEqual(first.level, copy);
});

test("the result carries the run's texts, figures and fairness", () => {
  const run = core.generate(script, 2, 3);
  assert.equal(run.outcome, "succeeded");
  assert.equal(run.ok, true);
  assert.equal(run.resultText, "Script Processing OK");
  assert.match(run.statsText, /^Land : \d+ \(\d+%\)\r\nIslands : /);
  assert.equal(run.statistics.players, 2);
  assert.equal(run.statistics.largestIslands.length, 4);
  assert.equal(run.errorLine, 0);
  assert.equal(run.failingLine, "");
  assert.equal(run.fairness.sites.length, 2);
  assert.deepEqual(
    run.fairness.sites.map((site) => site.site.player),
    [0, 1],
  );
  assert.ok(run.fairness.ratios.weakest > 0 && run.fairness.ratios.weakest <= 1);
  assert.ok(run.objectCount > 0);

  const failed = core.generate(crlf("PLAYERS=1", "RSITE=0,3,8,0,0,127,127"), 0, 3);
  assert.equal(failed.outcome, "script-failed");
  assert.equal(failed.ok, false);
  assert.equal(failed.resultText, "Insufficient land for SOR! Error on Line 2 - RSITE=0,3,8,0,0,127,127");
  assert.equal(failed.errorLine, 2);
  assert.equal(failed.failingLine, "RSITE=0,3,8,0,0,127,127");
  assert.deepEqual(failed.header, new Uint8Array(616));
  assert.equal(failed.fairness.ratios, null);
});

test("progress names each phase of the log and the line being run", () => {
  const seen = [];
  const run = core.generate(script, 2, 3, (progress) => seen.push(progress));
  assert.equal(seen.length, run.progressSteps);
  assert.deepEqual(
    seen.map((progress) => progress.step),
    seen.map((_, k) => k + 1),
  );
  const phases = [...new Set(seen.map((progress) => progress.phase))];
  assert.deepEqual(phases, [...new Set(run.progressLog.split("\r\n").filter(Boolean))]);
  const linesOf = (phase) => [...new Set(seen.filter((p) => p.phase === phase).map((p) => p.line))];
  assert.deepEqual(linesOf("Processing Script"), [0]);
  assert.deepEqual(linesOf("Creating Land/Lakes"), [3]);
  assert.deepEqual(linesOf("Smoothing Land"), [4]);
  assert.deepEqual(linesOf("Creating Reincarnation site"), [5, 6]);
  assert.deepEqual(linesOf("Calculating Stats"), [0]);
});

test('non-Latin-1 characters reach the run as "?", one for each UTF-16 unit', () => {
  const level = (text) => core.generate(crlf("STATS=ON", text, "ISLAND=1,2,0,50,5,5,20,20"), 1, 1);
  const emoji = level("DESCRIPTION=\u{1F600}\u20ac");
  assert.deepEqual(emoji.level, level("DESCRIPTION=???").level);
  assert.equal(core.generate("IS\u{1F600}=1", 1, 1).resultText, "Error on Line 1 - IS??=1");
});

test("arguments outside the contract are refused with an Error", () => {
  assert.throws(() => core.generate(script, 5, 1), { name: "Error", message: /players must be 0/ });
  assert.throws(() => core.generate(script, 1, -1), { name: "Error", message: /seed is a whole number/ });
  assert.throws(() => core.generate(script, 1, 2 ** 32), { message: /seed/ });
  assert.throws(() => core.generate(script, 1, 1.5), { message: /seed/ });
  assert.equal(core.generate(script, 1, 1, undefined).seed, 1);
});
