// picture(), cellAt() and fairness() on a level: the pixels are the tool's
// PNG in the canvas's byte order, the cell readout is the window's, and an
// opened level is described as a generated one.

import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { decodePng } from "./png.mjs";
import { loadCore, runTool, scratchFolder } from "./core.mjs";

const core = await loadCore();
const folder = scratchFolder();
const run = core.generate(core.defaultScript(), 3, 2024);

test("the picture is the tool's PNG, as RGBA for a canvas", () => {
  writeFileSync(join(folder, "default.txt"), core.defaultScript(), "latin1");
  const tool = runTool(["default.txt", "-p", "3", "-s", "2024", "--png", "LEVL0001.png"], folder);
  assert.equal(tool.status, 0, tool.err);
  const png = decodePng(readFileSync(join(folder, "LEVL0001.png")));
  const picture = core.picture(run.level, 3);
  assert.ok(picture instanceof Uint8ClampedArray);
  assert.equal(png.width, 384);
  assert.equal(picture.length, 384 * 384 * 4);
  assert.deepEqual(new Uint8Array(picture.buffer), png.rgba);
});

test("each zoom gives 128 cells of that many pixels, opaque", () => {
  for (const pixelsPerCell of [1, 5, 16]) {
    const picture = core.picture(run.level, pixelsPerCell);
    assert.equal(picture.length, (128 * pixelsPerCell) ** 2 * 4);
    assert.ok(picture.every((value, k) => k % 4 !== 3 || value === 255));
  }
});

test("the cell readout is the window's, from the level's bytes", () => {
  for (const { site } of run.fairness.sites) {
    const cell = core.cellAt(run.level, site.x, site.y);
    assert.equal(cell.x, site.x);
    assert.equal(cell.y, site.y);
    const row = 127 - site.y;
    assert.equal(cell.height, run.level[2 * (128 * row + site.x)] | (run.level[2 * (128 * row + site.x) + 1] << 8));
    assert.ok(cell.objects.some((o) => o.model === 7 && o.type === 1 && o.owner === site.player));
    assert.ok(cell.readout.startsWith(`Cell ${site.x}, ${site.y}   height ${cell.height}   `));
    assert.ok(cell.readout.includes(`reincarnation site of player ${site.player}`));
  }
  const sea = core.cellAt(new Uint8Array(192137), 0, 127);
  assert.deepEqual(sea, { x: 0, y: 127, height: 0, objects: [], readout: "Cell 0, 127   height 0" });
});

test("fairness of the level's bytes is the run's own", () => {
  assert.deepEqual(core.fairness(run.level), run.fairness);
  assert.equal(run.fairness.radius, 16);
  assert.equal(run.fairness.sites.length, 3);
});

test("levels of the wrong size and cells off the map are refused", () => {
  assert.throws(() => core.picture(new Uint8Array(616), 3), { message: /a level is 192137 bytes, not 616/ });
  assert.throws(() => core.picture(run.level, 0), { message: /pixels per cell/ });
  assert.throws(() => core.cellAt(run.level, 128, 0), { message: /0-127/ });
  assert.throws(() => core.fairness(run.header), { message: /192137/ });
});

test("the default script is the bundled example, CR LF and all", () => {
  const text = core.defaultScript();
  assert.equal(text, readFileSync(new URL("../../../examples/archipelago.txt", import.meta.url), "latin1"));
  assert.ok(text.includes("\r\n"));
  assert.equal(core.generate(text, 0, 1).resultText, "Script Processing OK");
});
