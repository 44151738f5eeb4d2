// The bridge's hand-off of the pass's design, in chromium: the program built for the page, run
// in a bare page of this test's own whose sectorplanPage types the worked example. Where that
// object has passDesign, it is called once a pass with the same JSON text as the native
// program's (pass_design_native); where it has none, the run goes on to the report question as
// before, with no error in the page. The pass hands no raster of its side view: the page draws
// the design's vectors itself.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { CHROMIUM, launchBrowser } from "../../web/browser.mjs";

const PROGRAM = process.env.SECTORPLAN_PROGRAM_JS;
const NATIVE = process.env.SECTORPLAN_NATIVE_BUILD &&
  join(process.env.SECTORPLAN_NATIVE_BUILD, "tests", "console", "page", "pass_design_native");
const missing = [[CHROMIUM, "chromium"], [PROGRAM, "the page build's program"], [NATIVE, "the native helper"]]
  .filter(([file]) => !file || !existsSync(file)).map(([file, what]) => `${what} (${file}) is missing`);
if (missing.length > 0) {
  console.log(`skipped: ${missing.join("; ")}`);
  process.exit(0);
}

const WORKED_EXAMPLE = ["60", "2", "10", "52", "20", "60", "5"];
const DRIVE = ["1.25", "60", "10"];
const REPORT_QUESTION = "Wilt u de output naar een bestand schrijven";

// Runs the program in the bare page until it waits, with nothing left to type, at the report
// question; returns what the page's object was handed.
async function runUntilTheReportQuestion(browserPage, keys, takesDesign) {
  return browserPage.evaluate((keys, takesDesign, question) => new Promise((resolve, reject) => {
    const queue = Array.from(new TextEncoder().encode(keys));
    const handed = { designs: [], reports: 0, written: "", asked: [] };
    const decoder = new TextDecoder();
    const page = {
      takeBytes(view) {
        const count = Math.min(view.length, queue.length);
        for (let i = 0; i < count; ++i) view[i] = queue.shift();
        return count;
      },
      awaitBytes(ms) {
        if (queue.length > 0) return Promise.resolve(true);
        if (handed.written.includes(question)) resolve(handed);
        return new Promise((wake) => { if (ms >= 0) setTimeout(() => wake(false), ms); });
      },
      terminalWrite(bytes) { handed.written += decoder.decode(bytes, { stream: true }); },
      openCanvas() {}, paintCanvas() {}, canvasWaits() {}, closeCanvas() {},
      // The raster the pass once handed: there only so that a program still handing it goes on to
      // fail the check below, not stop where it calls a missing function.
      passDrawing() {},
      passReport() { handed.reports += 1; },
      offerDownload() {},
    };
    if (takesDesign) page.passDesign = (text) => handed.designs.push(text);
    // Every function the program asks the page for, to tell one it should no longer call.
    const asking = new Proxy(page, { get(target, name) { handed.asked.push(String(name)); return target[name]; } });
    // A call of the bridge that throws stops the program where it is, without a word to the page:
    // a run that has not reached the question long after it should have (a pass takes well under
    // a second) fails here rather than at the test's timeout.
    setTimeout(() => reject(new Error(`no report question after 20 s; the terminal shows: ${handed.written}`)), 20000);
    createSectorplan({ sectorplanPage: asking, print() {}, printErr() {}, onExit: (code) => reject(new Error(`ended with ${code}`)) })
      .catch(reject);
  }), keys, takesDesign, REPORT_QUESTION);
}

const cases = [
  ["the worked example with its drive", [...WORKED_EXAMPLE], "j" + DRIVE.map((v) => v + "\r").join(""), DRIVE],
  ["the worked example without drive", [...WORKED_EXAMPLE], "n", []],
  ["a southern latitude as typed", ["60", "2", "10", "-33.9", "20", "60", "5"], "n", []],
  ["a design whose axis runs off the picture (201)", ["60", "2", "10", "0.5", "20", "60", "5"], "n", []],
];

test("the pass's design reaches a page that takes it, as the native program makes it, and no other", async () => {
  const folder = mkdtempSync(join(tmpdir(), "sectorplan-hand-off-"));
  const browser = await launchBrowser();
  try {
    const harness = join(folder, "harness.html");
    writeFileSync(harness, `<!doctype html><meta charset="utf-8"><script src="${pathToFileURL(PROGRAM).href}"></script>`);
    for (const [what, inputs, drive, driveInputs] of cases) {
      for (const takesDesign of [true, false]) {
        const browserPage = await browser.newPage();
        const errors = [];
        browserPage.on("pageerror", (error) => errors.push(error.message));
        await browserPage.goto(pathToFileURL(harness).href);
        const keys = inputs.map((v) => v + "\r").join("") + drive;
        const handed = await runUntilTheReportQuestion(browserPage, keys, takesDesign);
        assert.equal(handed.reports, 1, `${what}: the report, as before`);
        assert.ok(!handed.asked.includes("passDrawing"), `${what}: no raster of the side view handed`);
        assert.deepEqual(errors, [], `${what}: no error in the page`);
        if (takesDesign) {
          assert.equal(handed.designs.length, 1, `${what}: one design a pass`);
          const native = execFileSync(NATIVE, [...inputs, ...driveInputs], { encoding: "utf8" }).trimEnd();
          assert.equal(handed.designs[0], native, `${what}: the native program's JSON text`);
          JSON.parse(handed.designs[0]);
        } else {
          assert.equal(handed.designs.length, 0);
        }
        await browserPage.close();
      }
    }
  } finally {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
  }
});
