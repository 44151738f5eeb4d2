// The page's results panel and printed sheet in headless chromium against the native program:
// the panel's lines are the native report file's, whatever is answered about the report; the
// printed sheet is one white page of the chosen paper with the inputs, the results and the
// cutting table, and the program's vectors drawn at a workshop scale, or the drawing's error;
// the report's download is named from the typed name's UTF-8 as the native program names its
// file, and the page says so; the side view saves as a PNG of the canvas's own pixels.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { CHROMIUM, FIREFOX, PAGE_DIR, SectorplanPage, launchBrowser, serveFolder, singleFileUrl } from "./browser.mjs";
import { NATIVE_PROGRAM, nativeMissing, nativeScreens } from "./native.mjs";

const WORKED_EXAMPLE = ["60", "2", "10", "52", "20", "60", "5"];
const answers = (inputs) => inputs.map((value) => value + "\r").join("");
const DRIVE = "j1.5\r1500\r12\r";

// The pass's design as the native program hands it, the drawing's vectors among it.
const DESIGN_HELPER = join(process.env.SECTORPLAN_NATIVE_BUILD || "", "tests", "console", "page", "pass_design_native");
const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)"
  : !existsSync("/usr/bin/pdftotext") ? "pdftotext is missing (Debian's poppler-utils)"
  : !existsSync(DESIGN_HELPER) ? `the native helper ${DESIGN_HELPER} is missing`
  : nativeMissing();
if (missing) console.log(`skipped: ${missing}`);

const utf8 = (text) => Buffer.from(text, "utf8");

// The native program through pipes in a fresh folder (with the folders `folders` made first):
// its exit status and every file it left, each path as its bytes.
function nativeFiles(input, folders = []) {
  const work = mkdtempSync(join(tmpdir(), "sectorplan-native-"));
  try {
    for (const folder of folders) mkdirSync(join(work, folder));
    const run = spawnSync(NATIVE_PROGRAM, [], { input, cwd: work, env: { PATH: process.env.PATH } });
    // Paths as Buffers throughout: a name need not be UTF-8.
    const files = [];
    const walk = (relative) => {
      const folder = Buffer.concat([Buffer.from(work + "/"), relative]);
      for (const name of readdirSync(folder, { encoding: "buffer" })) {
        const path = Buffer.concat([relative, name]);
        const full = Buffer.concat([folder, name]);
        if (statSync(full).isDirectory()) walk(Buffer.concat([path, Buffer.from("/")]));
        else files.push({ path, bytes: readFileSync(full) });
      }
    };
    walk(Buffer.alloc(0));
    return { status: run.status, files };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The native report file of a pass typed as the page's tests type it ("\r" as Enter).
function nativeReport(typed) {
  const run = nativeFiles(typed.replaceAll("\r", "\n") + "jrapport.txt\nnn");
  assert.equal(run.files.length, 1, "the native program wrote its report file");
  return run.files[0].bytes;
}

const reportLines = (bytes) => bytes.toString("latin1").replace(/\r\n$/, "").split("\r\n");

// The files of a download folder once chromium has written them, at least `count` of them.
async function downloads(folder, count, waitMs = 5000) {
  for (let i = 0; i < waitMs / 50; ++i) {
    const names = readdirSync(folder).filter((name) => !name.endsWith(".crdownload"));
    if (names.length >= count) return names.map((name) => ({ name, bytes: readFileSync(join(folder, name)) }));
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return readdirSync(folder).map((name) => ({ name, bytes: null }));
}

// A binary PPM (P6) as its size and a function giving a pixel's red, green and blue.
function readPpm(bytes) {
  const header = bytes.toString("latin1", 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+(\d+)\s/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  const start = header[0].length;
  return { width, height, at: (x, y) => [...bytes.subarray(start + 3 * (y * width + x), start + 3 * (y * width + x) + 3)] };
}

describe("the page's results panel and sheet", { skip: missing || false }, () => {
  // The printed sheets stay in the build folder, as PDF and PNG, for a person to look at.
  const sheets = join(PAGE_DIR, "..", "sheets");
  let browser, server;
  before(async () => {
    browser = await launchBrowser();
    server = await serveFolder(PAGE_DIR);
    mkdirSync(sheets, { recursive: true });
  });
  after(async () => {
    await server?.close();
    await browser?.close();
  });

  const open = (url = singleFileUrl()) => SectorplanPage.open(browser, url);
  const panelLines = (page) => page.page.evaluate(() => document.getElementById("results-lines").textContent.split("\n"));
  const panelShown = (page) => page.page.evaluate(() => !document.getElementById("results").hidden);

  // What is typed for a pass, what the report question is answered, and what follows.
  const PASSES = [
    ["without drive data, the report declined", answers(WORKED_EXAMPLE) + "n", "n"],
    ["with drive data, the report written", answers(WORKED_EXAMPLE) + DRIVE, "jx.txt\r"],
    ["the second of two passes", answers(WORKED_EXAMPLE) + "nnnj" + answers(["45", "3", "12", "50", "25", "70", "4"]) + "n", "n"],
  ];
  for (const [what, typed, report] of PASSES) {
    test(`the panel holds the native report file's lines, ${what}`, async () => {
      const pass = typed.split("nnnj").pop();
      const expected = reportLines(nativeReport(pass));
      assert.equal(expected.length, 32);
      const page = await open();
      try {
        await page.type(typed);
        await page.waitForText("Wilt u de output");
        assert.deepEqual(await panelLines(page), expected);
        await page.type(report, "n");
        await page.waitForText("nieuwe waarden");
        await page.type("j");
        await page.waitForText("geef de hoogte van het zwaartepunt");
        assert.ok(await panelShown(page), "the panel stays while the next pass asks its first question");
        assert.deepEqual(await panelLines(page), expected);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test("the panel's lines save as a file of the native report's bytes, and copy", async () => {
    const expected = nativeReport(answers(WORKED_EXAMPLE) + "n");
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(server.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
    const page = await open(server.url);
    try {
      await page.type(answers(WORKED_EXAMPLE), "n");
      await page.waitForText("Wilt u de output");
      await page.page.click("#results-save");
      const [saved] = await downloads(page.downloads, 1);
      assert.ok(saved.bytes && saved.bytes.equals(expected), "the same bytes as the native report file");
      await page.page.click("#results-copy");
      await page.page.waitForFunction(() => document.getElementById("results-copied").textContent !== "");
      const copied = await page.page.evaluate(() => navigator.clipboard.readText());
      assert.deepEqual(copied.split("\n"), reportLines(expected));
    } finally {
      await page.close();
      await context.clearPermissionOverrides();
    }
  });

  const DPI = 100;

  // The page printed as chromium prints it: the PDF's pages, its text and its picture at DPI dots an inch.
  async function printed(page, name, paper = { preferCSSPageSize: true }) {
    const pdf = join(sheets, name + ".pdf");
    await page.page.pdf({ path: pdf, ...paper });
    const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
    const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
    execFileSync("pdftoppm", ["-r", String(DPI), "-singlefile", pdf, join(sheets, name)]);
    execFileSync("pdftoppm", ["-r", String(DPI), "-singlefile", "-png", pdf, join(sheets, name)]);
    return { info, text, picture: readPpm(readFileSync(join(sheets, name + ".ppm"))) };
  }

  // A picture's share of near-white pixels, its pixels in the side view's red (the sector radii
  // on paper), and the printed length in mm of its longest row of blue (the ground line).
  function inks(picture) {
    let white = 0, red = 0, groundMm = 0;
    for (let y = 0; y < picture.height; ++y) {
      let first = -1, last = -1, blue = 0;
      for (let x = 0; x < picture.width; ++x) {
        const [r, g, b] = picture.at(x, y);
        if (r > 235 && g > 235 && b > 235) ++white;
        if (r > 120 && g < 70 && b < 70) ++red;
        // Blue, or blue half over white where the line's width straddles two rows of pixels.
        if (b - Math.max(r, g) > 60) {
          if (first < 0) first = x;
          last = x;
          ++blue;
        }
      }
      if (blue > 50) groundMm = Math.max(groundMm, (last - first + 1) * 25.4 / DPI);
    }
    return { white: white / (picture.width * picture.height), red, groundMm };
  }

  // The dark pixels of the band of rows from `top` to `bottom` mm: how many are near black (under
  // 60 in each colour), and how many are dark but grey or coloured.
  function band(picture, top, bottom) {
    let black = 0, grey = 0;
    for (let y = Math.round(top * DPI / 25.4); y < Math.round(bottom * DPI / 25.4); ++y) {
      for (let x = 0; x < picture.width; ++x) {
        const [r, g, b] = picture.at(x, y);
        if (Math.max(r, g, b) < 60) ++black;
        else if (Math.max(r, g, b) < 160) ++grey;
      }
    }
    return { black, grey };
  }

  const words = (text) => text.split("\n").map((line) => line.trim().replace(/\s+/g, " ")).join("\n");
  const A4 = [595.28, 841.89], LETTER = [612, 792];
  function pageSize(info) {
    assert.match(info, /Pages:\s+1\n/, "one page");
    return info.match(/Page size:\s+([\d.]+) x ([\d.]+) pts/).slice(1).map(Number);
  }
  const near = (size, expected) => Math.abs(size[0] - expected[0]) < 1 && Math.abs(size[1] - expected[1]) < 1;
  const sheetMarks = (page) => page.page.evaluate(() => [...document.querySelectorAll("#sheet g.mark")].map((mark) => mark.dataset.tag));
  const MARKS = ["1", "2", "3", "4", "5", "6", "7", "A", "B", "C", "D", "D", "E", "F"];

  // The worked example with and without its drive (a 1.25 mm rod, 60 turns a minute, a pulley of
  // 10 mm): what its sheet holds and what it must not.
  const WORKED_DRIVE = "j1.25\r60\r10\r";
  const CUTTING = ["640.3", "852.3", "162.4", "347.15", "587.8", "769.55", "38°"];
  const SHEETS = [
    ["without the drive", answers(WORKED_EXAMPLE) + "n", ["202.0", "360° × 60 / 1436"], ["Spoed van het", "Tempo van de aandrijfarm", "omw./min", "202.2"]],
    ["with the drive", answers(WORKED_EXAMPLE) + WORKED_DRIVE, ["202.2", "60 × 3.37 mm", "Toeren van de motor 60.00 omw./min", "Vertraging 22.27 op 1",
      "Doorsnee secundaire as 222.74"], ["202.0"]],
  ];
  for (const [what, typed, holds, lacks] of SHEETS) {
    test(`the worked example's sheet ${what} is one white A4 page with its tables, marks and scale, made only to print`, async () => {
      const page = await open();
      try {
        await page.type(typed, "n", "n");
        await page.waitForText("nieuwe waarden");
        // The sheet and its drawing cost a pass more than the rest of the page: made for the printer only.
        assert.equal(await page.page.evaluate(() => document.getElementById("sheet")), null, "no sheet before printing");
        const { info, text, picture } = await printed(page, "worked-example-" + what.replaceAll(" ", "-"));
        assert.ok(near(pageSize(info), A4), `A4 portrait, not ${pageSize(info)}`);
        const sheet = words(text);
        for (const said of ["werkblad", "Uitsteek 5.00 cm", "Geografische breedte 52.00 graden",
          "Doorsnee van de zuidelijke sector 69.43 cm 34.715", "Breedte van de zuidelijke sector bij het platform 58.78 cm",
          "Schaal 1:10", "10 cm", "oker: aandrijfarm", ...CUTTING, ...holds]) {
          assert.ok(sheet.includes(said), `the sheet says "${said}"`);
        }
        for (const absent of ["wilt u nieuwe waarden", "Waarschuwing", "Betekenis van de kleuren", "Kopi", "PNG", ...lacks]) {
          assert.ok(!sheet.includes(absent), `no "${absent}" on the sheet`);
        }
        assert.deepEqual(await sheetMarks(page), MARKS);
        const native = JSON.parse(execFileSync(DESIGN_HELPER, WORKED_EXAMPLE, { encoding: "utf8" }));
        const drawn = await page.page.evaluate(() => [...document.querySelectorAll('#sheet-view [data-layer="lines"] line')]
          .map((line) => ["x1", "y1", "x2", "y2"].map((name) => Number(line.getAttribute(name)) - 0.5)));
        assert.deepEqual(drawn, native.drawing.lines.map((l) => [l.x1, l.y1, l.x2, l.y2]), "the sheet draws the program's lines");
        // 1:10 on paper: the ground line's 560 pixels of 2.5 mm are 140 mm.
        const printedInks = inks(picture);
        assert.ok(Math.abs(printedInks.groundMm - 140) < 2.5, `the ground line is ${printedInks.groundMm} mm long`);
        assert.ok(printedInks.white > 0.9, `the page is ${printedInks.white} white`);
        assert.ok(printedInks.red > 200, `the sector radii print in red (${printedInks.red} pixels)`);
        // The heading, below the page's 12 mm margin, prints black, not grey.
        const heading = band(picture, 12, 18);
        assert.ok(heading.black > 300 && heading.black > 3 * heading.grey, `the heading is black (${JSON.stringify(heading)})`);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test("the sheet prints on Letter where it is chosen, and stays chosen for the next run", async () => {
    const page = await open();
    try {
      await page.type(answers(WORKED_EXAMPLE), "n");
      await page.waitForText("Wilt u de output");
      assert.equal(await page.page.$eval("#results-paper", (choice) => choice.value), "A4");
      await page.page.select("#results-paper", "Letter");
      const { info } = await printed(page, "worked-example-letter");
      assert.ok(near(pageSize(info), LETTER), `Letter, not ${pageSize(info)}`);
      await page.type("n", "n", "j", answers(["45", "3", "12", "50", "25", "70", "4"]), "n");
      await page.waitForText("Wilt u de output");
      assert.equal(await page.page.$eval("#results-paper", (choice) => choice.value), "Letter");
      const next = await printed(page, "second-pass-letter");
      assert.ok(near(pageSize(next.info), LETTER), `Letter, not ${pageSize(next.info)}`);
      assert.ok(words(next.text).includes("Uitsteek 4.00 cm"), "the second pass's sheet");
    } finally {
      await page.close();
    }
  });

  test("a design whose drawing ends with 201 prints its tables and says it cannot be drawn, and the run goes on", async () => {
    const design = ["60", "2", "10", "52", "20000", "60", "5"];
    const page = await open();
    try {
      await page.type(answers(design), "n");
      await page.waitForText("Wilt u de output");
      const { info, text } = await printed(page, "error-201");
      pageSize(info);
      const failure = await page.page.evaluate(() => document.getElementById("sheet-failure").textContent);
      assert.match(failure, /\b201\b/);
      const sheet = words(text);
      for (const said of ["fout 201", "Lengte van de aandrijfarm 20000.00 cm", "Doorsnee van de noordelijke sector 128.06 cm", "640.3"]) {
        assert.ok(sheet.includes(said), `the sheet says "${said}"`);
      }
      assert.ok(!sheet.includes("Schaal"), "no scale without a drawing");
      await page.type("n", "n", "n");
      assert.equal(await page.exitStatus(), 0);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  // The largest workshop scale that fits the page: a taller design on a smaller one, and one that
  // fits none shrunk and said to be not to scale. The ground line, 560 of the picture's pixels of
  // 2.5 mm whatever the design, prints 1400 / N mm long at 1:N.
  const SCALED = [
    ["a centre of gravity 1.5 m up", ["150", "2", "10", "52", "20", "60", "5"], 20],
    ["a centre of gravity 4 m up", ["400", "2", "10", "52", "20", "60", "5"], 50],
    ["a centre of gravity 15 m up", ["1500", "2", "10", "52", "20", "60", "5"], null],
  ];
  for (const [what, design, scale] of SCALED) {
    test(`the sheet's drawing of ${what} is at ${scale ? "1:" + scale : "no scale"}, on one page`, async () => {
      const page = await open();
      try {
        await page.type(answers(design), "n");
        await page.waitForText("Wilt u de output");
        const { info, text, picture } = await printed(page, `scale-${scale || "none"}`);
        pageSize(info);
        const sheet = words(text);
        if (scale) {
          assert.ok(sheet.includes(`Schaal 1:${scale} 10 cm`), `the sheet states 1:${scale}`);
          const { groundMm } = inks(picture);
          assert.ok(Math.abs(groundMm - 1400 / scale) < 2.5, `the ground line is ${groundMm} mm long at 1:${scale}`);
        } else {
          assert.ok(sheet.includes("Niet op schaal") && !sheet.includes("Schaal 1:"), "said to be not to scale");
        }
      } finally {
        await page.close();
      }
    });
  }

  test("a design's name from the form heads its sheet", async () => {
    const page = await SectorplanPage.open(browser, singleFileUrl(), { form: true });
    try {
      const runs = await page.page.evaluate(() => window.sectorplan.runs);
      await page.page.evaluate(() => {
        const form = document.getElementById("design-form");
        form.elements.Naam.value = "plaat 1";
        form.dispatchEvent(new Event("input", { bubbles: true }));
      });
      await page.page.waitForFunction((n) => window.sectorplan.runs > n && window.sectorplan.waitingForKey, { timeout: 10000 }, runs);
      const { text } = await printed(page, "named");
      assert.match(words(text), /Ontwerp: plaat 1 · Gemaakt op/);
    } finally {
      await page.close();
    }
  });

  // A browser whose language is American English: its sheet is in English, on Letter.
  test("in a browser asking for en-US the sheet is English, on Letter", async () => {
    const page = await SectorplanPage.open(browser, singleFileUrl(), { languages: ["en-US", "en"] });
    try {
      await page.type(answers(WORKED_EXAMPLE), "n");
      await page.waitForText("Wilt u de output");
      assert.equal(await page.page.$eval("#results-paper", (choice) => choice.value), "Letter");
      const { info, text } = await printed(page, "worked-example-en-US");
      assert.ok(near(pageSize(info), LETTER), `Letter, not ${pageSize(info)}`);
      const sheet = words(text);
      for (const said of ["workshop sheet", "Overhang 5.00 cm", "Trammel radius 640.3 347.15 769.55", "Scale 1:", "10 cm",
        "ochre: drive arm"]) {
        assert.ok(sheet.includes(said), `the sheet says "${said}"`);
      }
    } finally {
      await page.close();
    }
  });

  // Firefox prints through WebDriver BiDi, which takes the paper's size and margins from the
  // print command rather than from the page's @page: given as the sheet's own.
  test("the sheet in Firefox is one white A4 page with its tables and scale", { skip: !existsSync(FIREFOX) && `${FIREFOX} is missing` }, async () => {
    const firefox = await launchBrowser("firefox");
    try {
      const page = await SectorplanPage.open(firefox, singleFileUrl());
      try {
        await page.type(answers(WORKED_EXAMPLE), "n");
        await page.waitForText("Wilt u de output");
        const { info, text, picture } = await printed(page, "worked-example-firefox",
          { format: "a4", margin: { top: "12mm", bottom: "12mm", left: "12mm", right: "12mm" } });
        assert.ok(near(pageSize(info), A4), `A4, not ${pageSize(info)}`);
        const sheet = words(text);
        for (const said of ["werkblad", "Uitsteek 5.00 cm", ...CUTTING, "Schaal 1:10", "10 cm"]) {
          assert.ok(sheet.includes(said), `the sheet says "${said}"`);
        }
        assert.ok(!sheet.includes("wilt u nieuwe waarden"), "no screen question");
        assert.ok(inks(picture).white > 0.9, "white");
        assert.deepEqual(await sheetMarks(page), MARKS);
      } finally {
        await page.close();
      }
    } finally {
      await firefox.close();
    }
  });

  // Report names typed as UTF-8: the folder the native program needs, and the file name's bytes
  // beyond what it writes into (the download's name is the last part after "/").
  const CUT = "a".repeat(77) + "€.txt";  // 77 + 3 bytes: cut at 79 inside the euro sign
  const NAMES = [
    ["accents", "café.txt", []],
    ["the euro sign and a blank", "Grüße €.txt", []],
    ["a CJK character", "報告.txt", []],
    ["a name cut at 79 bytes inside a character", CUT, []],
    ["a name with a folder", "rapporten/été.txt", ["rapporten"]],
  ];
  for (const [what, name, folders] of NAMES) {
    test(`the report's download is named as the native file, ${what}`, async () => {
      const native = nativeFiles(answers(WORKED_EXAMPLE).replaceAll("\r", "\n") + "nj" + name + "\nnn", folders);
      assert.equal(native.status, 0);
      assert.equal(native.files.length, 1);
      const path = native.files[0].path;
      const expected = new TextDecoder().decode(path.subarray(path.lastIndexOf("/") + 1));
      const page = await open();
      try {
        await page.type(answers(WORKED_EXAMPLE), "n", "j", name + "\r");
        const [download] = await downloads(page.downloads, 1);
        assert.equal(download.name, expected);
        assert.ok(download.bytes.equals(native.files[0].bytes), "the native report's bytes");
        const said = await page.page.evaluate(() => document.getElementById("results-offered").textContent);
        assert.ok(said.includes(expected), `the page says "${said}"`);
        if (name === CUT) assert.ok(expected.endsWith("a\uFFFD"), "one replacement character for the cut");
      } finally {
        await page.close();
      }
    });
  }

  test("the report is offered again under its name, and the typed name echoes as on a native terminal", async () => {
    const name = "Grüße €.txt";
    const steps = [[answers(WORKED_EXAMPLE), "aandrijvingsspecificaties"], ["n", "Wilt u de output"], ["j", "Geef naam"],
      [utf8(name).toString("latin1"), ".txt"]];
    const screens = await nativeScreens(steps);
    const page = await open();
    try {
      await page.type(answers(WORKED_EXAMPLE), "n", "j", name);
      await page.waitForText(".txt");
      const [shown, native] = [(await page.screen()).map((row) => row.text), screens.at(-1).map((row) => row.text)];
      assert.deepEqual(shown, native);
      await page.type("\r");
      const [first] = await downloads(page.downloads, 1);
      rmSync(join(page.downloads, first.name));
      await page.page.click("#results-offer-again");
      const [again] = await downloads(page.downloads, 1);
      assert.equal(again.name, first.name);
      assert.ok(again.bytes.equals(first.bytes));
    } finally {
      await page.close();
    }
  });

  test("the side view saves as a PNG of the canvas's 640x480 pixels, also after the run has ended", async () => {
    const page = await open();
    try {
      const shown = () => page.page.evaluate(() => !document.getElementById("results-png").hidden);
      await page.type(answers(WORKED_EXAMPLE), "n", "n");
      assert.equal(await shown(), false, "no button before the side view shows");
      await page.type("j");
      assert.ok(await page.sideViewShown());
      await page.type("n");
      assert.equal(await page.exitStatus(), 0);
      assert.ok(await shown());
      await page.page.click("#results-png");
      const [png] = await downloads(page.downloads, 1);
      assert.match(png.name, /\.png$/);
      assert.equal(png.bytes.toString("latin1", 1, 4), "PNG");
      assert.deepEqual([png.bytes.readUInt32BE(16), png.bytes.readUInt32BE(20)], [640, 480]);
      const same = await page.page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
        const copy = new OffscreenCanvas(640, 480).getContext("2d");
        copy.drawImage(bitmap, 0, 0);
        const saved = copy.getImageData(0, 0, 640, 480).data;
        const canvas = window.sectorplan.canvas;
        const shownPixels = canvas.getContext("2d").getImageData(0, 0, 640, 480).data;
        return saved.every((v, i) => v === shownPixels[i]);
      }, png.bytes.toString("base64"));
      assert.ok(same, "the PNG's pixels are the canvas's");
    } finally {
      await page.close();
    }
  });
});
