// The workbench as a designer uses it: the first level, the checker's marks
// and their fixes, Live mode, the map's drag and rectangle pick, and Stop.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import type { Browser, Page } from "playwright-core";
import {
  editorText,
  generate,
  idle,
  launchChromium,
  levelCount,
  levelsDrawn,
  newWorkbench,
  resultText,
  serveSite,
  setSeed,
  typeScript,
  type SiteServer,
} from "./support.ts";

const CheckedScript = [
  "PLAYERS=2",
  "ILSAND=6,0,RND(20-30),RND(150-300),10,10,117,117",
  "ISLAND=6,0,RND(20-30),RND(150-300),10,10,117,117",
  "SMOOTH=2",
  "RSITE=0,4,8,10,10,60,60",
  "RSITE=1,4,8,64,64,120,40000",
].join("\n");

const SeaColour = [135, 156, 227];
// The costliest island line there is, often enough to run for about a minute.
const CostlyScript = Array(150).fill("ISLAND=200,3,32767,300,0,0,127,127").join("\n");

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

// Where the map's box is on the page.
async function mapBox(page: Page) {
  const box = await page.locator("#map").boundingBox();
  assert.ok(box);
  return box;
}

async function readout(page: Page): Promise<string> {
  return (await page.locator("#cellReadout").textContent()) ?? "";
}

describe("the workbench", () => {
  it("draws the first level when it opens, with its result and statistics", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await idle(page);
    assert.match(await resultText(page), /\S/);
    assert.match((await page.locator("#timeTaken").textContent()) ?? "", /^Time Taken : \d+\.\d second\(s\)$/);
    // Land is drawn in the desktop's colours, not only the sea.
    const landPixels = await page.locator("#map").evaluate((canvas: HTMLCanvasElement, sea) => {
      const pixels = canvas.getContext("2d")!.getImageData(0, 0, canvas.width, canvas.height).data;
      let land = 0;
      for (let index = 0; index < pixels.length; index += 4)
        if (pixels[index] !== sea[0] || pixels[index + 1] !== sea[1] || pixels[index + 2] !== sea[2]) ++land;
      return land;
    }, SeaColour);
    assert.ok(landPixels > 1000, `${landPixels} pixels of land`);
    await context.close();
  });

  it("marks a misspelt command and a value out of range where they are, and their fixes give Script Processing OK", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await typeScript(page, CheckedScript);
    const findings = page.locator("#problems .finding.error");
    await findings.nth(1).waitFor();
    const places = await findings.evaluateAll((buttons) =>
      buttons.map((button) => [(button as HTMLElement).dataset.line, (button as HTMLElement).dataset.column]),
    );
    assert.deepEqual(places, [
      ["2", "1"],
      ["6", "23"],
    ]);
    // The marks in the editor cover exactly the misspelt word and the value.
    const marked = await page.locator(".cm-lintRange-error").allTextContents();
    assert.deepEqual(marked, ["ILSAND", "40000"]);
    const markedLines = await page
      .locator(".cm-line")
      .evaluateAll((lines) =>
        lines.flatMap((line, index) => (line.querySelector(".cm-lintRange-error") ? [index + 1] : [])),
      );
    assert.deepEqual(markedLines, [2, 6]);

    // The checker's quick fix for the command, by its key; the value by hand.
    await findings.first().click();
    await page.keyboard.press("Control+.");
    await page.locator(".cm-content").click();
    await page.keyboard.press("Control+End");
    for (let count = 0; count < "40000".length; ++count) await page.keyboard.press("Backspace");
    await page.keyboard.insertText("120");
    await page.locator("#problems .empty").waitFor();
    assert.equal((await editorText(page)).split("\n")[1], "ISLAND=6,0,RND(20-30),RND(150-300),10,10,117,117");
    await generate(page);
    assert.equal(await resultText(page), "Script Processing OK");
    await context.close();
  });

  it("regenerates in Live mode after an edit, at the held seed", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await idle(page);
    await setSeed(page, 4242);
    await page.locator("#live").check();
    const before = await levelCount(page);
    await page.locator(".cm-content").click();
    await page.keyboard.press("Control+End");
    await page.keyboard.insertText("\nSMOOTH=1");
    await levelsDrawn(page, before + 1);
    await idle(page);
    assert.equal(await page.locator("#seedBox").inputValue(), "4242");
    assert.equal(await resultText(page), "Script Processing OK");
    await context.close();
  });

  it("scrolls the map with wrap-around and reads out the cell under the pointer", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    const box = await mapBox(page);
    const at = (u: number, v: number) => [box.x + u, box.y + v] as const;
    // 100 pixels right: the picture's last 100 columns come in from the left.
    await page.mouse.move(...at(150, 200));
    await page.mouse.down();
    await page.mouse.move(...at(200, 200), { steps: 4 });
    await page.mouse.move(...at(250, 200), { steps: 4 });
    await page.mouse.up();
    assert.equal(await page.locator("#map").getAttribute("data-scroll-x"), "284");
    // 300 more: past the map's edge, and round again.
    await page.mouse.move(...at(50, 200));
    await page.mouse.down();
    await page.mouse.move(...at(350, 200), { steps: 10 });
    await page.mouse.up();
    assert.equal(await page.locator("#map").getAttribute("data-scroll-x"), "368");
    assert.equal(await page.locator("#map").getAttribute("data-scroll-y"), "0");
    await page.mouse.move(...at(5.5, 7.5));
    assert.match(await readout(page), /^Cell 124, 2 {3}height \d+/);
    await page.mouse.move(...at(20.5, 7.5));
    assert.match(await readout(page), /^Cell 1, 2 {3}height \d+/);
    await context.close();
  });

  it("zooms inside the map's box, around the pointer, and the page keeps its layout", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    const layout = () =>
      page.evaluate(() =>
        ["#map", "#editor", "#resultLine", ".toolbar"].map((selector) =>
          JSON.stringify(document.querySelector(selector)!.getBoundingClientRect()),
        ),
      );
    const before = await layout();
    const box = await mapBox(page);
    await page.mouse.move(box.x + 150.5, box.y + 90.5);
    const cell = await readout(page);
    await page.keyboard.down("Control");
    for (let step = 0; step < 5; ++step) await page.mouse.wheel(0, -100);
    await page.keyboard.up("Control");
    assert.equal(await page.locator("#map").getAttribute("data-zoom"), "8");
    assert.equal(await page.locator("#zoomLevel").textContent(), "8 px/cell");
    // The cell under the pointer stays under it.
    await page.mouse.move(box.x + 150.5, box.y + 90.5);
    assert.equal((await readout(page)).split("   ")[0], cell.split("   ")[0]);
    assert.deepEqual(await layout(), before);
    await page.keyboard.press("Alt+0");
    assert.deepEqual(
      await page.locator("#map").evaluate((map) => [map.dataset.zoom, map.dataset.scrollX, map.dataset.scrollY]),
      ["3", "0", "0"],
    );
    await context.close();
  });

  it("is usable by keyboard: Tab leaves the editor, and every action names its keys", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await idle(page);
    const script = await editorText(page);
    await page.locator(".cm-content").click();
    await page.keyboard.press("Tab");
    assert.equal(await page.evaluate(() => document.activeElement?.closest(".cm-editor") === null), true);
    assert.equal(await editorText(page), script);
    const unnamed = await page
      .locator("[data-action]")
      .evaluateAll((controls) =>
        controls
          .filter((control) => !/\(.+\)$/.test(control.getAttribute("title") ?? ""))
          .map((control) => control.outerHTML),
      );
    assert.deepEqual(unnamed, []);
    await page.keyboard.press("F1");
    await page.locator("#keysDialog[open]").waitFor();
    assert.ok((await page.locator("#keysTable tr").count()) > 20);
    await context.close();
  });

  it("writes a Shift-drag rectangle into the script, undoably, and refuses one across the map's edge", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await typeScript(page, "PLAYERS=2\nISLAND=6,0,20,200,5,5,60,60\n");
    await idle(page);
    const box = await mapBox(page);
    const shiftDrag = async (from: [number, number], to: [number, number]) => {
      await page.keyboard.down("Shift");
      await page.mouse.move(box.x + from[0], box.y + from[1]);
      await page.mouse.down();
      await page.mouse.move(box.x + to[0], box.y + to[1], { steps: 5 });
      await page.mouse.up();
      await page.keyboard.up("Shift");
    };

    // The cursor on the ISLAND line: its rectangle is replaced.
    await page.locator(".cm-line").nth(1).click();
    await shiftDrag([31, 31], [91, 61]);
    assert.equal((await editorText(page)).split("\n")[1], "ISLAND=6,0,20,200,10,10,30,20");
    // On the empty last line it is typed at the cursor.
    await page.locator(".cm-content").click();
    await page.keyboard.press("Control+End");
    await page.keyboard.insertText("TREES=5,");
    await shiftDrag([91, 61], [3, 3]);
    assert.equal((await editorText(page)).split("\n")[2], "TREES=5,1,1,30,20");
    await page.locator(".cm-content").focus();
    await page.keyboard.press("Control+z");
    assert.equal((await editorText(page)).split("\n")[2], "TREES=5,");

    // With the map's edge in view, a rectangle over it is refused and the script stays.
    await page.locator("#map").focus();
    for (let step = 0; step < 4; ++step) await page.keyboard.press("Shift+ArrowRight");
    const scrolled = Number(await page.locator("#map").getAttribute("data-scroll-x"));
    const seam = 384 - scrolled;
    const text = await editorText(page);
    await shiftDrag([seam - 20, 100], [seam + 20, 120]);
    assert.match((await page.locator("#noticeText").textContent()) ?? "", /cannot cross the map's edge/);
    assert.equal(await editorText(page), text);
    await context.close();
  });

  it("stops a run that would take minutes at once, and the next Generate works", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await idle(page);
    await typeScript(page, CostlyScript);
    await page.keyboard.press("Control+Home"); // the first lines in view, where the run starts
    await page.keyboard.press("Control+Enter");
    await page.locator("#runState", { hasText: "Running" }).waitFor();
    await page.locator(".cm-runningLine").waitFor();
    await page.keyboard.press("Escape");
    await idle(page);
    assert.equal(await resultText(page), "Generation stopped");
    assert.equal(await page.locator('[data-action="generate"]').isEnabled(), true);
    // The page answers while and after stopping: the next run comes from a fresh worker.
    await typeScript(page, "PLAYERS=1\nISLAND=3,0,20,200,10,10,117,117\n");
    await generate(page);
    assert.equal(await resultText(page), "Script Processing OK");
    await context.close();
  });
});
