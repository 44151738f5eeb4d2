// The page's figure of the design in headless chromium against the native program's vectors and
// marks (pass_design_native): the figure draws the lines on the picture and the fourteen marks;
// focusing a field of the form, or a result's row, highlights exactly its mark and starts no run;
// a run that has no design to draw shows a sentence, not the last figure; and the printed sheet's
// drawing, bounds "all", reaches the lines beyond the picture. Screenshots of a highlighted mark
// stay in build-web/page-screenshots/figure-*.png.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync } from "node:fs";
import { join } from "node:path";

import { CHROMIUM, FORM_CHANGE, PAGE_DIR, SectorplanPage, launchBrowser, singleFileUrl } from "./browser.mjs";

const NATIVE_BUILD = process.env.SECTORPLAN_NATIVE_BUILD;
const HELPER = NATIVE_BUILD && join(NATIVE_BUILD, "tests", "console", "page", "pass_design_native");
const SCREENSHOTS = process.env.SECTORPLAN_SCREENSHOTS;
const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)"
  : !HELPER || !existsSync(HELPER) ? `the native helper ${HELPER} is missing` : null;
if (missing) console.log(`skipped: ${missing}`);

const WORKED_EXAMPLE = ["60", "2", "10", "52", "20", "60", "5"];
const FIELDS = ["HOOGTE_RBOX", "DIKTE_PLATVORM", "HOOGTE_PLATVORM", "ALTITUDE", "LENGTE_AANDRIJFARM", "BREEDTE_PLATVORM", "UITSTEEK"];
// A platform 120 cm long: two of its lines run off the picture's left edge.
const LARGE_PLATFORM = { ...Object.fromEntries(FIELDS.map((name, i) => [name, WORKED_EXAMPLE[i]])), BREEDTE_PLATVORM: "120" };
const TAGS = ["1", "2", "3", "4", "5", "6", "7", "A", "B", "C", "D", "D", "E", "F"];

const nativePass = (inputs) => JSON.parse(execFileSync(HELPER, inputs, { encoding: "utf8" }));
const onPicture = (l) => Math.min(l.x1, l.x2) >= 0 && Math.max(l.x1, l.x2) < 640 && Math.min(l.y1, l.y2) >= 0 && Math.max(l.y1, l.y2) < 480;
// Whether any of a line's pixels is on the picture, found by walking it in small steps.
function crossesPicture(l) {
  const steps = Math.max(1, 4 * Math.hypot(l.x2 - l.x1, l.y2 - l.y1));
  for (let i = 0; i <= steps; ++i) {
    const x = Math.round(l.x1 + (l.x2 - l.x1) * i / steps), y = Math.round(l.y1 + (l.y2 - l.y1) * i / steps);
    if (x >= 0 && x < 640 && y >= 0 && y < 480) return true;
  }
  return false;
}

// The figure as the page shows it: its lines' ends, colours and dashes, its marks' tags and kinds,
// which are highlighted. Run in the page.
const FIGURE = () => {
  const svg = document.getElementById("figure-drawing");
  if (!svg || svg.closest("[hidden]")) return null;
  return {
    viewBox: svg.getAttribute("viewBox"),
    lines: [...svg.querySelectorAll('[data-layer="lines"] line')].map((line) =>
      [..."x1 y1 x2 y2".split(" ").map((name) => Number(line.getAttribute(name)) - 0.5), line.getAttribute("stroke"),
        line.getAttribute("stroke-dasharray") !== null, Number(line.getAttribute("stroke-width"))]),
    marks: [...svg.querySelectorAll(".mark")].map((mark) => [mark.dataset.tag, mark.dataset.kind]),
    highlighted: [...svg.querySelectorAll(".mark[data-highlighted]")].map((mark) => mark.dataset.tag),
    label: svg.getAttribute("aria-label"),
  };
};


describe("the page's figure of the design", { skip: missing || false }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
    if (SCREENSHOTS) mkdirSync(SCREENSHOTS, { recursive: true });
  });
  after(async () => { await browser?.close(); });
  const open = () => SectorplanPage.open(browser, singleFileUrl(), { form: true });
  const figure = (page) => page.page.evaluate(FIGURE);
  const runs = (page) => page.page.evaluate(() => window.sectorplan.runs);
  async function changeTo(page, fields) {
    const first = await runs(page);
    await page.page.evaluate(FORM_CHANGE, fields);
    await page.page.waitForFunction((n) => window.sectorplan.runs > n && (window.sectorplan.waitingForKey || window.sectorplan.exitStatus !== null),
      { timeout: 10000 }, first);
  }

  test("the worked example: the picture's lines as the program draws them, the fourteen marks, a text alternative", async () => {
    const native = nativePass(WORKED_EXAMPLE);
    const page = await open();
    try {
      await page.page.waitForSelector("#figure-drawing");
      const shown = await figure(page);
      // The part of the picture that is drawn on, the legend's empty corner left out.
      const [x, y, width, height] = shown.viewBox.split(" ").map(Number);
      assert.ok(x >= 0 && y >= 0 && x + width <= 640 && y + height <= 480 && width * height < 640 * 480 * 0.8, shown.viewBox);
      const ends = shown.lines.flatMap(([x1, y1, x2, y2]) => [[x1, y1], [x2, y2]]).filter(([ex, ey]) => ex >= 0 && ex < 640 && ey >= 0 && ey < 480);
      assert.ok(ends.every(([ex, ey]) => ex >= x && ex <= x + width && ey >= y && ey <= y + height), `the lines' ends in ${shown.viewBox}`);
      const palette = native.drawing.palette;
      assert.deepEqual(shown.lines, native.drawing.lines.filter(crossesPicture).map((l) =>
        [l.x1, l.y1, l.x2, l.y2, palette[l.colour], l.style === "dashed", l.thickness]));
      assert.deepEqual(shown.marks, native.marks.map((mark) => [mark.tag, mark.kind]));
      assert.deepEqual(shown.marks.map(([tag]) => tag), TAGS);
      assert.match(shown.label, /69\.43 cm.*128\.06 cm.*153\.91 cm/);
      assert.equal(await page.page.$eval("#figure-caption", (caption) => caption.textContent.length > 100), true);
      // Scaled to its section's width, not drawn at 640 pixels.
      const widths = await page.page.evaluate(() =>
        [document.getElementById("figure-drawing").getBoundingClientRect().width, document.getElementById("figure-section").clientWidth]);
      assert.ok(Math.abs(widths[0] - widths[1]) < 1 && widths[0] > 640, `the figure is ${widths[0]} wide in ${widths[1]}`);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test("a field with the focus highlights its mark, a result's row under the pointer its own, and no run starts", async () => {
    const page = await open();
    try {
      await page.page.waitForSelector("#figure-drawing");
      await page.page.waitForSelector("#result-SECTOR_ZUID");
      const first = await runs(page);
      for (const [i, name] of FIELDS.entries()) {
        await page.page.focus(`#field-${name}`);
        assert.deepEqual((await figure(page)).highlighted, [String(i + 1)], name);
        if (SCREENSHOTS && name === "HOOGTE_RBOX") {
          const section = await page.page.$("#figure-section");
          await section.screenshot({ path: join(SCREENSHOTS, "figure-field-1.png") });
        }
      }
      await page.page.focus("#field-SPOED");
      assert.deepEqual((await figure(page)).highlighted, [], "a field of the drive has no mark");
      for (const [name, tags] of [["SECTOR_NOORD", ["B"]], ["SECT_DEEL", ["D", "D"]], ["KOORDE_ZUID", ["F"]]]) {
        await page.page.hover(`#result-${name} th`);
        assert.deepEqual((await figure(page)).highlighted, tags, name);
        if (SCREENSHOTS && name === "SECT_DEEL") {
          // Clipped from the whole page, which scrolls nothing from under the pointer.
          const clip = await page.page.$eval("#figure-section", (section) => {
            const box = section.getBoundingClientRect();
            return { x: box.x + window.scrollX, y: box.y + window.scrollY, width: box.width, height: box.height };
          });
          await page.page.screenshot({ path: join(SCREENSHOTS, "figure-result-D.png"), clip, captureBeyondViewport: true });
          assert.deepEqual((await figure(page)).highlighted, tags, `${name}, after the screenshot`);
        }
      }
      await new Promise((resolve) => setTimeout(resolve, 500));  // past the form's pause before a run
      assert.equal(await runs(page), first, "no run for a focus");
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test("a run with nothing to draw shows a sentence, not the last figure; the next design's figure comes back", async () => {
    const page = await open();
    try {
      await page.page.waitForSelector("#figure-drawing");
      for (const [fields, code] of [[{ UITSTEEK: "100" }, 207], [{ ALTITUDE: "0,5" }, 201]]) {
        await changeTo(page, { ...LARGE_PLATFORM, BREEDTE_PLATVORM: "60", ...fields });
        // The sentence may stand from the case before: this case's names its own code.
        await page.page.waitForFunction((code) => {
          const failure = document.getElementById("figure-failure");
          return !failure.hidden && new RegExp(`\\b${code}\\b`).test(failure.textContent);
        }, { timeout: 10000 }, code);
        assert.equal(await figure(page), null, `${code}: no figure`);
      }
      await changeTo(page, LARGE_PLATFORM);
      await page.page.waitForFunction(() => document.getElementById("figure-failure").hidden);
      const native = nativePass(FIELDS.map((name) => LARGE_PLATFORM[name]));
      // Its lines that run off the picture are drawn as far as the picture reaches.
      assert.ok(native.drawing.lines.some((l) => !onPicture(l)));
      assert.equal((await figure(page)).lines.length, native.drawing.lines.filter(crossesPicture).length);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test("the printed sheet's drawing, all bounds, holds every line, also those beyond the picture, in the paper's colours", async () => {
    const native = nativePass(FIELDS.map((name) => LARGE_PLATFORM[name]));
    const beyond = native.drawing.lines.filter((l) => !onPicture(l));
    assert.ok(beyond.length > 0, "the large platform draws beyond the picture");
    const left = Math.min(...native.drawing.lines.map((l) => Math.min(l.x1, l.x2)));
    const page = await open();
    try {
      await changeTo(page, LARGE_PLATFORM);
      await page.page.waitForFunction(() => document.getElementById("results-lines").textContent.includes("120.00 cm"));
      const sheet = await page.page.evaluate(() => {
        window.dispatchEvent(new Event("beforeprint"));
        const svg = document.getElementById("sheet-view");
        return {
          viewBox: svg.getAttribute("viewBox").split(" ").map(Number),
          lines: svg.querySelectorAll('[data-layer="lines"] line').length,
          texts: svg.querySelectorAll('[data-layer="legend"] text').length,
          marks: [...svg.querySelectorAll(".mark")].map((mark) => mark.dataset.tag),
          strokes: [...new Set([...svg.querySelectorAll('[data-layer="lines"] line')].map((line) => line.getAttribute("stroke")))],
        };
      });
      assert.equal(sheet.lines, native.drawing.lines.length);
      assert.ok(sheet.viewBox[0] < left && sheet.viewBox[0] < 0, `the bounds ${sheet.viewBox} reach x = ${left}`);
      const [x, y, width, height] = sheet.viewBox;
      const inside = (l) => [l.x1, l.x2].every((v) => v >= x && v <= x + width) && [l.y1, l.y2].every((v) => v >= y && v <= y + height);
      assert.ok(native.drawing.lines.every(inside), `every line's ends in the bounds ${sheet.viewBox}`);
      assert.equal(sheet.texts, 0, "no legend on paper");
      assert.deepEqual(sheet.marks, TAGS);
      assert.ok(!sheet.strokes.includes("#ffffff") && !sheet.strokes.includes("#ffff55"), `no white or yellow on paper: ${sheet.strokes}`);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
