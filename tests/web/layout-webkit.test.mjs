// The page's arrangement in WebKitGTK's MiniBrowser at a phone's width and a laptop's, as
// layout-sizes.test.mjs checks it in chromium: the window sized so that the page gets the size
// itself, below MiniBrowser's own bar. MiniBrowser's window is 447 pixels wide at the least, so
// its phone is a wide one. Run by engines.sh, under its Xvfb.
import { describe, test } from "node:test";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { DRAWN, MEASURE, assertArranged } from "./arrangement.mjs";
import { PAGE_DIR, singleFileUrl } from "./browser.mjs";
import { WebKitPage, webkitMissing } from "./webkit.mjs";

const missing = (!PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)" : null)
  || webkitMissing();
if (missing) console.log(`skipped: WebKit's arrangement: ${missing}`);

describe("the page's arrangement in WebKit", { skip: missing || false }, () => {
  for (const size of [[480, 854], [1366, 768]]) {
    const [width, height] = size;
    test(`at ${width}x${height}`, async () => {
      const page = await WebKitPage.open(singleFileUrl(), { form: true });
      try {
        // The window's own parts around the page, then the window that leaves the page this size.
        const chrome = await page.script(() => [window.outerWidth - window.innerWidth, window.outerHeight - window.innerHeight]);
        await page.resize(width + chrome[0], height + chrome[1]);
        await page.waitFor((w, h) => window.innerWidth === w && window.innerHeight === h, width, height);
        await page.waitFor(DRAWN);
        await page.waitFor(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))));
        // Kept beside the other engines' for a person to look at.
        const screenshots = join(PAGE_DIR, "..", "page-screenshots");
        mkdirSync(screenshots, { recursive: true });
        writeFileSync(join(screenshots, `layout-webkit-${width}x${height}.png`), await page.screenshot());
        assertArranged(await page.script(MEASURE), size);
      } finally {
        await page.close();
      }
    });
  }
});
