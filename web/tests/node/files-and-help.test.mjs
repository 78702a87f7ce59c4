// The file rules and the editor's help: level pairs, header names, the
// commands' words and the rectangle of a line.

import assert from "node:assert/strict";
import { test } from "node:test";

import { loadCore } from "./core.mjs";

const core = await loadCore();

test("a level pair is told from other files by its sizes", () => {
  assert.deepEqual(core.checkLevelPair(new Uint8Array(192137), new Uint8Array(616)), { ok: true, message: "" });
  assert.deepEqual(core.checkLevelPair(new Uint8Array(192137), new Uint8Array(0)), { ok: true, message: "" });
  assert.deepEqual(core.checkLevelPair(new Uint8Array(616), new Uint8Array(0)), {
    ok: false,
    message: "The level file is 616 bytes; a level file is exactly 192137 bytes",
  });
  assert.equal(core.checkLevelPair(new Uint8Array(192137), new Uint8Array(192137)).ok, false);
});

test("headers are named as the tool names them", () => {
  assert.equal(core.headerNameFor("LEVL0001.DAT"), "LEVL0001.hdr");
  assert.equal(core.headerNameFor("my level"), "my level.hdr");
  assert.equal(core.headerNameFor("caf\xe9.dat"), "caf\xe9.hdr");
});

test("every command has its keyword, named parameters with ranges, and a summary", () => {
  const help = core.commandHelp();
  assert.equal(help.length, 16);
  const island = help.find((command) => command.keyword === "ISLAND");
  assert.deepEqual(
    island.parameters.map((parameter) => parameter.name),
    ["count", "shape", "size", "height", "x1", "y1", "x2", "y2"],
  );
  assert.deepEqual(island.parameters[4], { name: "x1", low: 0, high: 127 });
  assert.match(island.summary, /^islands: /);
  assert.equal(island.usage, "ISLAND=count,shape,size,height,x1,y1,x2,y2");
  assert.deepEqual(help.find((command) => command.keyword === "AUTHOR").parameters, []);
  assert.ok(help.every((command) => command.summary.length > 0));
});

test("a line's rectangle and where its values are written", () => {
  assert.deepEqual(core.rectangleOfLine("island = 3, 1, 20, 100, 10, 20, 60, 70"), {
    xMin: 10,
    yMin: 20,
    xMax: 60,
    yMax: 70,
  });
  assert.equal(core.rectangleOfLine("SMOOTH=2"), null);
  const line = "TREES=2.5, 100,90 ,20,10 // north";
  const span = core.rectangleSpanOfLine(line);
  assert.equal(line.slice(span.from, span.to), "100,90 ,20,10 // north");
  // Offsets count UTF-16 units, as the editor does, also past a character a script cannot hold.
  const emojiLine = "WILDIES=\u{1F600},0,0,9,9";
  const emojiSpan = core.rectangleSpanOfLine(emojiLine);
  assert.equal(emojiLine.slice(emojiSpan.from, emojiSpan.to), "0,0,9,9");
  assert.equal(core.rectangleSpanOfLine("PLAYERS=2"), null);
});

test("the version is the project's", () => {
  assert.match(core.version(), /^\d+\.\d+\.\d+$/);
});
