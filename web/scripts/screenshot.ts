// Makes docs/web.png, the README's picture of the page: the built site in
// headless Chromium with a typical level (the two-continents example at the
// seed and player choice of the window's picture, opened from a share link)
// and the pointer over a player's site for the readout.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { launchChromium, levelsDrawn, repositoryFolder, serveSite } from "../tests/page/support.ts";
import { shareHash } from "../src/share/shareLink.ts";

const output = process.argv[2] ?? join(repositoryFolder, "docs/web.png");
const script = readFileSync(join(repositoryFolder, "examples/two-continents.txt"), "latin1").replace(/\r\n/g, "\n");

const server = await serveSite();
const browser = await launchChromium();
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 940 } });
  await page.goto(server.url + shareHash({ script, seed: 4, players: 0 }));
  await levelsDrawn(page, 1);
  await page.locator(".cm-content").click();
  await page.keyboard.press("ControlOrMeta+Home");
  const map = page.locator("#map");
  const box = (await map.boundingBox())!;
  await page.mouse.move(box.x + 110 * 3 + 1, box.y + 96 * 3 + 1);
  await page.screenshot({ path: output });
  console.log(`Wrote ${output}`);
} finally {
  await browser.close();
  await server.stop();
}
