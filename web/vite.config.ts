import { fileURLToPath } from "node:url";
import { defineConfig } from "vite";
import { iconsFrom } from "./bundling/iconsPlugin.ts";
import { serviceWorker } from "./bundling/serviceWorkerPlugin.ts";

const here = (path: string) => fileURLToPath(new URL(path, import.meta.url));

// Plain static servers know .js; not all of them know .mjs.
const assetFileNames = (asset: { names: string[] }) =>
  asset.names.some((name) => name.endsWith(".mjs")) ? "assets/[name]-[hash].js" : "assets/[name]-[hash][extname]";

// A relative base: the site works from any folder of any static server.
export default defineConfig({
  base: "./",
  resolve: {
    // The generator as WebAssembly, written by the binding's build.
    alias: [{ find: /^rmg-core(?=\?|$)/, replacement: here("./generated/rmg-core.mjs") }],
  },
  worker: { format: "es", rollupOptions: { output: { assetFileNames } } },
  build: {
    outDir: here("../out/web"),
    emptyOutDir: true,
    target: "es2022",
    // The module is one file with its WebAssembly inside; nothing is gained by warning about it.
    chunkSizeWarningLimit: 4096,
    rollupOptions: { output: { assetFileNames } },
  },
  plugins: [iconsFrom(here("../packaging/icons"), "icons"), serviceWorker(here("./src/offline/serviceWorker.ts"))],
  server: { host: "127.0.0.1" },
  preview: { host: "127.0.0.1" },
});
