// The page compiles the program's WebAssembly once, from the base64 the one file carries or from
// sectorplan.wasm beside the served page, and makes each run an instance of that module, so that
// no run fetches, decodes or compiles it again.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { CHROMIUM, FORM_CHANGE, PAGE_DIR, SectorplanPage, launchBrowser, serveFolder, singleFileUrl } from "./browser.mjs";

const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)" : null;
if (missing) console.log(`skipped: ${missing}`);

// Counts what the page asks of WebAssembly: compiles (from bytes, or streamed from a response),
// and instantiations from bytes, from a response or from a module. Run in the page before its
// own script.
const COUNT = () => {
  const counts = { compile: 0, compileStreaming: 0, fromBytes: 0, fromResponse: 0, fromModule: 0 };
  window.wasmCounts = counts;
  const { compile, compileStreaming, instantiate, instantiateStreaming } = WebAssembly;
  WebAssembly.compile = function (...args) { counts.compile += 1; return compile.apply(this, args); };
  WebAssembly.compileStreaming = function (...args) { counts.compileStreaming += 1; return compileStreaming.apply(this, args); };
  WebAssembly.instantiate = function (what, ...rest) {
    if (what instanceof WebAssembly.Module) counts.fromModule += 1;
    else counts.fromBytes += 1;
    return instantiate.call(this, what, ...rest);
  };
  WebAssembly.instantiateStreaming = function (...args) { counts.fromResponse += 1; return instantiateStreaming.apply(this, args); };
};

let browser;
before(async () => { if (!missing) browser = await launchBrowser(); });
after(async () => { if (browser) await browser.close(); });

test("the one file compiles the program once, each run an instance of it", { skip: Boolean(missing) }, async () => {
  const html = readFileSync(join(PAGE_DIR, "sectorplan.html"), "utf8");
  assert.equal(html.match(/AGFzbQ/g)?.length, 1, "the WebAssembly's base64 (\\0asm) is in the file once");
  // The opening run, and the run by hand that open() starts.
  const page = await SectorplanPage.open(browser, singleFileUrl(), { init: COUNT });
  try {
    const counts = await page.page.evaluate(() => ({ ...window.wasmCounts, runs: window.sectorplan.runs,
      left: Boolean(document.getElementById("sectorplan-wasm")) }));
    assert.deepEqual(counts, { compile: 1, compileStreaming: 0, fromBytes: 0, fromResponse: 0, fromModule: 2, runs: 2, left: false });
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test("the served page compiles sectorplan.wasm once as it comes in, each run an instance of it", { skip: Boolean(missing) }, async () => {
  const server = await serveFolder(PAGE_DIR);
  // The opening run, then one the form starts.
  const page = await SectorplanPage.open(browser, server.url, { init: COUNT, form: true });
  try {
    await page.page.evaluate(FORM_CHANGE, { HOOGTE_RBOX: "61" });
    await page.page.waitForFunction(() => window.sectorplan.runs === 2 && window.sectorplan.waitingForKey, { polling: 20 });
    const counts = await page.page.evaluate(() => ({ ...window.wasmCounts, runs: window.sectorplan.runs }));
    assert.deepEqual(counts, { compile: 0, compileStreaming: 1, fromBytes: 0, fromResponse: 0, fromModule: 2, runs: 2 });
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
    await server.close();
  }
});

// A folder served without its sectorplan.wasm: the run cannot start, and the page says why.
test("a served page whose sectorplan.wasm is missing says the program cannot run", { skip: Boolean(missing) }, async () => {
  const folder = mkdtempSync(join(tmpdir(), "sectorplan-no-wasm-"));
  cpSync(PAGE_DIR, folder, { recursive: true });
  rmSync(join(folder, "sectorplan.wasm"));
  const server = await serveFolder(folder);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  try {
    await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, "languages", { get: () => ["nl-NL", "nl"] }));
    await page.goto(server.url);
    const status = await (await page.waitForFunction(() => {
      const status = document.getElementById("status");
      return status && !status.hidden && status.textContent;
    }, { polling: 20, timeout: 10000 })).jsonValue();
    assert.match(status, /^Het programma kan in deze browser niet draaien: .*sectorplan\.wasm/);
  } finally {
    await context.close();
    await server.close();
    rmSync(folder, { recursive: true, force: true });
  }
});
