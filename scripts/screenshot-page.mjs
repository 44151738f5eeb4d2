// The README's pictures of the page: sectorplan.html opened from disk in headless chromium, the
// worked example typed up to the side view, on a laptop's screen (page.png) and on a phone held
// upright, with its touch keys (page-phone.png).
// Usage: node scripts/screenshot-page.mjs PAGE_DIR OUT_DIR
import { SectorplanPage, launchBrowser } from "../tests/web/browser.mjs";
import { pathToFileURL } from "node:url";
import { join } from "node:path";

const SCREENS = [
  ["page.png", { width: 1366, height: 768 }],
  ["page-phone.png", { width: 390, height: 844, hasTouch: true, isMobile: true }],
];
const [pageDir, outDir] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  for (const [name, viewport] of SCREENS) {
    const page = await SectorplanPage.open(browser, pathToFileURL(join(pageDir, "sectorplan.html")).href, { viewport });
    await page.type("60\r2\r10\r52\r20\r60\r5\r", "n", "n", "j");
    await page.page.waitForFunction(() => !document.getElementById("sideview-note").hidden);
    await new Promise((resolve) => setTimeout(resolve, 300));  // the terminal's last frame
    await page.page.screenshot({ path: join(outDir, name) });
    await page.close();
  }
} finally {
  await browser.close();
}
