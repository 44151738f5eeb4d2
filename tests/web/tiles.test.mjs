// "Mal op ware grootte afdrukken" in Chromium (and the worked example in Firefox), printed as
// chromium prints it (page.pdf with the page's own page rule) and read back with poppler: the
// sheets the page counts before printing are the PDF's pages, each A4 (Letter for en-US) with its
// row and column name and its "100 mm" check bar, which measures 100 mm on the paper; the tiles
// are made only for that print and gone after it, and the workshop sheet prints without them. A
// design of more than 500 sheets is counted and offered as SVG, unprinted; one without pieces
// prints nothing. Headless browsers have no print dialog: window.print is replaced by a counter,
// and page.pdf is the printing that follows it.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

import { CHROMIUM, FIREFOX, FORM_CHANGE, PAGE_DIR, SectorplanPage, launchBrowser, singleFileUrl } from "./browser.mjs";

const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)"
  : !existsSync("/usr/bin/pdftotext") ? "pdftotext is missing (Debian's poppler-utils)"
  : null;
if (missing) console.log(`skipped: ${missing}`);

const SIZES = { A4: [595.28, 841.89], Letter: [612, 792] };
const DPI = 300;


// The page with the form's design changed, once its run has the results or has ended; printing
// counted, not done.
async function designed(browser, fields, choices, options = {}) {
  const page = await SectorplanPage.open(browser, singleFileUrl(), { form: true, ...options });
  const ready = (n) => window.sectorplan.runs > n && (window.sectorplan.exitStatus !== null ||
    Boolean(document.getElementById("results-tiles")) && !document.getElementById("results").hidden);
  let runs = 0;
  if (Object.keys(fields).length + Object.keys(choices).length > 0) {
    await page.page.waitForFunction(ready, { timeout: 10000 }, 0);
    runs = await page.page.evaluate(() => window.sectorplan.runs);
    await page.page.evaluate(FORM_CHANGE, fields, choices);
  }
  await page.page.waitForFunction(ready, { timeout: 10000 }, runs);
  await page.page.evaluate(() => {
    window.printed = 0;
    window.print = () => { window.printed += 1; };
  });
  return page;
}

// What the page says when the tiles' button is pressed, and its buttons' words.
async function press(page) {
  await page.page.click("#results-tiles");
  return page.page.$eval("#results-tiles-ask", (ask) => ({
    shown: !ask.hidden, says: ask.querySelector("p").textContent,
    buttons: [...ask.querySelectorAll("button")].map((button) => button.textContent),
    focused: ask.contains(document.activeElement) ? document.activeElement.textContent : null,
  }));
}

const TILES = () => document.querySelectorAll("#template-tiles .template-tile").length;

// Reads one sheet's PDF page at DPI as grey pixels and gives the longest dark run along a row
// between rows `from` and `to` mm from the top: the check bar's length in mm.
function barLength(pdf, pageNumber, fromMm, toMm) {
  const base = pdf.replace(/\.pdf$/, `-${pageNumber}`);
  execFileSync("pdftoppm", ["-gray", "-r", String(DPI), "-f", String(pageNumber), "-l", String(pageNumber), "-singlefile", pdf, base]);
  const pgm = readFileSync(base + ".pgm");
  const [, width, height, max] = /^P5\s+(\d+)\s+(\d+)\s+(\d+)\s/.exec(pgm.toString("latin1", 0, 40)).map(Number);
  const start = pgm.length - width * height;
  assert.equal(max, 255);
  let longest = 0;
  for (let y = Math.round(fromMm / 25.4 * DPI); y < Math.min(height, Math.round(toMm / 25.4 * DPI)); ++y) {
    let run = 0;
    for (let x = 0; x < width; ++x) {
      run = pgm[start + y * width + x] < 128 ? run + 1 : 0;
      longest = Math.max(longest, run);
    }
  }
  return longest / DPI * 25.4;
}

const WORKED_EXAMPLE = "the worked example";
const DESIGNS = [
  [WORKED_EXAMPLE, {}, {}, "A4", 15],
  ["a southern latitude typed as 34 with Z", { ALTITUDE: "34" }, { hemisphere: "Z" }, "A4", null],
  ["lengths in inches", { HOOGTE_RBOX: "23,625", DIKTE_PLATVORM: "0.75", HOOGTE_PLATVORM: "4", LENGTE_AANDRIJFARM: "8",
    BREEDTE_PLATVORM: "24", UITSTEEK: "2" }, { unit: "inch" }, "A4", null],
  ["a platform of 3 m", { HOOGTE_RBOX: "300", DIKTE_PLATVORM: "5", HOOGTE_PLATVORM: "30", LENGTE_AANDRIJFARM: "40",
    BREEDTE_PLATVORM: "300", UITSTEEK: "10" }, {}, "A4", null],
  ["the worked example in American English", {}, {}, "Letter", null, { languages: ["en-US", "en"] }],
];
// What the page says of a tiling, in either language: the count, the paper, rows and columns.
const ASKED = /(?:beslaat|takes) (\d+) (?:bladen? )?(A4|Letter)(?: pages?)?: (\d+) (?:rij|rijen|rows?) (?:van|of) (\d+) \((?:A1 tot|A1 to) (\w+)\)/;

describe("the template printed at full size in tiles", { skip: missing || false }, () => {
  // The printed tiles stay in the build folder, for a person to look at.
  const folder = join(PAGE_DIR || ".", "..", "templates");
  let browser;
  before(async () => {
    browser = await launchBrowser();
    mkdirSync(folder, { recursive: true });
  });
  after(async () => {
    await browser?.close();
  });

  // The tiles' PDF: the count said before is its pages, each the paper's size with its name and
  // check bar; made only when printed, gone after, never with the workshop sheet.
  async function checkTiles(page, what, paper, count, pdfOptions = {}) {
    assert.equal(await page.page.evaluate(TILES), 0, `${what}: no tiles before printing is asked`);
    const asked = await press(page);
    assert.ok(asked.shown, `${what}: the page asks first`);
    const match = ASKED.exec(asked.says);
    assert.ok(match, `${what}: the page counts the sheets: ${asked.says}`);
    const [, said, saidPaper, rows, columns, last] = match;
    assert.equal(saidPaper, paper);
    assert.equal(Number(said), Number(rows) * Number(columns));
    if (count) assert.equal(Number(said), count, `${what}: the sheets`);
    assert.match(asked.says, paper === "A4" ? /100\s% \(werkelijke grootte\)/ : /100\s% \(actual size\)/);
    assert.equal(asked.focused, asked.buttons[0], `${what}: the keys go on at "${asked.buttons[0]}"`);
    await page.page.click("#results-tiles-ask button");
    assert.equal(await page.page.evaluate(() => window.printed), 1, `${what}: printed once`);
    assert.equal(await page.page.evaluate(TILES), Number(said));
    const pdf = join(folder, "tiles-" + what.replace(/\W+/g, "-") + ".pdf");
    await page.page.pdf({ path: pdf, preferCSSPageSize: true, ...pdfOptions });
    const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
    assert.equal(Number(/^Pages:\s+(\d+)/m.exec(info)[1]), Number(said), `${what}: the PDF's pages are the sheets said`);
    // Within a point: firefox takes the paper's size in inches, to two decimals.
    const size = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info).slice(1).map(Number);
    assert.ok(size.every((pts, i) => Math.abs(pts - SIZES[paper][i]) <= 1), `${what}: ${paper}, not ${size.join(" x ")} pts`);
    for (let n = 1; n <= Number(said); ++n) {
      const text = execFileSync("pdftotext", ["-f", String(n), "-l", String(n), "-layout", pdf, "-"], { encoding: "utf8" });
      const row = String.fromCharCode(65 + Math.floor((n - 1) / Number(columns)));
      const name = row + String((n - 1) % Number(columns) + 1);
      assert.match(text, new RegExp(`(^|\\s)${name}(\\s|$)`), `${what}: page ${n} is ${name}`);
      assert.ok(text.includes("100 mm"), `${what}: page ${n} has the check bar`);
      assert.doesNotMatch(text, /werkblad|workshop sheet/i, `${what}: page ${n} holds nothing of the sheet`);
    }
    assert.equal(last, String.fromCharCode(64 + Number(rows)) + columns);
    assert.equal(await page.page.evaluate(TILES), 0, `${what}: the tiles are gone after printing`);
    assert.equal(await page.page.evaluate(() => document.activeElement.id), "results-tiles", `${what}: the keys go on at the button`);
    assert.equal(await page.page.evaluate(() => document.documentElement.classList.contains("template-tiles-printing")), false);
    return pdf;
  }

  for (const [what, fields, choices, paper, count, options] of DESIGNS) {
    test(`${what}: the sheets said are the sheets printed, each named, with its check bar`, async () => {
      const page = await designed(browser, fields, choices, options);
      try {
        const pdf = await checkTiles(page, what, paper, count);
        if (what === WORKED_EXAMPLE) {
          // The check bar under the first sheet's window (273 mm down on A4) is 100 mm on paper.
          const bar = barLength(pdf, 1, 280, 286);
          assert.ok(Math.abs(bar - 100) <= 0.5, `the check bar is ${bar.toFixed(2)} mm on paper`);
          // The workshop sheet prints as before, without a tile.
          const sheet = join(folder, "tiles-then-sheet.pdf");
          await page.page.pdf({ path: sheet, preferCSSPageSize: true });
          const text = execFileSync("pdftotext", ["-layout", sheet, "-"], { encoding: "utf8" });
          assert.match(text, /werkblad/);
          assert.doesNotMatch(text, /blad 1 van|(^|\s)A1(\s|$)/m);
          assert.match(execFileSync("pdfinfo", [sheet], { encoding: "utf8" }), /^Pages:\s+1$/m);
        }
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test("a design of more than 500 sheets is counted and offered as SVG, not printed", async () => {
    const page = await designed(browser, { HOOGTE_RBOX: "10000", DIKTE_PLATVORM: "5", HOOGTE_PLATVORM: "30",
      LENGTE_AANDRIJFARM: "40", BREEDTE_PLATVORM: "300", UITSTEEK: "10" }, {});
    try {
      const asked = await press(page);
      const [, count] = /^De mal zou ([\d.]+) bladen A4 beslaan, meer dan 500: sla hem op als SVG/.exec(asked.says) || [];
      assert.ok(Number((count || "0").replace(".", "")) > 500, asked.says);
      assert.deepEqual(asked.buttons, ["Mal als SVG", "Sluiten"]);
      await page.page.click("#results-tiles-ask button");
      const download = await page.download();
      assert.equal(download && download.name, "ontwerp-mal.svg");
      assert.equal(await page.page.evaluate(() => window.printed), 0);
      assert.equal(await page.page.evaluate(TILES), 0);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  // No pieces, no tiles: the sentence says why, and the button does nothing.
  const NO_PIECES = [
    ["a platform on the ground", { HOOGTE_PLATVORM: "0" }, "#results-template-note", /^Geen mal voor dit ontwerp: .*0\.00 cm/],
    ["an overhang too large, a run that ends with 207", { UITSTEEK: "100" }, "#results-failure", /207/],
  ];
  for (const [what, fields, sentence, says] of NO_PIECES) {
    test(`${what}: a sentence instead of the tiles`, async () => {
      const page = await designed(browser, fields, {});
      try {
        const shown = await page.page.$eval(sentence, (element) => (element.hidden ? null : element.textContent));
        assert.match(shown || "", says);
        const button = await page.page.evaluate(() => {
          const button = document.getElementById("results-tiles");
          return Boolean(button) && !document.getElementById("results").hidden && !button.disabled;
        });
        assert.equal(button, false, `${what}: no button to press`);
        await page.page.evaluate(() => document.getElementById("results-tiles")?.click());
        assert.equal(await page.page.evaluate(() => !document.getElementById("results-tiles-ask")?.hidden), false);
        assert.equal(await page.page.evaluate(() => window.printed), 0);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test("the worked example's tiles in Firefox", { skip: !existsSync(FIREFOX) && `${FIREFOX} is missing` }, async () => {
    const firefox = await launchBrowser("firefox");
    try {
      const page = await designed(firefox, {}, {});
      try {
        await checkTiles(page, "firefox", "A4", 15, { format: "A4" });
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    } finally {
      await firefox.close();
    }
  });
});
