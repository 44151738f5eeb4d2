// The page's form in headless chromium against the native program: each case changes the form,
// and the run the form starts must be the native program's for the same answers typed with a
// point (its report's lines, its screen report's figures in the results table, its exit status
// and error report); what the form refuses reaches no program; a run the form starts leaves the
// focus and the scroll where they were; replaced runs leave no program behind.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, mkdirSync } from "node:fs";
import { join } from "node:path";

import { CHROMIUM, FORM_CHANGE, PAGE_DIR, SectorplanPage, launchBrowser, singleFileUrl } from "./browser.mjs";
import { nativeMissing, nativePipeRun } from "./native.mjs";

const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)"
  : nativeMissing();
if (missing) console.log(`skipped: ${missing}`);

const GEOMETRY = ["HOOGTE_RBOX", "DIKTE_PLATVORM", "HOOGTE_PLATVORM", "ALTITUDE", "LENGTE_AANDRIJFARM", "BREEDTE_PLATVORM", "UITSTEEK"];
const WORKED = { HOOGTE_RBOX: "60", DIKTE_PLATVORM: "2", HOOGTE_PLATVORM: "10", ALTITUDE: "52", LENGTE_AANDRIJFARM: "20",
  BREEDTE_PLATVORM: "60", UITSTEEK: "5", SPOED: "1.25", MOTOR_MINUUT: "60", PRIM_AS: "10" };
// The screen report's lines (NAARSCHERM), to read the native program's figures by.
const SCREEN = {
  SECTOR_ZUID: "de doorsnee van de zuidelijke sector is ", SECTOR_NOORD: "de doorsnee van de noordelijke sector is ",
  SECTOR_AANDRIJFARM: "de doorsnee van de aandrijfarm sector is ", SECT_DEEL: "De sectordelen onder het platvorm zijn ",
  KOORDE_NOORD: "breedte van de noordelijke sector bij het platvorm is  ", KOORDE_ZUID: "breedte van de zuidelijke sector bij het platvorm is  ",
  MOTOR_MINUUT: "de motor maakt  ", DRAADEIND_MINUUT: "onvertraagd is het tempo van het draadeind ",
  AANDRIJFARM_MINUUT: "het tempo van de aandrijfarm moet zijn ", VERTRAGING: "De vertraging moet zijn ", SEC_AS: "doorsnee secundaire as is ",
};

// Each case: what the form is given (fields, and the choices unit, hemisphere, pitch, drive), the
// answers a user types natively for the same design, and how the run ends (null: at the side
// view's question, with results), with the procedure its error report names.
const CASES = [
  ["the worked example, as a first visit opens it", {}, {}, WORKED, null],
  ["numbers with a comma", { HOOGTE_RBOX: "52,5", SPOED: "1,5", PRIM_AS: "12,75" }, {},
    { ...WORKED, HOOGTE_RBOX: "52.5", SPOED: "1.5", PRIM_AS: "12.75" }, null],
  ["a southern latitude typed as negative", { ALTITUDE: "-33,9" }, {}, { ...WORKED, ALTITUDE: "33.9" }, null, { south: true }],
  ["a southern latitude chosen", { ALTITUDE: "34" }, { hemisphere: "Z" }, { ...WORKED, ALTITUDE: "34" }, null, { south: true }],
  ["lengths in inches", { HOOGTE_RBOX: "23,625", DIKTE_PLATVORM: "0.75", HOOGTE_PLATVORM: "4", LENGTE_AANDRIJFARM: "8",
    BREEDTE_PLATVORM: "24", UITSTEEK: "2" }, { unit: "inch" },
  { ...WORKED, HOOGTE_RBOX: "60.0075", DIKTE_PLATVORM: "1.905", HOOGTE_PLATVORM: "10.16", LENGTE_AANDRIJFARM: "20.32",
    BREEDTE_PLATVORM: "60.96", UITSTEEK: "5.08" }, null, { inch: true }],
  ["the pitch as threads per inch", { SPOED: "13" }, { pitch: "tpi" }, { ...WORKED, SPOED: "1.95384615384615" }, null],
  ["no drive", {}, { drive: false }, { ...WORKED, SPOED: null }, null],
  ["a drive arm pointing back: a sector that cannot be built", { LENGTE_AANDRIJFARM: "-200" }, {},
    { ...WORKED, LENGTE_AANDRIJFARM: "-200" }, null, { unbuildable: ["SECTOR_AANDRIJFARM"] }],
  ["an overhang too large: 207 at BEREKENSECTORS", { UITSTEEK: "100" }, {}, { ...WORKED, UITSTEEK: "100" }, [207, "BEREKENSECTORS"]],
  ["a latitude of 0: 200 at BEREKENSECTORS", { ALTITUDE: "0" }, {}, { ...WORKED, ALTITUDE: "0" }, [200, "BEREKENSECTORS"]],
];

// What the native program is typed through pipes: the answers, the drive's, the report file
// "rapport.txt", no side view, no new values.
function nativeInput(answers) {
  const geometry = GEOMETRY.map((name) => answers[name] + "\n").join("");
  const drive = answers.SPOED === null ? "n" : "j" + ["SPOED", "MOTOR_MINUUT", "PRIM_AS"].map((name) => answers[name] + "\n").join("");
  return geometry + drive + "jrapport.txt\nnn";
}


const runs = (page) => page.page.evaluate(() => window.sectorplan.runs);
// The run after `before` has started and waits for a key, or has ended.
async function runAfter(page, before) {
  await page.page.waitForFunction((n) => window.sectorplan.runs > n && (window.sectorplan.waitingForKey || window.sectorplan.exitStatus !== null),
    { timeout: 10000 }, before);
}

describe("the page's form", { skip: missing || false }, () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser?.close(); });
  const open = (options) => SectorplanPage.open(browser, singleFileUrl(), { form: true, ...options });

  for (const [what, fields, choices, answers, ends, notes = {}] of CASES) {
    test(`${what}: the native program's run for the same answers`, async () => {
      const native = nativePipeRun(nativeInput(answers), "rapport.txt");
      const page = await open();
      try {
        const changed = Object.keys(fields).length + Object.keys(choices).length > 0;
        if (changed) {
          const first = await runs(page);
          await page.page.evaluate(FORM_CHANGE, fields, choices);
          await runAfter(page, first);
        }
        if (ends) {
          const [code, where] = ends;
          assert.equal(native.status, code);
          assert.equal(await page.exitStatus(), code);
          assert.match(native.stdout, new RegExp(`Runtime error ${code} at ${where}\\.`));
          assert.match(await page.text(), new RegExp(`Runtime error ${code} at ${where}\\.`));
          const failure = await page.page.$eval("#results-failure", (element) => element.hidden ? null : element.textContent);
          assert.ok(failure && failure.includes(`${code}`) && failure.includes(where), `the page names ${where}: ${failure}`);
          // The worked example's results stay, marked as belonging to earlier values.
          assert.equal(await page.page.$eval("#results-stale", (element) => element.hidden), false);
          assert.equal(await page.page.$eval("#result-SECTOR_ZUID .value", (element) => element.firstChild.textContent), "69.43");
        } else {
          assert.equal(native.status, 0);
          await page.page.waitForFunction(() => document.getElementById("results-lines").textContent.includes("INPUT WAARDEN"));
          const lines = await page.page.$eval("#results-lines", (element) => element.textContent);
          assert.equal(lines, native.file.toString("latin1").replace(/\r\n$/, "").split("\r\n").join("\n"), "the report's lines");
          assert.equal(await page.page.evaluate(() => window.sectorplan.exitStatus), null);
          const table = await page.page.$$eval("#results-rows tr", (rows) => rows.map((row) =>
            [row.id.replace("result-", ""), row.querySelector(".value").firstChild.textContent, row.querySelector(".radius").textContent]));
          const expected = Object.entries(SCREEN).filter(([name]) => answers.SPOED !== null || !/MINUUT|VERTRAGING|SEC_AS/.test(name))
            .map(([name, line]) => {
              const value = new RegExp(line.replace(/[.*+?^${}()|[\]\\]/g, "\\$&") + "(-?[0-9.]+)").exec(native.stdout)[1];
              // The trammel's radius, half the diameter: checked here on the digits, by hand.
              const radius = /^SECTOR_/.test(name) ? String(Number(value.replace(".", "")) * 5).replace(/(\d{3})$/, ".$1").replace(/\.?0+$/, "") : "";
              return [name, value, radius];
            });
          assert.deepEqual(table, expected);
          assert.equal(await page.page.$eval("#results-south", () => true).catch(() => false), Boolean(notes.south), "the note on the south");
          const inches = await page.page.$$eval("#results-rows td.converted", (cells) => cells.map((cell) => cell.textContent));
          assert.deepEqual(await page.page.$$eval("#results-table tr.unbuildable", (rows) => rows.map((row) => row.id.replace("result-", ""))),
            notes.unbuildable || []);
          if (notes.inch) assert.equal(inches[0], (Math.round(Number(table[0][1]) / 2.54 * 100) / 100).toFixed(2));
          else assert.deepEqual(inches, []);
        }
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  // The side view the form asks for can end a run whose results stand: they are this run's.
  test("a first visit shows the program's first question, painted and not told as a wait, before the worked example's results", async () => {
    // Each screen xterm.js has parsed, with whether the page told a wait then; and whether a
    // frame's rows showed the first question.
    const watch = () => {
      const seen = { screens: [], painted: false };
      window.seenScreens = seen;
      let state;
      Object.defineProperty(window, "sectorplan", {
        configurable: true,
        get: () => state,
        set(value) {
          state = value;
          value.terminal.onWriteParsed(() => {
            const buffer = value.terminal.buffer.active;
            const rows = [];
            for (let y = 0; y < buffer.length; ++y) rows.push(buffer.getLine(y).translateToString(true));
            seen.screens.push({ text: rows.join("\n"), waiting: value.waitingForKey });
          });
        },
      });
      const frame = () => {
        const rows = document.querySelector(".xterm-rows");
        if (rows && rows.textContent.includes("geef de hoogte van het zwaartepunt")) seen.painted = true;
        if (!seen.painted) requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
    };
    const page = await open({ init: watch });
    try {
      const { screens, painted } = await page.page.evaluate(() => window.seenScreens);
      assert.match(screens[0].text, /geef de hoogte van het zwaartepunt vanaf het platvorm/);
      assert.doesNotMatch(screens[0].text, /de doorsnee van de zuidelijke sector is/);
      assert.equal(screens[0].waiting, false);
      assert.ok(painted, "no frame showed the first question");
      assert.match(await page.text(), /de doorsnee van de zuidelijke sector is 69\.43 cm/);
    } finally {
      await page.close();
    }
  });

  test("a run replaced before its pass's results are in the page leaves them in the table, and its panel none", async () => {
    const answers = { ...WORKED, HOOGTE_RBOX: "70", SPOED: null };
    const native = nativePipeRun(nativeInput(answers), "rapport.txt");
    const south = /de doorsnee van de zuidelijke sector is (\S+) cm/.exec(native.stdout)[1];
    const page = await open();
    try {
      await page.byHand();
      // The losing order, forced: no frame comes between the pass and the next run, so the
      // pass's late work is still to be done when the run is replaced.
      await page.page.evaluate((typed) => {
        window.heldFrames = [];
        window.givenFrames = window.requestAnimationFrame;
        window.requestAnimationFrame = (callback) => window.heldFrames.push(callback);
        window.sectorplan.terminal.input(typed);
      }, GEOMETRY.map((name) => answers[name] + "\r").join("") + "nnn");
      await page.page.waitForFunction(() => {
        const buffer = window.sectorplan.terminal.buffer.active;
        for (let y = 0; y < buffer.length; ++y) if (buffer.getLine(y).translateToString(true).includes("nieuwe waarden")) return true;
        return false;
      }, { timeout: 10000 });
      const before = await runs(page);
      await page.page.evaluate(() => {
        document.getElementById("by-hand").click();
        window.requestAnimationFrame = window.givenFrames;
        for (const callback of window.heldFrames) callback(performance.now());
      });
      await runAfter(page, before);
      await new Promise((resolve) => setTimeout(resolve, 100));
      assert.equal(await page.page.$eval("#result-SECTOR_ZUID .value", (cell) => cell.firstChild.textContent), south);
      assert.equal(await page.page.$eval("#results", (section) => section.hidden), true);
    } finally {
      await page.close();
    }
  });

  test("a latitude of 0.5 draws off the drawing's range: 201 at ZIJAANZICHT, after this run's results", async () => {
    const native = nativePipeRun(nativeInput({ ...WORKED, ALTITUDE: "0.5" }), "rapport.txt");
    const page = await open();
    try {
      const first = await runs(page);
      await page.page.evaluate(FORM_CHANGE, { ALTITUDE: "0,5" }, {});
      await runAfter(page, first);
      assert.equal(await page.exitStatus(), 201);
      assert.match(await page.text(), /Runtime error 201 at ZIJAANZICHT\./);
      assert.match(await page.page.$eval("#results-failure", (element) => element.textContent), /201.*ZIJAANZICHT/);
      assert.equal(await page.page.$eval("#results-stale", (element) => element.hidden), true);
      assert.equal(await page.page.$eval("#results-lines", (element) => element.textContent),
        native.file.toString("latin1").replace(/\r\n$/, "").split("\r\n").join("\n"));
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test("what is no number, and a TPI of zero, mark their field; nothing is typed; the last results stay, marked", async () => {
    const page = await open();
    try {
      await page.page.waitForSelector("#result-SECTOR_ZUID");
      const terminal = await page.text();
      for (const [fields, choices, wrong] of [
        [{ HOOGTE_RBOX: "1,2,3" }, {}, "HOOGTE_RBOX"], [{ UITSTEEK: "abc" }, {}, "UITSTEEK"], [{ DIKTE_PLATVORM: "" }, {}, "DIKTE_PLATVORM"],
        [{ ALTITUDE: "5.2.1" }, {}, "ALTITUDE"], [{ SPOED: "0" }, { pitch: "tpi" }, "SPOED"], [{ Naam: "<b>plaat</b>" }, {}, "Naam"],
      ]) {
        const first = await runs(page);
        await page.page.evaluate(FORM_CHANGE, { ...WORKED, Naam: "", ...fields }, { pitch: "mm", ...choices });
        await new Promise((resolve) => setTimeout(resolve, 700));
        const field = await page.page.$eval(`[name="${wrong}"]`, (input) =>
          [input.getAttribute("aria-invalid"), document.getElementById("problem-" + input.name).hidden, input.getAttribute("aria-describedby")]);
        assert.deepEqual(field, ["true", false, `problem-${wrong} about-${wrong}`], JSON.stringify(fields));
        assert.equal(await page.page.$$eval("[aria-invalid]", (inputs) => inputs.length), 1);
        assert.equal(await runs(page), first, "no run started");
        assert.equal(await page.text(), terminal, "nothing typed");
        assert.equal(await page.page.$eval("#results-stale", (element) => element.hidden), false);
        assert.equal(await page.page.$eval("#result-SECTOR_ZUID .value", (element) => element.textContent), "69.43");
      }
      // Put right, the fields run again and the mark goes.
      const first = await runs(page);
      await page.page.evaluate(FORM_CHANGE, { ...WORKED, Naam: "plaat 1", UITSTEEK: "6" }, { pitch: "mm" });
      await runAfter(page, first);
      await page.page.waitForFunction(() => document.getElementById("results-stale").hidden);
      assert.equal(await page.page.$$eval("[aria-invalid]", (inputs) => inputs.length), 0);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test("a value typed key by key starts one run that leaves the focus in the field and the scroll where it was", async () => {
    const page = await open({ viewport: { width: 1366, height: 768 } });
    try {
      await page.page.waitForSelector("#result-SECTOR_ZUID");
      await page.page.evaluate(() => document.getElementById("field-UITSTEEK").scrollIntoView({ block: "start" }));
      const scroll = await page.page.evaluate(() => window.scrollY);
      assert.ok(scroll > 0);
      const first = await runs(page);
      await page.page.click("#field-UITSTEEK", { clickCount: 3 });
      await page.page.keyboard.type("7,5");
      await runAfter(page, first);
      await page.page.waitForFunction(() => document.getElementById("results-lines").textContent.includes("uitsteekt is: 7.50 cm"));
      assert.equal(await runs(page), first + 1, "one run for the one change");
      assert.deepEqual(await page.page.evaluate(() => [document.activeElement.id, window.scrollY]), ["field-UITSTEEK", scroll]);
      assert.match(await page.page.$eval("#form-status", (element) => element.textContent), /Nieuwe ronde/);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  test("a hundred changes leave one program alive, as one change does", async () => {
    const page = await open();
    const session = await page.page.createCDPSession();
    // Each program made counted, and counted off once the collector has taken its Module.
    await page.page.evaluate(() => {
      const make = window.createSectorplan;
      const gone = new FinalizationRegistry(() => { window.programsAlive -= 1; });
      window.programsAlive = 0;
      window.createSectorplan = (module) => {
        window.programsAlive += 1;
        gone.register(module, 0);
        return make(module);
      };
    });
    const alive = async () => {
      for (let i = 0; i < 3; ++i) {
        await session.send("HeapProfiler.collectGarbage");
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      return page.page.evaluate(() => window.programsAlive);
    };
    try {
      const change = async (i) => {
        const first = await runs(page);
        await page.page.evaluate(FORM_CHANGE, { UITSTEEK: String(5 + (i % 7)) }, {});
        await runAfter(page, first);
      };
      await change(0);
      assert.equal(await alive(), 1);
      for (let i = 1; i <= 100; ++i) await change(i);
      assert.equal(await alive(), 1);
    } finally {
      await session.detach();
      await page.close();
    }
  });

  test("the form and the table fit a phone and a laptop without sideways scroll, with screenshots", async () => {
    const folder = process.env.SECTORPLAN_SCREENSHOTS;
    if (folder) mkdirSync(folder, { recursive: true });
    for (const [width, height, touch] of [[360, 640, true], [390, 844, true], [1366, 768, false]]) {
      const page = await open({ viewport: { width, height, hasTouch: touch, isMobile: touch } });
      try {
        await page.page.waitForSelector("#result-SECTOR_ZUID");
        // Nothing of the form or the table reaches beyond the window's width.
        const wide = await page.page.evaluate(() => [...document.querySelectorAll("#calculator *")]
          .filter((element) => element.getBoundingClientRect().right > document.documentElement.clientWidth + 1).map((element) => element.id || element.tagName));
        assert.deepEqual(wide, [], `at ${width}x${height}`);
        if (folder) await page.page.screenshot({ path: join(folder, `form-${width}x${height}.png`), fullPage: true });
      } finally {
        await page.close();
      }
    }
  });
});
