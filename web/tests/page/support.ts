// What the page tests share: the built site served from 127.0.0.1, headless
// Debian Chromium driven by playwright-core, and the few steps every test
// takes on the page (wait for a level, put a script in the editor, read the
// result). Waits are on states of the page, each bounded.
import { once } from "node:events";
import { existsSync, readFileSync, statSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";

export const webFolder = resolve(fileURLToPath(new URL("../..", import.meta.url)));
// The built site: where the test's registration says, else where the build writes it.
export const siteFolder = resolve(process.env.RMG_SITE ?? resolve(webFolder, "../out/web"));
export const repositoryFolder = resolve(webFolder, "..");

// Long runs here are a few seconds at most; the waits allow for a loaded machine.
export const Patience = 30_000;

const Types: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".wasm": "application/wasm",
};

export interface SiteServer {
  url: string;
  stop: () => Promise<void>;
}

// A plain static server of the built site, as any the designer might use.
export async function serveSite(folder = siteFolder): Promise<SiteServer> {
  if (!existsSync(join(folder, "index.html"))) throw new Error(`no built site in ${folder}: run npm run build first`);
  const server: Server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
    let file = normalize(join(folder, path));
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, "index.html");
    if (!existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": Types[extname(file)] ?? "application/octet-stream",
      "Cache-Control": "no-cache",
    });
    response.end(readFileSync(file));
  });
  server.listen(0, "127.0.0.1");
  await once(server, "listening");
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}/`,
    stop: async () => {
      server.closeAllConnections();
      await new Promise((done) => server.close(done));
    },
  };
}

export async function launchChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    chromiumSandbox: false,
    args: [
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
    timeout: Patience,
  });
}

export async function newWorkbench(browser: Browser, url: string): Promise<{ context: BrowserContext; page: Page }> {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 900 } });
  context.setDefaultTimeout(Patience);
  const page = await context.newPage();
  page.on("pageerror", (error) => console.error("page error:", error));
  await page.goto(url);
  await levelsDrawn(page, 1);
  return { context, page };
}

// How many levels the map has shown since the page opened.
export async function levelCount(page: Page): Promise<number> {
  return Number((await page.locator("#map").getAttribute("data-levels")) ?? "0");
}

export async function levelsDrawn(page: Page, count: number): Promise<void> {
  await page.waitForFunction(
    (wanted) => Number(document.querySelector("#map")?.getAttribute("data-levels") ?? 0) >= wanted,
    count,
    {
      timeout: Patience,
    },
  );
}

export async function idle(page: Page): Promise<void> {
  await page.waitForFunction(() => !document.body.classList.contains("running"), undefined, { timeout: Patience });
}

export async function resultText(page: Page): Promise<string> {
  return (await page.locator('[role="status"]#resultLine').textContent()) ?? "";
}

// Replaces the editor's text the way typing does, so it counts as an edit.
export async function typeScript(page: Page, text: string): Promise<void> {
  await page.locator(".cm-content").click();
  await page.keyboard.press("ControlOrMeta+A");
  await page.keyboard.insertText(text);
}

export async function editorText(page: Page): Promise<string> {
  return page
    .locator(".cm-content")
    .evaluate((content) => [...content.querySelectorAll(".cm-line")].map((line) => line.textContent ?? "").join("\n"));
}

// Generates and waits for the new level on the map.
export async function generate(page: Page): Promise<void> {
  await idle(page);
  const before = await levelCount(page);
  await page.keyboard.press("Control+Enter");
  await levelsDrawn(page, before + 1);
}

export async function setSeed(page: Page, seed: number, keep = true): Promise<void> {
  await page.locator("#seedBox").fill(String(seed));
  if ((await page.locator("#keepSeed").isChecked()) !== keep) await page.locator("#keepSeed").click();
}

// The native tool, built beside the site; its path comes from the test's registration.
export function nativeTool(): string | null {
  const path = process.env.RMG_CLI ?? join(repositoryFolder, "build/cli/quenlor-rmg-cli");
  return existsSync(path) ? path : null;
}
