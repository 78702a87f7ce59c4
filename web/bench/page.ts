// Speed of the page in headless Chromium, printed, never asserted: the first
// preview after opening, keystroke to new preview in Live mode for each
// bundled example, a seed test's runs per second beside the native tool's
// on the same seeds, and the size of the site. Needs the built site (npm run
// build); the native tool is taken from RMG_CLI or build/cli.
import { spawnSync } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { cpus } from "node:os";
import {
  idle,
  launchChromium,
  levelCount,
  levelsDrawn,
  nativeTool,
  newWorkbench,
  repositoryFolder,
  serveSite,
  setSeed,
  siteFolder,
  typeScript,
} from "../tests/page/support.ts";

const Openings = 5;
const EditsPerExample = 8;
const SweepSeeds = 400;

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];
const milliseconds = (value: number) => `${value.toFixed(0)} ms`;

function siteBytes(folder: string): number {
  return readdirSync(folder).reduce((total, name) => {
    const path = join(folder, name);
    return total + (statSync(path).isDirectory() ? siteBytes(path) : statSync(path).size);
  }, 0);
}

const server = await serveSite();
const browser = await launchChromium();
try {
  console.log(`Site: ${(siteBytes(siteFolder) / 1024).toFixed(0)} KiB in out/web`);

  // From navigation start: the page's core loaded, the generation worker's, the first level drawn.
  const stages = ["core-ready", "generator-ready", "preview-drawn"];
  const openings: number[][] = [];
  for (let opening = 0; opening < Openings; ++opening) {
    const { context, page } = await newWorkbench(browser, server.url);
    openings.push(
      await page.evaluate((names) => names.map((name) => performance.getEntriesByName(name)[0].startTime), stages),
    );
    await context.close();
  }
  const stageTimes = stages.map(
    (name, index) => `${name} ${milliseconds(median(openings.map((times) => times[index])))}`,
  );
  console.log(`First preview after opening (median of ${Openings}, from navigation start): ${stageTimes.join(", ")}`);

  const { context, page } = await newWorkbench(browser, server.url);
  await page.locator("#live").check();
  console.log("Live mode, keystroke to new preview (the pause after typing included / the run and drawing alone):");
  for (const example of readdirSync(join(repositoryFolder, "examples")).filter(
    (name) => name.endsWith(".txt") && name !== "CMakeLists.txt",
  )) {
    const script = readFileSync(join(repositoryFolder, "examples", example), "latin1").replace(/\r\n/g, "\n");
    await setSeed(page, 7);
    await typeScript(page, script);
    await levelsDrawn(page, (await levelCount(page)) + 1);
    const withPause: number[] = [];
    const runOnly: number[] = [];
    for (let edit = 0; edit < EditsPerExample; ++edit) {
      await page.evaluate(() => performance.clearMarks());
      const before = await levelCount(page);
      await page.keyboard.press(edit % 2 ? "Backspace" : "Space");
      await levelsDrawn(page, before + 1);
      const [edited, started, drawn] = await page.evaluate(() =>
        ["script-edit", "live-run-start", "live-preview-drawn"].map(
          (name) => performance.getEntriesByName(name).at(-1)!.startTime,
        ),
      );
      withPause.push(drawn - edited);
      runOnly.push(drawn - started);
    }
    console.log(`  ${example.padEnd(20)} ${milliseconds(median(withPause))} / ${milliseconds(median(runOnly))}`);
  }
  await page.locator("#live").uncheck();

  // Stop: from the key to the page saying so, and on to the next level from the worker waiting beside.
  await typeScript(page, Array(150).fill("ISLAND=200,3,32767,300,0,0,127,127").join("\n"));
  await page.keyboard.press("Control+Enter");
  await page.locator("#runState", { hasText: "Running" }).waitFor();
  await page.waitForTimeout(500);
  await page.evaluate(() => {
    window.addEventListener("keydown", (event) => performance.mark("escape-pressed", { startTime: event.timeStamp }), {
      capture: true,
      once: true,
    });
  });
  await page.keyboard.press("Escape");
  await idle(page);
  const archipelago = readFileSync(join(repositoryFolder, "examples/archipelago.txt"), "latin1").replace(/\r\n/g, "\n");
  await typeScript(page, archipelago);
  await page.evaluate(() => performance.clearMarks("preview-drawn"));
  const levelsBefore = await levelCount(page);
  await page.evaluate(() => {
    performance.mark("generate-after-stop");
    document.querySelector<HTMLButtonElement>('[data-action="generate"]')!.click();
  });
  await levelsDrawn(page, levelsBefore + 1);
  const [pressed, stopped, asked, drawn] = await page.evaluate(() =>
    ["escape-pressed", "stop-done", "generate-after-stop", "preview-drawn"].map(
      (name) => performance.getEntriesByName(name).at(-1)!.startTime,
    ),
  );
  console.log(
    `Stop: ${milliseconds(stopped - pressed)} from Esc to the run ended and said; the next level ${milliseconds(drawn - asked)} after Generate`,
  );

  await page.keyboard.press("Alt+T");
  await page.locator("#firstSeed").fill("1");
  await page.locator("#lastSeed").fill(String(SweepSeeds));
  await page.locator("#sweepRun").click();
  await page.waitForFunction(
    () => document.querySelector("#sweepStatus")?.getAttribute("data-runs-per-second"),
    undefined,
    { timeout: 600_000 },
  );
  const pagePerSecond = Number(await page.locator("#sweepStatus").getAttribute("data-runs-per-second"));
  const workers = await page.evaluate(() => navigator.hardwareConcurrency);
  console.log(
    `Seed test in the page: ${pagePerSecond.toFixed(1)} runs per second with ${workers} workers (${(pagePerSecond / workers).toFixed(1)} per worker), archipelago.txt, seeds 1-${SweepSeeds}`,
  );
  await context.close();

  const tool = nativeTool();
  if (tool) {
    const started = performance.now();
    // A test with failing seeds ends with status 1; only its time matters here.
    spawnSync(
      tool,
      [join(repositoryFolder, "examples/archipelago.txt"), "--seeds", `1-${SweepSeeds}`, "--jobs", String(workers)],
      { stdio: "ignore" },
    );
    const nativePerSecond = SweepSeeds / ((performance.now() - started) / 1000);
    console.log(
      `Native tool, same seeds, --jobs ${workers}: ${nativePerSecond.toFixed(1)} runs per second; the page runs at ${((100 * pagePerSecond) / nativePerSecond).toFixed(0)} % of it (${cpus().length} cores here)`,
    );
  } else {
    console.log("Native tool not found (set RMG_CLI): no side-by-side figure for the seed test");
  }
} finally {
  await browser.close();
  await server.stop();
}
