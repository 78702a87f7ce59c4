// Writes sw.js once the site is on disk: the service worker's source with
// the list of every file of the site and a version made from their contents,
// so a changed site replaces the cached one and an unchanged one keeps it.
import { createHash } from "node:crypto";
import { readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import { join, relative, sep } from "node:path";
import { buildSync } from "esbuild";
import type { Plugin } from "vite";

const WorkerFile = "sw.js";

function filesUnder(folder: string): string[] {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

export function serviceWorker(source: string): Plugin {
  let outDir = "";
  return {
    name: "rmg-service-worker",
    apply: "build",
    enforce: "post",
    configResolved(config) {
      outDir = config.build.outDir;
    },
    writeBundle: {
      sequential: true,
      order: "post",
      handler() {
        const files = filesUnder(outDir)
          .filter((path) => !path.endsWith(WorkerFile))
          .sort();
        const version = createHash("sha256");
        for (const path of files) version.update(path).update(readFileSync(path));
        const urls = files.map((path) => relative(outDir, path).split(sep).join("/"));
        const built = buildSync({
          entryPoints: [source],
          bundle: true,
          write: false,
          format: "iife",
          target: "es2022",
          minify: true,
          define: {
            SITE_FILES: JSON.stringify(["./", ...urls]),
            SITE_VERSION: JSON.stringify(version.digest("hex").slice(0, 16)),
          },
        });
        writeFileSync(join(outDir, WorkerFile), built.outputFiles[0].text);
      },
    },
  };
}
