// The README's pictures of the page: sectorplan.html opened from disk in headless chromium with
// the worked example computed from its form, on a laptop's screen (page.png) and on a phone held
// upright (page-phone.png); and its paper for the workshop, printed as chromium prints it and
// drawn by pdftoppm: the workshop sheet (sheet.png) and the first sheet of the full-size template
// (template-sheet.png).
// Usage: node scripts/screenshot-page.mjs PAGE_DIR OUT_DIR
import { SectorplanPage, launchBrowser } from "../tests/web/browser.mjs";
import { execFileSync } from "node:child_process";
import { mkdtempSync, renameSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { pathToFileURL } from "node:url";
import { join } from "node:path";

const SCREENS = [
  ["page.png", { width: 1366, height: 768 }],
  ["page-phone.png", { width: 390, height: 844, hasTouch: true, isMobile: true }],
];
// Dots an inch of the paper's pictures: a page of A4 some 500 by 700 pixels.
const PAPER_DPI = "60";
const [pageDir, outDir] = process.argv.slice(2);
const url = pathToFileURL(join(pageDir, "sectorplan.html")).href;
const work = mkdtempSync(join(tmpdir(), "sectorplan-pictures-"));

// The worked example's results, its figure and its side view waiting for the last key.
async function computed(page) {
  await page.page.waitForFunction(() => window.sectorplan && window.sectorplan.waitingForKey &&
    !document.getElementById("figure-section").hidden && !document.getElementById("results").hidden);
  await new Promise((resolve) => setTimeout(resolve, 300));  // the terminal's last frame
}

// The first page of what the page prints now, as a PNG named `name` in the output folder.
async function printed(page, name) {
  const pdf = join(work, name + ".pdf");
  await page.page.pdf({ path: pdf, preferCSSPageSize: true });
  execFileSync("pdftoppm", ["-r", PAPER_DPI, "-f", "1", "-l", "1", "-singlefile", "-png", pdf, join(work, name)]);
  renameSync(join(work, name + ".png"), join(outDir, name + ".png"));
}

const browser = await launchBrowser();
try {
  for (const [name, viewport] of SCREENS) {
    const page = await SectorplanPage.open(browser, url, { viewport, form: true });
    await computed(page);
    await page.page.screenshot({ path: join(outDir, name) });
    await page.close();
  }
  const page = await SectorplanPage.open(browser, url, { form: true });
  await computed(page);
  await printed(page, "sheet");
  // The page asks first how many sheets; its answer's first button prints them.
  await page.page.evaluate(() => { window.print = () => {}; });
  await page.page.click("#results-tiles");
  await page.page.click("#results-tiles-ask button");
  await printed(page, "template-sheet");
  await page.close();
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}
