// The README's picture of the page: sectorplan.html opened from disk in headless chromium, the
// worked example typed, the side view shown beside the terminal.
// Usage: node scripts/screenshot-page.mjs PAGE_DIR OUT.png
import { SectorplanPage, launchBrowser } from "../tests/web/browser.mjs";
import { pathToFileURL } from "node:url";
import { join } from "node:path";

const [pageDir, out] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  const page = await SectorplanPage.open(browser, pathToFileURL(join(pageDir, "sectorplan.html")).href);
  await page.page.setViewport({ width: 1440, height: 600 });
  await page.type("60\r2\r10\r52\r20\r60\r5\r", "n", "n", "j");
  await page.page.waitForFunction(() => !document.getElementById("sideview").hidden);
  await new Promise((resolve) => setTimeout(resolve, 300));  // the terminal's last frame
  await page.page.screenshot({ path: out, fullPage: true });
  await page.close();
} finally {
  await browser.close();
}
