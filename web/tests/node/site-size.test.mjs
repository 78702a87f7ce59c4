// The built site (RMG_SITE, out/web/) is small enough to open quickly from
// any server and to keep offline: 2 MB at most, every file counted.

import assert from "node:assert/strict";
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";

import { requiredPath } from "./core.mjs";

const Limit = 2 * 1024 * 1024;

function sizeOf(folder) {
  return readdirSync(folder, { withFileTypes: true }).reduce((total, entry) => {
    const path = join(folder, entry.name);
    return total + (entry.isDirectory() ? sizeOf(path) : statSync(path).size);
  }, 0);
}

test("the whole site fits in 2 MB", () => {
  const site = requiredPath("RMG_SITE");
  assert.ok(statSync(join(site, "index.html")).isFile(), `no built site in ${site}`);
  const size = sizeOf(site);
  console.log(`site: ${(size / 1024).toFixed(0)} KiB in ${site}`);
  assert.ok(size <= Limit, `${size} bytes`);
});
