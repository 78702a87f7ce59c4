// Files and links: the downloaded level pair is the tool's, byte for byte; a
// share link reproduces the level; the PNG is the 384 × 384 preview; a level
// pair opens again; a bad file is refused and changes nothing; a file dropped
// on the editor opens rather than pasting its name.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import type { Browser, Download, Page } from "playwright-core";
import { shareHash } from "../../src/share/shareLink.ts";
import {
  editorText,
  generate,
  idle,
  launchChromium,
  levelCount,
  levelsDrawn,
  nativeTool,
  newWorkbench,
  repositoryFolder,
  resultText,
  serveSite,
  setSeed,
  typeScript,
  type SiteServer,
} from "./support.ts";

const Seed = 77;
const Players = 3;
const ScriptText = readFileSync(join(repositoryFolder, "examples/two-continents.txt"), "latin1").replace(/\r\n/g, "\n");

let server: SiteServer;
let browser: Browser;
let folder: string;

before(async () => {
  server = await serveSite();
  browser = await launchChromium();
  folder = mkdtempSync(join(tmpdir(), "rmg-files-"));
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

// Download level: the name dialog, then the level file and its header file.
async function downloadPair(page: Page, name?: string): Promise<Record<string, Buffer>> {
  await page.locator('[data-action="downloadLevel"]').click();
  const nameBox = page.locator("#levelName");
  await nameBox.waitFor();
  if (name) await nameBox.fill(name);
  const downloads = new Promise<Download[]>((resolve) => {
    const arrived: Download[] = [];
    const take = (download: Download) => {
      arrived.push(download);
      if (arrived.length < 2) return;
      page.off("download", take);
      resolve(arrived);
    };
    page.on("download", take);
  });
  await page.locator('#levelNameDialog button[value="download"]').click();
  const files: Record<string, Buffer> = {};
  for (const download of await downloads) {
    const path = join(folder, `${Date.now()}-${download.suggestedFilename()}`);
    await download.saveAs(path);
    files[download.suggestedFilename()] = readFileSync(path);
  }
  return files;
}

function toolPair(): { level: Buffer; header: Buffer } | null {
  const tool = nativeTool();
  if (!tool) return null;
  const scriptFile = join(folder, "two-continents.txt");
  writeFileSync(scriptFile, ScriptText.replace(/\n/g, "\r\n"), "latin1");
  const level = join(folder, "tool.DAT");
  const run = spawnSync(tool, [scriptFile, "-p", String(Players), "-s", String(Seed), "-o", level, "-q"]);
  assert.equal(run.status, 0, String(run.stderr));
  return { level: readFileSync(level), header: readFileSync(join(folder, "tool.hdr")) };
}

async function shownMessage(page: Page): Promise<string> {
  return (await page.locator("#noticeText").textContent()) ?? "";
}

describe("files and links", () => {
  it("downloads the level pair the tool makes for the same script, seed and players, and a share link makes it again", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: server.url });
    await idle(page);
    await typeScript(page, ScriptText);
    await page.locator("#players").selectOption(String(Players));
    await setSeed(page, Seed);
    await generate(page);
    assert.equal(await resultText(page), "Script Processing OK");

    const pair = await downloadPair(page);
    assert.deepEqual(Object.keys(pair).sort(), ["LEVL0001.DAT", "LEVL0001.hdr"]);
    assert.equal(pair["LEVL0001.DAT"].length, 192137);
    assert.equal(pair["LEVL0001.hdr"].length, 616);
    const tool = toolPair();
    if (tool) {
      assert.ok(tool.level.equals(pair["LEVL0001.DAT"]), "level file as the tool writes it");
      assert.ok(tool.header.equals(pair["LEVL0001.hdr"]), "header file as the tool writes it");
    }
    // The next download suggests the next name.
    await page.locator('[data-action="downloadLevel"]').click();
    assert.equal(await page.locator("#levelName").inputValue(), "LEVL0002.DAT");
    assert.equal(await page.locator("#headerName").textContent(), "LEVL0002.hdr");
    await page.keyboard.press("Escape");

    await page.keyboard.press("Control+Shift+L");
    await page.waitForFunction(() => location.hash.startsWith("#script="));
    const link = page.url();
    assert.equal(new URL(link).hash, shareHash({ script: ScriptText, seed: Seed, players: Players }));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);

    const opened = await newWorkbench(browser, link);
    await idle(opened.page);
    assert.equal(await editorText(opened.page), ScriptText);
    assert.equal(await opened.page.locator("#players").inputValue(), String(Players));
    const again = await downloadPair(opened.page, "shared.DAT");
    assert.ok(again["shared.DAT"].equals(pair["LEVL0001.DAT"]));
    assert.ok(again["shared.hdr"].equals(pair["LEVL0001.hdr"]));
    await opened.context.close();

    // The pair opens again as a level; the picture is the 384 × 384 preview.
    const levelFile = join(folder, "LEVL0001.DAT");
    const headerFile = join(folder, "LEVL0001.hdr");
    writeFileSync(levelFile, pair["LEVL0001.DAT"]);
    writeFileSync(headerFile, pair["LEVL0001.hdr"]);
    const before = await levelCount(page);
    await page.locator("#levelPicker").setInputFiles([levelFile, headerFile]);
    await levelsDrawn(page, before + 1);
    assert.equal(await shownMessage(page), "Opened LEVL0001.DAT with LEVL0001.hdr.");
    assert.equal(await page.locator("#fairnessTable tbody tr").count(), Players + 1);
    const picture = page.waitForEvent("download");
    await page.keyboard.press("Control+Shift+P");
    const png = readFileSync(await (await picture).path());
    assert.equal(png.readUInt32BE(16), 384);
    assert.equal(png.readUInt32BE(20), 384);
    await context.close();
  });

  it("refuses files that are no level or no script, and changes nothing", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await idle(page);
    const script = await editorText(page);
    const result = await resultText(page);
    const levels = await levelCount(page);
    const cases = [
      {
        files: [{ name: "LEVL0009.DAT", bytes: 100 }],
        message: /^LEVL0009\.DAT cannot be opened: The level file is 100 bytes; a level file is exactly 192137 bytes$/,
      },
      {
        files: [
          { name: "LEVL0009.DAT", bytes: 192137 },
          { name: "LEVL0009.hdr", bytes: 20 },
        ],
        message: /^LEVL0009\.DAT and LEVL0009\.hdr cannot be opened: The header file is 20 bytes/,
      },
      { files: [{ name: "LEVL0009.hdr", bytes: 616 }], message: /is a header file/ },
    ];
    for (const { files, message } of cases) {
      await page
        .locator("#levelPicker")
        .setInputFiles(
          files.map(({ name, bytes }) => ({ name, mimeType: "application/octet-stream", buffer: Buffer.alloc(bytes) })),
        );
      await page.locator("#notice[data-kind='problem']").waitFor();
      assert.match(await shownMessage(page), message);
      await page.locator("#noticeClose").click();
    }
    assert.equal(await editorText(page), script);
    assert.equal(await resultText(page), result);
    assert.equal(await levelCount(page), levels);
    await context.close();
  });

  it("opens a script dropped on the editor instead of pasting it", async () => {
    const { context, page } = await newWorkbench(browser, server.url);
    await idle(page);
    const dropped = "PLAYERS=1\r\nISLAND=2,0,20,200,10,10,117,117\r\n";
    await page.locator(".cm-content").evaluate((editor, text) => {
      const files = new DataTransfer();
      files.items.add(new File([text], "dropped.txt", { type: "text/plain" }));
      for (const type of ["dragenter", "dragover", "drop"])
        editor.dispatchEvent(new DragEvent(type, { dataTransfer: files, bubbles: true, cancelable: true }));
    }, dropped);
    await page.locator("#scriptName", { hasText: "dropped.txt" }).waitFor();
    assert.equal(await editorText(page), dropped.replace(/\r\n/g, "\n"));
    assert.equal(await page.locator("#dropCover").isHidden(), true);
    await generate(page);
    assert.equal(await resultText(page), "Script Processing OK");
    await context.close();
  });
});
