// sectorplan's page in the three engines, Chromium, Firefox (firefox-esr over WebDriver BiDi) and
// WebKit (WebKitGTK's MiniBrowser over WebDriver), from disk and over http: the worked example's
// screen of results beside the native program's, the report's bytes beside the native file, the
// canvas's pixels beside the native canvas, Ctrl-C and the decimal comma's 106, and no error in
// the page on the way; the form's worked example as a first visit opens it, with its figure of the
// program's lines and marks and a field's mark highlighted; in Chromium and
// Firefox, the keyboard's notice and the focus after a download; in Chromium and WebKit, the
// canvas shown reduced as the area average of the program's pixels.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { CHROMIUM, FIREFOX, PAGE_DIR, SectorplanPage, key, launchBrowser, serveFolder, singleFileUrl } from "./browser.mjs";
import { NATIVE_BUILD, nativeCanvas, nativeMissing, nativePipeRun, nativeScreens } from "./native.mjs";
import { readPng } from "./png.mjs";
import { WebKitPage, webkitMissing } from "./webkit.mjs";

const WORKED_EXAMPLE = ["60", "2", "10", "52", "20", "60", "5"];
const typed = WORKED_EXAMPLE.map((value) => value + "\r").join("");

// The pass's design as the native program hands it: the figure's lines and marks.
const DESIGN_HELPER = join(NATIVE_BUILD || "", "tests", "console", "page", "pass_design_native");
const pageMissing = !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)"
  : nativeMissing() || (!existsSync(DESIGN_HELPER) && `${DESIGN_HELPER} is missing`);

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

    // A first visit opens with the form's worked example computed: its report's lines, its results
    // table and its side view are the native program's.
    test("the form's worked example, as a first visit opens it, is the native program's", async () => {
      const report = nativePipeRun(typed.replaceAll("\r", "\n") + "j1.25\n60\n10\njrapport.txt\nnn", "rapport.txt");
      const drawing = nativeCanvas(WORKED_EXAMPLE);
      const page = name === "webkit" ? await WebKitPage.open(singleFileUrl(), { form: true })
        : await SectorplanPage.open(browser, singleFileUrl(), { form: true });
      const inPage = (fn, ...args) => name === "webkit" ? page.script(fn, ...args) : page.page.evaluate(fn, ...args);
      try {
        for (let i = 0; !(await inPage(() => document.getElementById("results-lines")?.textContent.includes("INPUT WAARDEN"))); ++i) {
          assert.ok(i < 200, "the form's run shows its results");
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        assert.equal(await inPage(() => document.getElementById("results-lines").textContent),
          report.file.toString("latin1").replace(/\r\n$/, "").split("\r\n").join("\n"));
        assert.deepEqual(await inPage(() => ["SECTOR_ZUID", "SECTOR_NOORD", "SECTOR_AANDRIJFARM", "VERTRAGING"].map((field) =>
          document.querySelector(`#result-${field} .value`).textContent)), ["69.43", "128.06", "153.91", "22.27"]);
        assert.equal(await inPage(() => document.querySelector("#result-SECTOR_ZUID .radius").textContent), "34.715");
        await page.waitForKeyWait();
        const pixels = await page.canvasPixels();
        const differing = pixels.filter((pixel, i) => drawing.palette.indexOf(pixel) !== parseInt(drawing.indices[i], 16));
        assert.equal(differing.length, 0, "the canvas is the native canvas");
        // The figure: as many lines as the program's vectors, its marks in their order, and the
        // latitude's field with the focus highlights the latitude's mark alone.
        const native = JSON.parse(execFileSync(DESIGN_HELPER, WORKED_EXAMPLE, { encoding: "utf8" }));
        const figure = await inPage(() => {
          const svg = document.getElementById("figure-drawing");
          document.getElementById("field-ALTITUDE").focus();
          const tags = (selector) => [...svg.querySelectorAll(selector)].map((mark) => mark.dataset.tag).join(" ");
          return [svg.querySelectorAll('[data-layer="lines"] line').length, tags(".mark"), tags(".mark[data-highlighted]")];
        });
        assert.deepEqual(figure, [native.drawing.lines.length, native.marks.map((mark) => mark.tag).join(" "), "4"]);
        assert.deepEqual(await page.pageErrors(), []);
      } finally {
        await page.close();
      }
    });

    // Keys typed where the program cannot take them go nowhere: the page says so next to the
    // terminal while the program waits, until the terminal has the keyboard again. A download
    // gives the keyboard back where it was, to the terminal after the program's, to the button
    // after a button's; where the browser keeps it (Firefox's downloads panel, which headless
    // Firefox never gives back to the page), the notice shows. (WebDriver's WebKit moves no focus
    // the way a user does.)
    if (name !== "webkit") {
      const LOST = { nl: "Klik in de terminal om verder te typen", en: "Click in the terminal to go on typing" };
      const notice = (page) => page.page.evaluate(() => {
        const shown = document.getElementById("keyboard-notice");
        return shown && !shown.hidden ? shown.textContent : null;
      });
      // Where the keys go: "the browser" where the page has lost them, else the focused element.
      const keyboard = (page) => page.page.evaluate(() => !document.hasFocus() ? "the browser"
        : document.activeElement.classList.contains("xterm-helper-textarea") ? "the terminal" : document.activeElement.id);
      // Polled by time: a page without the keyboard may paint no frames.
      const until = (page, fn, ...args) => page.page.waitForFunction(fn, { polling: 50, timeout: 5000 }, ...args);
      const noticeSays = (page, text) => until(page, (text) => {
        const shown = document.getElementById("keyboard-notice");
        return shown && !shown.hidden && shown.textContent === text;
      }, text);

      test("a keyboard gone from the terminal is said next to it, in the page's language", async () => {
        for (const [languages, text] of [[["nl-NL"], LOST.nl], [["en-GB", "nl"], LOST.en]]) {
          const page = await SectorplanPage.open(browser, singleFileUrl(), { languages });
          try {
            await page.type("60\r");
            assert.equal(await notice(page), null);
            await page.page.click("h1");
            await noticeSays(page, text);
            await page.page.click("#terminal");
            await until(page, () => document.getElementById("keyboard-notice").hidden);
            await page.type("2\r");
            await page.waitForText("geef de hoogte van de onderkant");
            assert.deepEqual(await page.pageErrors(), []);
          } finally {
            await page.close();
          }
        }
      });

      const DOWNLOADS = [
        ["the program's report, the terminal", ["n", "j", "rapport.txt\r"], null, "the terminal"],
        ["the panel's lines, their button", ["n"], "#results-save", "results-save"],
      ];
      for (const [what, answers, button, where] of DOWNLOADS) {
        test(`after a download of ${what} has the keyboard, or the notice shows`, async () => {
          const page = await SectorplanPage.open(browser, singleFileUrl());
          try {
            await page.type(typed, ...answers);
            if (button) {
              // The notice shows as the press takes the focus from the terminal, and moves nothing
              // under the mouse: the click is the button's.
              await page.waitForText("Wilt u de output");
              await page.page.click(button);
            }
            assert.ok(await page.download(10000), "the download");
            await until(page, (where) => !document.hasFocus() || document.activeElement.id === where ||
              where === "the terminal" && document.activeElement.classList.contains("xterm-helper-textarea"), where);
            const keys = await keyboard(page);
            if (keys === "the browser") {
              await noticeSays(page, LOST.nl);
              if (button) assert.equal(await page.page.evaluate(() => document.activeElement.id), where);
            } else {
              assert.equal(keys, where);
              if (button) await noticeSays(page, LOST.nl);  // keys on the button reach no program
              else {
                assert.equal(await notice(page), null);
                await page.type("j");
                assert.ok(await page.sideViewShown(), "the next key, j, was taken");
              }
            }
            assert.deepEqual(await page.pageErrors(), []);
          } finally {
            await page.close();
          }
        });
      }
    }

    // Shown below its own size, the canvas must keep every letter of its legend: each pixel on the
    // screen the average of the program's pixels it covers, in proportion to how much of each.
    // WebKitGTK's own reduction picks pixels ("cccrsnee" for "doorsnee"). The screenshots stay in
    // the build folder for a person to look at.
    if (name !== "firefox") {
      test("the canvas reduced in a 1024 wide window is the area average of the program's pixels", async () => {
        const page = name === "webkit" ? await WebKitPage.open(singleFileUrl())
          : await SectorplanPage.open(browser, singleFileUrl(), { viewport: { width: 1024, height: 700 } });
        const inPage = (fn) => name === "webkit" ? page.script(fn) : page.page.evaluate(fn);
        try {
          if (name === "webkit") await page.resize(1024, 768);
          await page.type(typed, "n", "n", "j");
          await page.waitForText("Wilt u");
          // The drawing's question waits, the last picture painted at the next frame.
          await inPage(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
          const shown = await inPage(() => {
            const box = document.getElementById("canvas").getBoundingClientRect();
            return { left: box.left, top: box.top, width: box.width, height: box.height, ratio: window.devicePixelRatio };
          });
          assert.ok(shown.width < 640, `the canvas is reduced (${shown.width} px wide)`);
          const pixels = await page.canvasPixels();
          const shot = name === "webkit" ? await page.screenshot() : await page.page.screenshot();
          const screenshots = join(PAGE_DIR, "..", "page-screenshots");
          mkdirSync(screenshots, { recursive: true });
          writeFileSync(join(screenshots, `reduced-canvas-${name}-1024.png`), shot);
          const screen = readPng(shot);
          const x0 = Math.round(shown.left * shown.ratio), y0 = Math.round(shown.top * shown.ratio);
          const width = Math.round(shown.width * shown.ratio), height = Math.round(shown.height * shown.ratio);
          const rgb = pixels.map((hex) => [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16)));
          // The average of the source pixels that screen pixel (x, y) covers, weighted by the area covered.
          const covered = (from, to, i) => [i * from / to, (i + 1) * from / to];
          let worst = 0, differing = 0;
          for (let y = 0; y < height; ++y) {
            const [top, bottom] = covered(480, height, y);
            for (let x = 0; x < width; ++x) {
              const [left, right] = covered(640, width, x);
              const sum = [0, 0, 0];
              for (let sy = Math.floor(top); sy < Math.min(480, Math.ceil(bottom)); ++sy) {
                const tall = Math.min(bottom, sy + 1) - Math.max(top, sy);
                for (let sx = Math.floor(left); sx < Math.min(640, Math.ceil(right)); ++sx) {
                  const area = tall * (Math.min(right, sx + 1) - Math.max(left, sx));
                  for (let c = 0; c < 3; ++c) sum[c] += rgb[sy * 640 + sx][c] * area;
                }
              }
              const area = (bottom - top) * (right - left);
              const got = screen.at(x0 + x, y0 + y);
              const off = Math.max(...got.map((v, c) => Math.abs(v - sum[c] / area)));
              worst = Math.max(worst, off);
              if (off > 1.5) ++differing;
            }
          }
          assert.equal(differing, 0, `${differing} of ${width} x ${height} pixels are not the average (the worst by ${worst.toFixed(1)})`);
          assert.deepEqual(await page.pageErrors(), []);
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
