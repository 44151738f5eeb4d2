// The page's arrangement from a phone held upright to a large monitor, in headless chromium (and
// in firefox at a phone's size and a laptop's), as a first visit opens it with the form's worked
// example computed and its figure drawn: no sideways scroll and no field cut off anywhere; on a
// phone the form above the terminal, its text no smaller than 16 pixels and each field a finger's
// height; from 1366x768 the form's fields, the results table and the figure in the first view,
// from 1920x1080 the terminal too, its font fitted to its own column. Screenshots of each size
// (in firefox too) are kept in the build folder for a person to look at. And the
// dialogue's fold: the terminal folded away while the run goes on, the run's state in view, the
// terminal fitted again when it shows.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, mkdirSync } from "node:fs";
import { join } from "node:path";

import { DRAWN, MEASURE, assertArranged } from "./arrangement.mjs";
import { CHROMIUM, FIREFOX, PAGE_DIR, SectorplanPage, launchBrowser, singleFileUrl } from "./browser.mjs";

const SCREENSHOTS = process.env.SECTORPLAN_SCREENSHOTS;
const pageMissing = !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)" : null;

// Width, height, device pixels to a CSS pixel; phones and the tablet with touch.
const SIZES = [
  [360, 640, 3], [390, 844, 3], [412, 915, 2.625], [768, 1024, 2], [1366, 768, 1], [1920, 1080, 1], [2560, 1440, 1],
];
const touch = (width) => width <= 1024;
const chromiumMissing = pageMissing || (!existsSync(CHROMIUM) && `${CHROMIUM} is missing (Debian's chromium)`) || null;
const firefoxMissing = pageMissing || (!existsSync(FIREFOX) && `${FIREFOX} is missing (Debian's firefox-esr)`) || null;
if (chromiumMissing) console.log(`skipped: chromium: ${chromiumMissing}`);
// Chromium's cases still run without firefox: no "skipped" for the whole test then.
if (firefoxMissing && !chromiumMissing) console.log(`left out in firefox: ${firefoxMissing}`);

// A first visit at a size, its worked example computed and drawn.
async function openAt(browser, [width, height, scale], options = {}) {
  const viewport = { width, height, deviceScaleFactor: scale, hasTouch: touch(width), isMobile: touch(width) };
  const page = await SectorplanPage.open(browser, singleFileUrl(), { form: true, viewport, ...options });
  await page.page.waitForFunction(DRAWN);
  // The layout follows its column's width in the next frame.
  await page.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return page;
}

describe("the page's arrangement at each size, in chromium", { skip: chromiumMissing || false }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
    if (SCREENSHOTS) mkdirSync(SCREENSHOTS, { recursive: true });
  });
  after(async () => { await browser?.close(); });

  for (const size of SIZES) {
    const [width, height] = size;
    test(`at ${width}x${height}`, async () => {
      const page = await openAt(browser, size);
      try {
        if (SCREENSHOTS) await page.page.screenshot({ path: join(SCREENSHOTS, `layout-${width}x${height}.png`) });
        assertArranged(await page.page.evaluate(MEASURE), size);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  // One change of the form, and the run it starts. Run in the page, and from the tests.
  const CHANGE = (name, value) => {
    const form = document.getElementById("design-form");
    form.elements[name].value = value;
    form.dispatchEvent(new Event("input", { bubbles: true }));
  };
  const runAfter = (page, runs) => page.page.waitForFunction((n) => window.sectorplan.runs > n &&
    (window.sectorplan.waitingForKey || window.sectorplan.exitStatus !== null), { timeout: 10000 }, runs);
  const runs = (page) => page.page.evaluate(() => window.sectorplan.runs);

  // On a laptop the explanations keep to a line each; a field with the focus shows the whole of
  // its own over the form, and nothing moves.
  test("at 1366x768 a field's whole explanation shows over the form while it has the focus, and no field moves, nor with the form's status", async () => {
    const page = await openAt(browser, [1366, 768, 1]);
    const boxes = () => page.page.$$eval("#design-form input", (inputs) => inputs.map((input) => {
      const { left, top } = input.getBoundingClientRect();
      return [input.name, Math.round(left), Math.round(top)];
    }));
    try {
      const lines = await page.page.$$eval("#design-form .field .about", (abouts) => abouts.map((about) =>
        about.getBoundingClientRect().height / parseFloat(getComputedStyle(about).lineHeight)));
      assert.ok(lines.every((count) => count < 1.5), `one line each: ${lines}`);
      const still = await boxes();
      await page.page.focus("#field-ALTITUDE");
      const shown = await page.page.$eval("#field-ALTITUDE", (input) => {
        const field = input.closest(".field");
        return [getComputedStyle(field, "::after").content, field.querySelector(".about").textContent];
      });
      assert.ok(shown[0].includes(shown[1]) && shown[0].includes("geef de hoek van de geografische breedte in graden"), shown[0]);
      assert.deepEqual(await boxes(), still);
      // The form's status after a change moves none either, and leaves everything in view.
      const before = await runs(page);
      await page.page.evaluate(CHANGE, "UITSTEEK", "6");
      await runAfter(page, before);
      assert.match(await page.page.$eval("#form-status", (status) => status.textContent), /Nieuwe ronde/);
      assert.deepEqual(await boxes(), still);
      assertArranged(await page.page.evaluate(MEASURE), [1366, 768]);
    } finally {
      await page.close();
    }
  });

  // In inches the table has two more columns, the converted lengths, and the figure less width.
  test("at 1366x768 in inches the form's fields, the wider table and the figure are in the first view", async () => {
    const page = await openAt(browser, [1366, 768, 1]);
    try {
      const before = await runs(page);
      await page.page.click('input[name="unit"][value="inch"]');
      await runAfter(page, before);
      await page.page.waitForFunction(() => document.querySelectorAll("#results-table thead th").length === 6);
      assertArranged(await page.page.evaluate(MEASURE), [1366, 768]);
    } finally {
      await page.close();
    }
  });

  // The fold's button, the run's state beside it and the terminal as the fold leaves them.
  const FOLD = () => {
    const button = document.getElementById("fold"), state = document.getElementById("run-state");
    const status = document.getElementById("status");
    const visible = (element) => element.getClientRects().length > 0 && element.getBoundingClientRect().height > 0;
    return {
      button: [button.textContent, button.getAttribute("aria-expanded")],
      state: visible(state) ? state.textContent : null,
      status: visible(status) ? status.textContent : null,
      terminal: visible(document.getElementById("terminal")),
      font: window.sectorplan.terminal.options.fontSize, cols: window.sectorplan.terminal.cols,
      right: document.getElementById("terminal").getBoundingClientRect().right, width: document.documentElement.clientWidth,
    };
  };

  const LANGUAGES = [
    [["nl-NL", "nl"], "Verberg de dialoog", "Toon de dialoog", "Wacht op een toets.", "Gestopt met fout 200; de terminal toont de melding."],
    [["en-GB", "nl"], "Hide the dialogue", "Show the dialogue", "Waiting for a key.", "Stopped with error 200; the terminal shows the message."],
  ];
  for (const [languages, hide, show, waiting, stopped] of LANGUAGES) {
    test(`the dialogue folds away and back on a phone, the run going on (${languages[0]})`, async () => {
      const page = await openAt(browser, [390, 844, 3], { languages });
      try {
        await page.waitForKeyWait();
        const open = await page.page.evaluate(FOLD);
        assert.deepEqual([open.button, open.state, open.terminal], [[hide, "true"], waiting, true]);
        await page.page.click("#fold");
        let folded = await page.page.evaluate(FOLD);
        assert.deepEqual([folded.button, folded.state, folded.terminal], [[show, "false"], waiting, false]);
        // A change of the form still computes behind the fold.
        let before = await runs(page);
        await page.page.evaluate(CHANGE, "UITSTEEK", "6");
        await runAfter(page, before);
        await page.page.waitForFunction(() => document.getElementById("results-lines").textContent.includes("uitsteekt is: 6.00 cm"));
        assert.equal(await page.page.$eval("#result-SECTOR_ZUID .value", (cell) => cell.firstChild.textContent), "71.00");
        // A run that ends says so outside the fold, with its button for a new one.
        before = await runs(page);
        await page.page.evaluate(CHANGE, "ALTITUDE", "0");
        await runAfter(page, before);
        assert.equal(await page.exitStatus(), 200);
        folded = await page.page.evaluate(FOLD);
        assert.deepEqual([folded.state, folded.status, folded.terminal], [null, stopped, false]);
        assert.equal(await page.page.$eval("#restart", (button) => button.getBoundingClientRect().height > 0), true);
        // The window grew while the terminal was folded (as a tablet's would, the same kind of
        // screen, which puppeteer changes without loading the page again): shown again, the
        // terminal fits the room it has now.
        const upright = folded.font;
        await page.page.setViewport({ width: 1024, height: 1366, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
        await page.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        assert.equal(await page.page.evaluate(() => window.sectorplan.terminal.options.fontSize), upright, "the font kept while folded");
        await page.page.click("#fold");
        const shown = await page.page.evaluate(FOLD);
        assert.deepEqual([shown.button, shown.terminal, shown.cols], [[hide, "true"], true, 80]);
        assert.ok(shown.font > upright && shown.right <= shown.width, `fitted again: font ${shown.font} after ${upright}, ${shown.right} in ${shown.width}`);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test("a run typed by hand shows the folded terminal again, with the keyboard in it", async () => {
    const page = await openAt(browser, [360, 640, 3]);
    try {
      await page.page.click("#fold");
      await page.byHand();
      const shown = await page.page.evaluate(FOLD);
      assert.deepEqual([shown.button[1], shown.terminal, shown.cols], ["true", true, 80]);
      assert.ok(shown.font > 0);
      await page.type("60\r");
      await page.waitForText("geef de dikte van het platvorm");
    } finally {
      await page.close();
    }
  });
});

describe("the page's arrangement in firefox", { skip: firefoxMissing || false }, () => {
  let browser;
  before(async () => { browser = await launchBrowser("firefox"); });
  after(async () => { await browser?.close(); });
  for (const size of [[390, 844, 3], [1366, 768, 1]]) {
    test(`at ${size[0]}x${size[1]}`, async () => {
      const page = await openAt(browser, size);
      try {
        if (SCREENSHOTS) await page.page.screenshot({ path: join(SCREENSHOTS, `layout-firefox-${size[0]}x${size[1]}.png`) });
        assertArranged(await page.page.evaluate(MEASURE), size);
      } finally {
        await page.close();
      }
    });
  }
});
