// What the page keeps: the script and settings across a reload (with a
// warning before unsaved edits are left), and the whole site once the server
// is gone.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import type { Browser } from "playwright-core";
import {
  editorText,
  idle,
  launchChromium,
  levelsDrawn,
  newWorkbench,
  resultText,
  serveSite,
  type SiteServer,
} from "./support.ts";

let browser: Browser;

before(async () => {
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
});

describe("what the page keeps", () => {
  let server: SiteServer;
  before(async () => {
    server = await serveSite();
  });
  after(async () => {
    await server?.stop();
  });

  it("keeps the script, players and settings across a reload, and warns before unsaved edits are left", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await idle(page);
    await page.locator(".cm-content").click();
    await page.keyboard.press("Control+End");
    await page.keyboard.insertText("\n// kept across a reload");
    await page.locator("#players").selectOption("2");
    await page.locator("#keepSeed").check();
    await page.locator("#unsavedMark").waitFor();
    const script = await editorText(page);
    const seed = await page.locator("#seedBox").inputValue();

    const warnings: string[] = [];
    page.on("dialog", (dialog) => {
      warnings.push(dialog.type());
      void dialog.accept();
    });
    await page.reload();
    await levelsDrawn(page, 1);
    assert.deepEqual(warnings, ["beforeunload"]);
    assert.equal(await editorText(page), script);
    assert.equal(await page.locator("#players").inputValue(), "2");
    assert.equal(await page.locator("#keepSeed").isChecked(), true);
    assert.equal(await page.locator("#seedBox").inputValue(), seed);
    await context.close();
  });
});

describe("offline", () => {
  it("opens and generates with the server stopped after the first visit", async () => {
    const server = await serveSite();
    const { context, page } = await newWorkbench(browser, server.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((controlled) =>
          navigator.serviceWorker.addEventListener("controllerchange", controlled, { once: true }),
        );
    });
    await server.stop();
    await page.reload();
    await levelsDrawn(page, 1);
    await idle(page);
    assert.match(await resultText(page), /\S/);
    await context.close();
  });
});
