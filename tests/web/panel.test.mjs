// The page's results panel and printed sheet in headless chromium against the native program:
// the panel's lines are the native report file's, whatever is answered about the report; the
// printed sheet is one A4 page with the report's numbers and the drawing drawn from the program's
// vectors (pass_design_native), or the drawing's error;
// the report's download is named from the typed name's UTF-8 as the native program names its
// file, and the page says so; the side view saves as a PNG of the canvas's own pixels.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { CHROMIUM, PAGE_DIR, SectorplanPage, launchBrowser, serveFolder, singleFileUrl } from "./browser.mjs";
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
  async function printed(page, name) {
    const pdf = join(sheets, name + ".pdf");
    await page.page.pdf({ path: pdf, preferCSSPageSize: true });
    const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
    const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
    execFileSync("pdftoppm", ["-r", String(DPI), "-singlefile", pdf, join(sheets, name)]);
    execFileSync("pdftoppm", ["-r", String(DPI), "-singlefile", "-png", pdf, join(sheets, name)]);
    return { info, text, picture: readPpm(readFileSync(join(sheets, name + ".ppm"))) };
  }

  // The widest run of near-black pixels on any row, in millimetres, and how many
  // pixels of the side view's red and green the picture holds.
  function drawingOn(picture) {
    let widest = 0, red = 0, green = 0;
    for (let y = 0; y < picture.height; ++y) {
      let run = 0;
      for (let x = 0; x < picture.width; ++x) {
        const [r, g, b] = picture.at(x, y);
        run = r < 40 && g < 40 && b < 40 ? run + 1 : 0;
        widest = Math.max(widest, run);
        if (r > 120 && g < 60 && b < 60) ++red;
        if (g > 120 && r < 60 && b < 60) ++green;
      }
    }
    return { widthMm: widest * 25.4 / DPI, red, green };
  }

  test("the printed sheet is one A4 page with the report's numbers and the drawing, though the side view was not asked", async () => {
    const expected = reportLines(nativeReport(answers(WORKED_EXAMPLE) + "n"));
    const page = await open();
    try {
      await page.type(answers(WORKED_EXAMPLE), "n", "n", "n");
      await page.waitForText("nieuwe waarden");
      // The sheet and its picture cost a pass more than the rest of the page: made for the printer only.
      assert.equal(await page.page.evaluate(() => document.getElementById("sheet")), null, "no sheet before printing");
      const { info, text, picture } = await printed(page, "worked-example");
      assert.match(info, /Pages:\s+1\n/);
      const [width, height] = info.match(/Page size:\s+([\d.]+) x ([\d.]+) pts/).slice(1).map(Number);
      assert.ok(Math.abs(width - 595.28) < 1 && Math.abs(height - 841.89) < 1, `A4 portrait, not ${width} x ${height} pt`);
      // pdftotext gives a run of blanks as one.
      const words = (line) => line.trim().replace(/\s+/g, " ");
      const sheet = text.split("\n").map(words).join("\n");
      for (const line of expected.filter((l) => /\d/.test(l))) {
        assert.ok(sheet.includes(words(line)), `the sheet holds "${words(line)}"`);
      }
      for (const chrome of ["Geef naam", "nieuwe waarden invoeren? j/n\n", "Kopi", "Copy", "PNG"]) {
        assert.ok(!text.includes(chrome), `no "${chrome}" on the sheet`);
      }
      const native = JSON.parse(execFileSync(DESIGN_HELPER, WORKED_EXAMPLE, { encoding: "utf8" }));
      const drawn = await page.page.evaluate(() => [...document.querySelectorAll('#sheet svg [data-layer="lines"] line')]
        .map((line) => ["x1", "y1", "x2", "y2"].map((name) => Number(line.getAttribute(name)) - 0.5)));
      assert.deepEqual(drawn, native.drawing.lines.map((l) => [l.x1, l.y1, l.x2, l.y2]), "the sheet draws the program's lines");
      const drawing = drawingOn(picture);
      assert.ok(drawing.widthMm >= 150, `the drawing is ${drawing.widthMm} mm wide`);
      assert.ok(drawing.red > 200 && drawing.green > 100, `the drawing's lines print (${drawing.red} red, ${drawing.green} green)`);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test("a design whose drawing ends with 201 prints its report and says it cannot be drawn, and the run goes on", async () => {
    const design = ["60", "2", "10", "52", "20000", "60", "5"];
    const page = await open();
    try {
      await page.type(answers(design), "n");
      await page.waitForText("Wilt u de output");
      const { text } = await printed(page, "error-201");
      const failure = await page.page.evaluate(() => document.getElementById("sheet-failure").textContent);
      assert.match(failure, /\b201\b/);
      assert.ok(text.includes("201"), "the sheet names the error");
      assert.ok(text.includes("De doorsnee van de aandrijfarm sector is"), "the sheet holds the report");
      await page.type("n", "n", "n");
      assert.equal(await page.exitStatus(), 0);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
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
