// The one file carries the program's WebAssembly once, as base64: the page compiles it once and
// makes each run an instance of that module, so that no run decodes or compiles it again.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { join } from "node:path";

import { CHROMIUM, PAGE_DIR, SectorplanPage, launchBrowser, singleFileUrl } from "./browser.mjs";

const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)" : null;
if (missing) console.log(`skipped: ${missing}`);

// Counts what the page asks of WebAssembly: compiles, and instantiations from bytes or from a
// module. Run in the page before its own script.
const COUNT = () => {
  const counts = { compile: 0, fromBytes: 0, fromModule: 0 };
  window.wasmCounts = counts;
  const { compile, instantiate } = WebAssembly;
  WebAssembly.compile = function (...args) { counts.compile += 1; return compile.apply(this, args); };
  WebAssembly.instantiate = function (what, ...rest) {
    if (what instanceof WebAssembly.Module) counts.fromModule += 1;
    else counts.fromBytes += 1;
    return instantiate.call(this, what, ...rest);
  };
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
    assert.deepEqual(counts, { compile: 1, fromBytes: 0, fromModule: 2, runs: 2, left: false });
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
