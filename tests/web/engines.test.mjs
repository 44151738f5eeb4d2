// sectorplan's page in the three engines, Chromium, Firefox (firefox-esr over WebDriver BiDi) and
// WebKit (WebKitGTK's MiniBrowser over WebDriver), from disk and over http: the worked example's
// screen of results beside the native program's, the report's bytes beside the native file, the
// canvas's pixels beside the native canvas, Ctrl-C and the decimal comma's 106, and no error in
// the page on the way.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";

import { CHROMIUM, FIREFOX, PAGE_DIR, SectorplanPage, key, launchBrowser, serveFolder, singleFileUrl } from "./browser.mjs";
import { nativeCanvas, nativeMissing, nativePipeRun, nativeScreens } from "./native.mjs";
import { WebKitPage, webkitMissing } from "./webkit.mjs";

const WORKED_EXAMPLE = ["60", "2", "10", "52", "20", "60", "5"];
const typed = WORKED_EXAMPLE.map((value) => value + "\r").join("");

const pageMissing = !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)"
  : nativeMissing();

// Each engine: why it cannot run here (or null), and how a page is opened in it.
const ENGINES = [
  ["Chromium", () => !existsSync(CHROMIUM) && `${CHROMIUM} is missing`, "chromium"],
  ["Firefox", () => !existsSync(FIREFOX) && `${FIREFOX} is missing (Debian's firefox-esr)`, "firefox"],
  ["WebKit", webkitMissing, "webkit"],
];

for (const [engine, engineMissing, name] of ENGINES) {
  const missing = pageMissing || engineMissing();
  if (missing) console.log(`skipped: ${engine}: ${missing}`);

  describe(`the page in ${engine}`, { skip: missing || false }, () => {
    let browser, server;
    before(async () => {
      if (name !== "webkit") browser = await launchBrowser(name);
      server = await serveFolder(PAGE_DIR);
    });
    after(async () => {
      await server?.close();
      await browser?.close();
    });
    const open = (url) => name === "webkit" ? WebKitPage.open(url) : SectorplanPage.open(browser, url);

    for (const [form, url] of [["from disk", singleFileUrl], ["over http", () => server.url]]) {
      test(`the worked example, its report and its side view are the native program's, ${form}`, async () => {
        const [results] = await nativeScreens([[typed, "aandrijvingsspecificaties"]]);
        const report = nativePipeRun(typed.replaceAll("\r", "\n") + "njrapport.txt\nnn", "rapport.txt");
        const drawing = nativeCanvas(WORKED_EXAMPLE);
        const page = await open(url());
        try {
          await page.type(typed);
          await page.waitForText("aandrijvingsspecificaties");
          // Each character and its colour, where a character stands.
          const cells = (rows) => rows.map((row) => [...row.text].map((c, x) => c === " " ? " " : `${c}${row.fg[x]}`).join(""));
          assert.deepEqual(cells(await page.screen()), cells(results));
          await page.type("n", "j", "rapport.txt\r");
          const download = await page.download();
          assert.ok(download, "a download");
          assert.equal(download.name, "rapport.txt");
          assert.ok(download.bytes.equals(report.file), "the report's bytes are the native file's");
          await page.type("j");
          const pixels = await page.canvasPixels();
          const differing = pixels.filter((pixel, i) => drawing.palette.indexOf(pixel) !== parseInt(drawing.indices[i], 16));
          assert.equal(differing.length, 0, "the canvas is the native canvas");
          await page.type("n");
          assert.equal(await page.exitStatus(), 0);
          assert.deepEqual(await page.pageErrors(), []);
          assert.deepEqual(server.missed, [], "every file the page asked for is there");
        } finally {
          await page.close();
        }
      });
    }

    const ENDS = [
      ["Ctrl-C", ["60\r", "2", key("c", "Control")], 255, "^C"],
      ["a decimal comma", ["52,5\r"], 106, "Runtime error 106 at SECTORPLAN."],
    ];
    for (const [what, pieces, status, shown] of ENDS) {
      test(`${what} ends the run with ${status}, and nothing else goes wrong`, async () => {
        const page = await open(singleFileUrl());
        try {
          await page.type(...pieces);
          assert.equal(await page.exitStatus(), status);
          assert.ok((await page.text()).includes(shown), `the terminal shows ${shown}`);
          assert.deepEqual(await page.pageErrors(), []);
        } finally {
          await page.close();
        }
      });
    }
  });
}
