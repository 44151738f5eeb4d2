// The program's first text on the terminal (the form there), side by side in one run: the anchor
// page and one or more builds of the page, one of each a round in turned order, each load from
// disk in a fresh context. Prints each one's median and its ratio to the anchor's.
// Usage: node bench/first-text-quick.mjs ROUNDS ANCHOR_JS XTERM_DIR PAGE_DIR...
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { launchBrowser } from "../tests/web/browser.mjs";
import { WATCH_FIRST_TEXT, writeAnchorPage } from "./first-text.mjs";

const [roundsArgument, anchorJs, xtermDir, ...pageDirs] = process.argv.slice(2);
const rounds = Number(roundsArgument);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const anchorDir = mkdtempSync(join(tmpdir(), "sectorplan-anchor-"));
const anchorHtml = writeAnchorPage(anchorDir, anchorJs, xtermDir, "firstText");
const kinds = [["anchor", pathToFileURL(anchorHtml).href],
  ...pageDirs.map((dir) => [dir, pathToFileURL(join(dir, "sectorplan.html")).href])];
const browser = await launchBrowser();
const times = Object.fromEntries(kinds.map(([kind]) => [kind, []]));
for (let round = 0; round < rounds; ++round) {
  for (let k = 0; k < kinds.length; ++k) {
    const [kind, url] = kinds[(k + round) % kinds.length];
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (kind !== "anchor") await page.evaluateOnNewDocument(WATCH_FIRST_TEXT);
    await page.goto(url);
    times[kind].push(await (await page.waitForFunction(() => window.firstText, { polling: 1, timeout: 10000 })).jsonValue());
    await context.close();
  }
}
await browser.close();
rmSync(anchorDir, { recursive: true, force: true });
const anchor = median(times.anchor);
for (const [kind] of kinds) {
  console.log(`${kind}: median ${median(times[kind]).toFixed(0)} ms, ratio to the anchor ${(median(times[kind]) / anchor).toFixed(2)}`);
}
