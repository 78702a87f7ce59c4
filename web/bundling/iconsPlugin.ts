// The application's icons come from the packaging folder, where the desktop
// entry takes them too, so that the installed page and the desktop program
// look alike without a second copy in the repository.
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import type { Plugin } from "vite";

export function iconsFrom(folder: string, into: string): Plugin {
  return {
    name: "rmg-icons",
    apply: "build",
    generateBundle() {
      for (const name of readdirSync(folder)) {
        if (!/\.(png|svg)$/.test(name)) continue;
        this.emitFile({ type: "asset", fileName: `${into}/${name}`, source: readFileSync(join(folder, name)) });
      }
    },
  };
}
