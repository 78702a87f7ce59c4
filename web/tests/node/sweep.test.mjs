// sweep() and summarizeSweep() as the page uses them: each worker sweeps its
// own seeds, the rows are merged, and the summary (groups, spreads, least
// fair runs and the text) is the tool's --seeds for the whole range.

import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { crlf, loadCore, runTool, scratchFolder } from "./core.mjs";

const core = await loadCore();

// Fails on some seeds, in three ways: one rectangle island along the top,
// player 0's site anywhere on land, player 1's only in the north-east.
const fickle = crlf(
  "PLAYERS=2",
  "ISLAND=1,2,0,100,RND(0-100),10,RND(27-127),30",
  "RSITE=0,1,0,0,0,127,127",
  "RSITE=1,1,0,100,0,127,40",
);
const players = [0, 1, 2];

test("rows of workers, merged, summarise as one sweep of the whole range", () => {
  const whole = core.sweep(fickle, players, 1, 20);
  assert.equal(whole.length, 60);
  const streamed = [];
  const parts = [core.sweep(fickle, players, 1, 7, (row) => streamed.push(row)), core.sweep(fickle, players, 8, 20)];
  assert.deepEqual(streamed, parts[0]);
  assert.deepEqual(parts.flat(), whole);
  // Workers finish in any order: the summary does not depend on it.
  const summary = core.summarizeSweep(fickle, players, whole);
  assert.deepEqual(core.summarizeSweep(fickle, players, [...parts[1], ...parts[0]]), summary);

  assert.equal(summary.runs, 60);
  assert.equal(summary.succeeded, 40);
  assert.deepEqual(
    summary.byPlayers.map((tally) => [tally.requestedPlayers, tally.runs, tally.succeeded]),
    [
      [0, 20, 11],
      [1, 20, 19],
      [2, 20, 10],
    ],
  );
  assert.deepEqual(
    summary.failures.map((group) => [group.errorLine, group.count]),
    [
      [4, 15],
      [3, 4],
      [4, 1],
    ],
  );
  assert.deepEqual(summary.failures[2].firstRuns, [{ seed: 13, requestedPlayers: 0 }]);
  assert.ok(summary.figures.some((figure) => figure.key === "land"));
  assert.ok(summary.fairness.every((figure) => figure.minimum <= figure.median && figure.median <= figure.maximum));
  assert.ok(summary.leastFair.length > 0 && summary.leastFair.every((run) => run.weakest >= 0 && run.weakest <= 1));
  assert.ok(summary.text.startsWith("Succeeded : 40 of 60\n  Players ? : 11 of 20\n"));
});

test("a row holds what the page shows of its run", () => {
  const [row] = core.sweep(fickle, [2], 1, 1);
  const run = core.generate(fickle, 2, 1);
  assert.equal(row.seed, 1);
  assert.equal(row.requestedPlayers, 2);
  assert.equal(row.ok, run.ok);
  assert.equal(row.resultText, run.resultText);
  assert.equal(row.errorLine, run.errorLine);
  assert.deepEqual(row.statistics, run.statistics);
  assert.equal(row.sites, run.fairness.sites.length);
  assert.deepEqual(row.fairness, run.ok ? run.fairness.ratios : null);
});

test("with what was asked, the text is the tool's --seeds report", () => {
  const folder = scratchFolder();
  writeFileSync(join(folder, "fickle.txt"), fickle, "latin1");
  const tool = runTool(["fickle.txt", "--seeds", "1-20", "-p", "?,1-2", "--jobs", "2"], folder);
  assert.equal(tool.status, 1, tool.err);
  const rows = [...core.sweep(fickle, players, 1, 10), ...core.sweep(fickle, players, 11, 20)];
  const run = { scriptName: "fickle.txt", firstSeed: 1, lastSeed: 20, workers: 2, elapsedSeconds: 0.5, stopped: false };
  const text = core.summarizeSweep(fickle, players, rows, run).text;
  const withoutTime = (report) =>
    report
      .split("\n")
      .filter((line) => !line.startsWith("Time : "))
      .join("\n");
  assert.equal(withoutTime(text), withoutTime(tool.out));
  assert.ok(text.endsWith("Time : 0.50 s, 120 runs per second\n"));

  const stopped = core.summarizeSweep(fickle, players, rows.slice(0, 12), { ...run, stopped: true }).text;
  assert.match(
    stopped,
    /^Seed test of fickle.txt: seeds 1-20, players \?,1-2, 60 runs on 2 threads\nStopped after 12 runs\n/,
  );
});

test("requests a seed test cannot run are refused", () => {
  assert.throws(() => core.sweep(fickle, [0], 5, 4), { message: "the first seed is above the last" });
  assert.throws(() => core.sweep(fickle, [2, 2], 1, 4), { message: /asked for twice/ });
  assert.throws(() => core.sweep(fickle, [], 1, 4), { message: "no player count" });
  assert.throws(() => core.sweep(fickle, [5], 1, 4), { message: /players must be/ });
});
