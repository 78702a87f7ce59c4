// What the node tests share: the WebAssembly module (RMG_CORE, else the one
// the build copies to web/generated/), the paths CTest hands them, the tool
// to compare with, and scratch folders.

import { spawnSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

export function requiredPath(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run this test through CTest`);
  return value;
}

const defaultCore = fileURLToPath(new URL("../../generated/rmg-core.mjs", import.meta.url));

export async function loadCore() {
  const { default: createRmgCore } = await import(process.env.RMG_CORE ?? defaultCore);
  return createRmgCore();
}

// The command-line tool (RMG_CLI), run in `folder`: its status and output.
export function runTool(args, folder) {
  const run = spawnSync(requiredPath("RMG_CLI"), args, { cwd: folder, encoding: "latin1", maxBuffer: 64 << 20 });
  if (run.error) throw run.error;
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// A fresh folder for files the tool writes, gone when the process ends.
export function scratchFolder() {
  const folder = mkdtempSync(join(tmpdir(), "rmg-web-"));
  process.on("exit", () => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// Joins lines with CR LF, the script language's line end.
export const crlf = (...lines) => lines.map((line) => `${line}\r\n`).join("");
