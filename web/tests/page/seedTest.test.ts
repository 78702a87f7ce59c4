// A seed test in the page: its workers' runs grouped as the command-line
// tool groups them, and a seed of the summary shown in the workbench.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import type { Browser } from "playwright-core";
import {
  idle,
  launchChromium,
  levelCount,
  levelsDrawn,
  nativeTool,
  newWorkbench,
  resultText,
  serveSite,
  typeScript,
  type SiteServer,
} from "./support.ts";

// Two sites in small boxes on a few small islands: most seeds fail, on one line or the other.
const FailingScript = [
  "PLAYERS=2",
  "ISLAND=3,0,RND(6-14),200,10,10,117,117",
  "RSITE=0,3,8,10,10,60,60",
  "RSITE=1,3,8,64,64,117,117",
  "HEAD=1,12,1,1,5,1,1,1,0,0,127,127",
].join("\n");

let server: SiteServer;
let browser: Browser;

before(async () => {
  server = await serveSite();
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

describe("the seed test", () => {
  it("runs 200 seeds on every core, groups the failures as the tool does, and shows a seed it names", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await idle(page);
    await typeScript(page, FailingScript);
    await page.keyboard.press("Alt+T");
    await page.locator("#firstSeed").fill("1");
    await page.locator("#lastSeed").fill("200");
    assert.equal(await page.locator("#sweepRunCount").textContent(), "200 runs");
    await page.locator("#sweepRun").click();
    await page.waitForFunction(() => document.querySelector("#sweepStatus")?.hasAttribute("data-runs-per-second"));
    assert.match(
      (await page.locator("#sweepStatus").textContent()) ?? "",
      /^200 runs, \d+ failed, \d+ runs per second$/,
    );

    const groups = await page.locator(".failure-groups .group-title").allTextContents();
    assert.ok(groups.length >= 2, `groups: ${groups.join(" | ")}`);
    assert.ok(
      groups.every((group) => /^\d+ × Insufficient land for SOR! Error on Line [34] - RSITE=/.test(group)),
      groups.join(" | "),
    );

    const tool = nativeTool();
    if (tool) {
      const folder = mkdtempSync(join(tmpdir(), "rmg-sweep-"));
      const scriptFile = join(folder, "failing.txt");
      writeFileSync(scriptFile, FailingScript.replace(/\n/g, "\r\n") + "\r\n");
      // The same report, but for the file's name in the heading and the time taken.
      const summaryOf = (report: string) =>
        report
          .split("\n")
          .slice(1)
          .filter((line) => line && !line.startsWith("Time :"));
      const printed = spawnSync(tool, [scriptFile, "--seeds", "1-200"], { encoding: "utf8" }).stdout;
      const shown = (await page.locator(".summary-text").textContent())!;
      assert.deepEqual(summaryOf(shown), summaryOf(printed));
      assert.match(shown, /^Seed test of script\.txt: seeds 1-200, players \?, 200 runs on \d+ threads?\n/);
    }

    // The first seed of the largest group, with its picture, shown in the workbench.
    const firstRun = page.locator(".failure-groups li").first().locator("button.run").first();
    await page.waitForFunction(() => {
      const picture = document.querySelector<HTMLCanvasElement>(".failure-groups button.run canvas");
      const pixels = picture?.getContext("2d")?.getImageData(0, 0, 128, 128).data;
      return pixels?.some((value, index) => index % 4 === 3 && value > 0);
    });
    const seed = await firstRun.getAttribute("data-seed");
    const before = await levelCount(page);
    await firstRun.click();
    await levelsDrawn(page, before + 1);
    assert.equal(await page.locator("#seedBox").inputValue(), seed);
    assert.equal(await resultText(page), groups[0].replace(/^\d+ × /, ""));
    await context.close();
  });
});
