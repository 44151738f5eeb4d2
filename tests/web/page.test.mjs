// sectorplan's page in headless chromium against the native program: the worked example's
// screens (text and colours) beside the native program's in tmux, in both forms of the page; the
// report file's download beside the native file; the side view's canvas beside the native
// canvas; the ways a run ends; the keys whose meaning hangs on timing.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";

import { CHROMIUM, PAGE_DIR, SectorplanPage, key, launchBrowser, serveFolder, singleFileUrl } from "./browser.mjs";
import { nativeCanvas, nativeMissing, nativePipeRun, nativeScreens } from "./native.mjs";

const WORKED_EXAMPLE = ["60", "2", "10", "52", "20", "60", "5"];
const answers = (inputs) => inputs.map((value) => value + "\r").join("");

const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)"
  : nativeMissing();
if (missing) console.log(`skipped: ${missing}`);

// The first cell where two screens differ, or null: characters everywhere, the foreground where
// a character stands, the background everywhere.
function firstDifference(page, native) {
  for (let y = 0; y < 25; ++y) {
    for (let x = 0; x < 80; ++x) {
      const [p, n] = [page[y], native[y]];
      const what = p.text[x] !== n.text[x] ? "character" : p.text[x] !== " " && p.fg[x] !== n.fg[x] ? "foreground"
        : p.bg[x] !== n.bg[x] ? "background" : null;
      if (what) {
        return `row ${y + 1}, column ${x + 1}: ${what} differs (page "${p.text[x]}" ${p.fg[x]}/${p.bg[x]}, ` +
          `native "${n.text[x]}" ${n.fg[x]}/${n.bg[x]})\npage:   |${p.text}|\nnative: |${n.text}|`;
      }
    }
  }
  return null;
}

describe("sectorplan's page", { skip: missing || false }, () => {
  let browser, server;
  before(async () => {
    browser = await launchBrowser();
    server = await serveFolder(PAGE_DIR);
  });
  after(async () => {
    await server?.close();
    await browser?.close();
  });

  const open = (url = singleFileUrl(), options) => SectorplanPage.open(browser, url, options);

  // The worked example's steps: what is typed, and the text the screen then shows.
  const STEPS = [
    [answers(WORKED_EXAMPLE), "aandrijvingsspecificaties"],
    ["n", "Wilt u de output"],
    ["n", "grafische voorstelling"],
    ["n", "nieuwe waarden"],
    ["n", null],
  ];
  let nativeRun;
  const native = async () => (nativeRun ??= await nativeScreens(STEPS));

  for (const [form, url] of [["sectorplan.html from file://", singleFileUrl], ["the folder over http", () => server.url]]) {
    test(`the worked example typed key by key shows the native program's screens, ${form}`, async () => {
      const screens = await native();
      const page = await open(url());
      try {
        for (const [i, [typed, shows]] of STEPS.entries()) {
          await page.type(typed);
          if (shows) await page.waitForText(shows);
          const difference = firstDifference(await page.screen(), screens[i]);
          assert.equal(difference, null, `after step ${i + 1} (${JSON.stringify(typed)})`);
        }
        assert.equal(await page.exitStatus(), 0);
        assert.equal(screens.exitStatus, 0);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test("the terminal's colours are the palette's, in the ANSI order", async () => {
    const { palette } = nativeCanvas(WORKED_EXAMPLE);
    const page = await open();
    try {
      const theme = await page.page.evaluate(() => window.sectorplan.terminal.options.theme);
      const ansi = ["black", "blue", "green", "cyan", "red", "magenta", "yellow", "white"];
      const names = [...ansi, ...ansi.map((name) => "bright" + name[0].toUpperCase() + name.slice(1))];
      // Palette index i is shown for SGR code 30 + (the ANSI index of i).
      names.forEach((name, i) => assert.equal(theme[name], "#" + palette[i], name));
    } finally {
      await page.close();
    }
  });

  // The report file: the typed name's last part names the download, its bytes the native file's.
  const REPORTS = [
    ["without drive data", "n", "rapport.txt", "rapport.txt"],
    ["with drive data, in a folder's name", "j1.5\r1500\r12\r", "platen/poncet52.txt", "poncet52.txt"],
  ];
  for (const [what, drive, typedName, fileName] of REPORTS) {
    test(`the report file ${what} downloads as ${fileName}, byte for byte the native file`, async () => {
      const nativeInput = answers(WORKED_EXAMPLE).replaceAll("\r", "\n") + drive.replaceAll("\r", "\n") +
        "j" + fileName + "\nnn";
      const expected = nativePipeRun(nativeInput, fileName);
      assert.ok(expected.file, "the native program wrote its report file");
      assert.equal(expected.file.toString("latin1").split("\r\n").length - 1, 32);
      const page = await open();
      try {
        await page.type(answers(WORKED_EXAMPLE), drive, "j");
        await page.type(typedName + "\r");
        const download = await page.download();
        assert.ok(download, "a download");
        assert.equal(download.name, fileName);
        assert.ok(download.bytes.equals(expected.file), "the same bytes as the native report file");
        await page.type("nn");
        assert.equal(await page.exitStatus(), 0);
      } finally {
        await page.close();
      }
    });
  }

  test("an empty name writes the report into the terminal, as on a real one", async () => {
    const page = await open();
    try {
      await page.type(answers(WORKED_EXAMPLE), "n", "j", "\r");
      await page.waitForText("Wilt u de grafische voorstelling zien");
      const text = await page.text();
      assert.match(text, /De doorsnee\/aantal tandjes van de secundaire as is 0.00\n/);
      assert.match(text, /De sectordelen onder het platvorm zijn 16.24 cm lang/);
      assert.equal(await page.download(500), null);
    } finally {
      await page.close();
    }
  });

  // Designs and their side views: the page's canvas, pixel for pixel, is the native canvas.
  const DESIGNS = [
    ["the worked example", WORKED_EXAMPLE, "drawn"],
    ["a small platform at 34 degrees", ["40", "3", "8", "34", "25", "50", "4"], "drawn"],
    ["a large platform at 60 degrees", ["90", "2.5", "12", "60", "30", "80", "6"], "drawn"],
    ["a drive arm far off the picture, what was drawn before 201", ["60", "2", "10", "52", "20000", "60", "5"], "error 201"],
  ];
  for (const [what, inputs, outcome] of DESIGNS) {
    test(`the side view of ${what} is the native canvas`, async () => {
      const expected = nativeCanvas(inputs);
      assert.equal(expected.outcome, outcome);
      const page = await open();
      try {
        await page.type(answers(inputs), "n", "n", "j");
        const status = outcome === "drawn" ? null : await page.exitStatus();
        if (status !== null) assert.equal(status, Number(outcome.split(" ")[1]));
        const pixels = await page.canvasPixels();
        const differing = [];
        for (let i = 0; i < pixels.length && differing.length < 5; ++i) {
          const index = expected.palette.indexOf(pixels[i]);
          if (index !== parseInt(expected.indices[i], 16)) {
            differing.push(`(${i % 640}, ${Math.floor(i / 640)}): page ${pixels[i]}, native index ${expected.indices[i]}`);
          }
        }
        assert.deepEqual(differing, []);
        assert.equal(await page.sideViewShown(), true);
      } finally {
        await page.close();
      }
    });
  }

  // The answers to the question on the drawing, typed on the canvas or in the terminal.
  const RESTART_ANSWERS = [
    ["n in the terminal ends with 0 and the drawing stays", "terminal", "n", 0],
    ["n on the canvas ends with 0 and the drawing stays", "canvas", "n", 0],
    ["Ctrl-C on the canvas is the interrupt key", "canvas", key("c", "Control"), 255],
    ["N closes the side view and starts a new pass", "terminal", "N", null],
    ["an arrow key on the canvas starts a new pass", "canvas", key("ArrowUp"), null],
  ];
  for (const [what, where, answer, status] of RESTART_ANSWERS) {
    test(`the side view's question: ${what}`, async () => {
      const page = await open();
      try {
        await page.type(answers(WORKED_EXAMPLE), "n", "n", "j");
        assert.equal(await page.sideViewShown(), true);
        assert.match(await page.page.$eval("#sideview-note", (note) => note.hidden ? "" : note.textContent), /toets/);
        if (where === "canvas") await page.page.focus("#canvas");
        await page.type(answer);
        if (status === null) {
          await page.waitForText("geef de hoogte van het zwaartepunt");
          assert.equal(await page.sideViewShown(), false);
          assert.equal(await page.page.evaluate(() => window.sectorplan.exitStatus), null);
        } else {
          assert.equal(await page.exitStatus(), status);
          assert.equal(await page.sideViewShown(), true);
          const lit = (await page.canvasPixels()).filter((pixel) => pixel !== "000000").length;
          assert.ok(lit > 6000, `the drawing stays (${lit} pixels lit)`);
        }
      } finally {
        await page.close();
      }
    });
  }

  // How a run ends, what the terminal then shows and what the page says in words; each against
  // the native program through pipes.
  const RUN_TIME_ERROR = (code) => `Gestopt met fout ${code}; de terminal toont de melding.`;
  const ENDS = [
    ["Ctrl-C at a prompt", ["60\r", "2", key("c", "Control")], "60\n2\x03", 255, "^C", "Afgebroken met Ctrl-C."],
    ["a decimal comma", ["1,5\r"], "1,5\n", 106, "Runtime error 106 at SECTORPLAN.", RUN_TIME_ERROR(106)],
    ["a sector that cannot be built", [answers(["60", "2", "10", "52", "20", "60", "-100"])], "60\n2\n10\n52\n20\n60\n-100\n",
      207, "Runtime error 207 at BEREKENSECTORS.", RUN_TIME_ERROR(207)],
    ["a report name that names a folder", [answers(WORKED_EXAMPLE), "n", "j", "rapporten/\r"],
      null, 21, "Runtime error 021 at NAARFILE.", RUN_TIME_ERROR(21)],
  ];
  for (const [what, typed, nativeInput, status, shown, words] of ENDS) {
    test(`${what} ends the run with ${status}`, async () => {
      if (nativeInput !== null) {
        const expected = nativePipeRun(nativeInput);
        assert.equal(expected.status, status);
        assert.ok(expected.stdout.includes(shown), `the native program shows ${shown}`);
      }
      const page = await open();
      try {
        await page.type(...typed);
        assert.equal(await page.exitStatus(), status);
        assert.ok((await page.text()).includes(shown), `the terminal shows ${shown}`);
        const said = await page.page.$eval("#status", (line) => line.hidden ? "" : line.textContent);
        assert.equal(said, words);
        assert.deepEqual(page.errors, []);
        // A new run starts in a fresh program.
        await page.page.click("#restart");
        await page.waitForText("geef de hoogte van het zwaartepunt");
        assert.equal(await page.page.evaluate(() => window.sectorplan.exitStatus), null);
        assert.ok(!(await page.text()).includes(shown));
      } finally {
        await page.close();
      }
    });
  }

  // Keys that hang on timing: what the line holds when Enter comes, then the prompt answered.
  const KEY_SEQUENCES = [
    ["a lone Esc clears the line after its wait", ["12", key("Escape"), 300, "60\r"], "60"],
    ["an arrow key sent as one sequence is one key, ignored in a line", ["6", key("ArrowLeft"), "0\r"], "60"],
    ["Backspace takes the last character", ["61", key("Backspace"), "0\r"], "60"],
  ];
  for (const [what, pieces, line] of KEY_SEQUENCES) {
    test(`keys: ${what}`, async () => {
      const page = await open();
      try {
        for (const piece of pieces) {
          if (typeof piece === "number") await new Promise((resolve) => setTimeout(resolve, piece));
          else await page.type(piece);
        }
        await page.waitForText("geef de dikte van het platvorm");
        const rows = (await page.text()).split("\n");
        assert.equal(rows[5].trim(), `geef de hoogte van het zwaartepunt vanaf het platvorm ${line}`);
      } finally {
        await page.close();
      }
    });
  }
});
