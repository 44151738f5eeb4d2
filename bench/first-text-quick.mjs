// The program's first text on the terminal (the form there), side by side in one run: the anchor
// page and one or more builds of the page, one of each a round in turned order, each load from
// disk in a fresh context. Prints each one's median and its ratios to the anchor's.
// Usage: node bench/first-text-quick.mjs ROUNDS ANCHOR_JS XTERM_DIR PAGE_DIR...
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { launchBrowser } from "../tests/web/browser.mjs";
import { compareFirstTexts, writeAnchorPage } from "./first-text.mjs";

const [rounds, anchorJs, xtermDir, ...pageDirs] = process.argv.slice(2);
const anchorDir = mkdtempSync(join(tmpdir(), "sectorplan-anchor-"));
const kinds = [["anchor", pathToFileURL(writeAnchorPage(anchorDir, anchorJs, xtermDir, "firstText")).href],
  ...pageDirs.map((dir) => [dir, pathToFileURL(join(dir, "sectorplan.html")).href])];
const browser = await launchBrowser();
await compareFirstTexts(browser, kinds, Number(rounds));
await browser.close();
rmSync(anchorDir, { recursive: true, force: true });
