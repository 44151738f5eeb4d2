// The page's figures: the sizes of what it loads (raw and gzipped), the time from the start of a
// load to the first prompt (the program waits for a key with the prompt on the terminal) from
// file:// and over 127.0.0.1 (also from the service worker's cache after one visit), and a scripted pass in the page, every answer queued at once,
// beside the same pass of the native program through a pipe; and side by side in one run, each
// round one of each in turned order, from disk: an anchor page (the same xterm.js and a
// WebAssembly program that writes one line), an earlier commit's page and this one, to the first
// prompt (the anchor: to its line on the terminal), then a later pass in the same page of the
// earlier page and of this one.
// Usage: node bench/page.mjs PAGE_DIR NATIVE_PROGRAM [LOADS [EARLIER_PAGE_DIR ANCHOR_JS XTERM_DIR]]
import { spawnSync } from "node:child_process";
import { readFileSync, readdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";

import { launchBrowser, serveFolder } from "../tests/web/browser.mjs";
import { WATCH_FIRST_TEXT, median, writeAnchorPage } from "./first-text.mjs";

const [pageDir, nativeProgram, loadsArgument, earlierDir, anchorJs, xtermDir] = process.argv.slice(2);
const loads = Number(loadsArgument || 20);
const kb = (bytes) => (bytes / 1024).toFixed(1) + " KB";

console.log("sizes (raw, gzipped -9):");
let ownGzipped = 0;
for (const name of readdirSync(pageDir).sort()) {
  const bytes = readFileSync(join(pageDir, name));
  const gzipped = gzipSync(bytes, { level: 9 }).length;
  if (/\.(js|wasm)$/.test(name) && !name.includes("xterm")) ownGzipped += gzipped;
  console.log(`  ${name.padEnd(20)} ${kb(bytes.length).padStart(10)} ${kb(gzipped).padStart(10)}`);
}
console.log(`  the program's own .js and .wasm, gzipped: ${kb(ownGzipped)} (limit 350 KB)`);

const browser = await launchBrowser();
const server = await serveFolder(pageDir);

// From the start of the navigation to the first prompt, in a fresh context each time (no cache).
async function firstPrompt(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  const handle = await page.waitForFunction(() => window.sectorplan && window.sectorplan.waitingForKey && performance.now(),
    { polling: 1, timeout: 10000 });
  const ms = await handle.jsonValue();
  await context.close();
  return ms;
}

const forms = [["sectorplan.html from file://", pathToFileURL(join(pageDir, "sectorplan.html")).href],
  ["the folder over 127.0.0.1", server.url]];
console.log(`first prompt, median of ${loads} loads (target 300 ms; limit 1 s for file://, median of 5):`);
for (const [form, url] of forms) {
  const times = [];
  for (let i = 0; i < loads; ++i) times.push(await firstPrompt(url));
  console.log(`  ${form.padEnd(30)} median ${median(times).toFixed(0)} ms, median of the first 5 ${median(times.slice(0, 5)).toFixed(0)} ms, ` +
    `fastest ${Math.min(...times).toFixed(0)} ms, slowest ${Math.max(...times).toFixed(0)} ms`);
}

// The same over 127.0.0.1 once the service worker keeps the page's files: one visit, then each
// load in the same context, from the worker's cache.
{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(server.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
    }
  });
  const times = [];
  for (let i = 0; i < loads; ++i) {
    await page.reload();
    const handle = await page.waitForFunction(() => window.sectorplan && window.sectorplan.waitingForKey && performance.now(),
      { polling: 1, timeout: 10000 });
    times.push(await handle.jsonValue());
  }
  console.log(`  ${"the folder, service worker's".padEnd(30)} median ${median(times).toFixed(0)} ms, ` +
    `fastest ${Math.min(...times).toFixed(0)} ms, slowest ${Math.max(...times).toFixed(0)} ms`);
  await context.close();
}

// The whole-process benchmark's pass: the worked example, drive data, a report file, no side
// view, the end. In the page the report file is a download, into a folder of its own.
const SCRIPT = "60\r2\r10\r52\r20\r60\r5\rj1.25\r60\r10\rjrapport.txt\rnn";
const downloads = mkdtempSync(join(tmpdir(), "sectorplan-bench-"));
// One pass in the page, timed inside it: from the first key queued to the end status shown
// (the status line's change, seen by a mutation observer in the page). This page shows it before
// its late work (the pass's table, figure, panel and download) and tells exitStatus after it;
// earlier pages told it as they showed it.
async function timedPass(page) {
  await page.waitForFunction(() => window.sectorplan && window.sectorplan.waitingForKey, { polling: 1 });
  return page.evaluate((script) => new Promise((resolve) => {
    const status = document.getElementById("status");
    const start = performance.now();
    const observer = new MutationObserver(() => {
      if (window.sectorplan.exitStatus === null && (status.hidden || !status.textContent)) return;
      observer.disconnect();
      const shown = performance.now() - start;
      // And the end told, after the late work (polled: an upper bound).
      const told = () => {
        if (window.sectorplan.exitStatus === null) setTimeout(told, 0);
        else {
          window.passTold = performance.now() - start;
          resolve(shown);
        }
      };
      told();
    });
    observer.observe(status, { childList: true, characterData: true, subtree: true, attributes: true });
    window.sectorplan.terminal.input(script);
  }), SCRIPT);
}

// The first pass after a load, and a later one in the same page (its restart button: a fresh
// instance of the program, the page's scripts and xterm.js warm).
const passes = [], firstPasses = [], laterPasses = [];
for (let i = 0; i < loads; ++i) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.goto(forms[0][1]);
  // The page opens with the form's worked example computed; the pass is typed in a run by hand.
  await page.waitForFunction(() => window.sectorplan && window.sectorplan.waitingForKey, { polling: 1 });
  await page.click("#by-hand");
  firstPasses.push(await timedPass(page));
  for (let again = 0; again < 3; ++again) {
    await page.click("#restart");
    laterPasses.push(await timedPass(page));
  }
  await context.close();
}
passes.push(...firstPasses);
rmSync(downloads, { recursive: true, force: true });
const native = [];
for (let i = 0; i < loads; ++i) {
  const work = mkdtempSync(join(tmpdir(), "sectorplan-bench-"));
  const start = process.hrtime.bigint();
  spawnSync(nativeProgram, [], { input: SCRIPT.replaceAll("\r", "\n"), cwd: work });
  native.push(Number(process.hrtime.bigint() - start) / 1e6);
  rmSync(work, { recursive: true, force: true });
}
console.log(`scripted pass, median of ${loads}: in the page ${median(passes).toFixed(1)} ms (answers queued to the end of the run), ` +
  `native through a pipe ${median(native).toFixed(1)} ms (the whole process, started from node)`);
console.log(`scripted pass in the page, timed inside it: the first after a load ${median(firstPasses).toFixed(1)} ms (median of ${loads}), ` +
  `a later one in the same page ${median(laterPasses).toFixed(1)} ms (median of ${laterPasses.length}); ` +
  `the first ${(median(firstPasses) / median(laterPasses)).toFixed(2)} times the later (limit 2)`);

// A change in the form to its results: from the start of the fresh run that the change starts
// (the form's pause over) to the run waiting at the side view with the terminal, the table and
// the drawing showing the results, median of `loads` changes in one page. The page's state is
// watched through accessors on window.sectorplan: `runs` counts up as a run starts, and
// `waitingForKey` turns true when the terminal shows all that came before the wait.
{
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(forms[0][1]);
  await page.waitForFunction(() => window.sectorplan && window.sectorplan.waitingForKey, { polling: 1 });
  await page.evaluate(() => {
    const state = window.sectorplan, watch = { runs: state.runs, waitingForKey: state.waitingForKey, started: 0, shown: [] };
    window.formBench = watch;
    Object.defineProperty(state, "runs", { get: () => watch.runs, set(value) { watch.runs = value; watch.started = performance.now(); } });
    Object.defineProperty(state, "waitingForKey", {
      get: () => watch.waitingForKey,
      set(value) { watch.waitingForKey = value; if (value) watch.shown.push([watch.runs, performance.now() - watch.started]); },
    });
  });
  const times = [];
  for (let i = 0; i < loads; ++i) {
    times.push(await page.evaluate((height) => new Promise((resolve) => {
      const watch = window.formBench, run = watch.runs + 1;
      const input = document.getElementById("field-HOOGTE_RBOX");
      input.value = height;
      input.dispatchEvent(new Event("input", { bubbles: true }));
      const check = () => {
        const shown = watch.shown.find(([runs]) => runs === run);
        if (shown) resolve(shown[1]);
        else setTimeout(check, 20);
      };
      setTimeout(check, 320);
    }), String(60 + (i % 2))));
  }
  console.log(`a change in the form to its results, from the run's start, median of ${loads}: ${median(times).toFixed(1)} ms, ` +
    `fastest ${Math.min(...times).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms (target 60 ms)`);
  await context.close();
}

// Side by side: the anchor, the earlier page and this one, one of each a round in turned order,
// each load in a fresh context, so that a machine that gets busier or quieter moves all alike.
if (earlierDir) {
  const anchorDir = mkdtempSync(join(tmpdir(), "sectorplan-anchor-"));
  const anchorHtml = writeAnchorPage(anchorDir, anchorJs, xtermDir, "anchorLine");
  const kinds = [
    ["anchor", pathToFileURL(anchorHtml).href, () => window.anchorLine],
    ["earlier", pathToFileURL(join(earlierDir, "sectorplan.html")).href, () => window.sectorplan && window.sectorplan.waitingForKey && performance.now()],
    ["this", pathToFileURL(join(pageDir, "sectorplan.html")).href, () => window.sectorplan && window.sectorplan.waitingForKey && performance.now()],
  ];
  // The program's first text on the terminal (WATCH_FIRST_TEXT; the anchor's: its line). A first
  // visit of this page types the worked example from the form into that run; its first prompt
  // above (the run waiting at the side view) is the worked example computed.

  const firstTexts = { anchor: [], earlier: [], this: [] };
  const prompts = { anchor: [], earlier: [], this: [] };
  const later = { earlier: [], this: [] }, laterTold = { earlier: [], this: [] };
  const roundRatios = { earlier: [], this: [] };
  const firstRatios = { earlier: [], this: [] };
  const laterDownloads = mkdtempSync(join(tmpdir(), "sectorplan-bench-"));
  for (let round = 0; round < loads; ++round) {
    const times = {}, firsts = {};
    for (let k = 0; k < kinds.length; ++k) {
      const [kind, url, ready] = kinds[(k + round) % kinds.length];
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const session = await page.createCDPSession();
      await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: laterDownloads });
      if (kind !== "anchor") await page.evaluateOnNewDocument(WATCH_FIRST_TEXT);
      await page.goto(url);
      const handle = await page.waitForFunction(ready, { polling: 1, timeout: 10000 });
      times[kind] = await handle.jsonValue();
      prompts[kind].push(times[kind]);
      const first = await (await page.waitForFunction(kind === "anchor" ? ready : () => window.firstText,
        { polling: 1, timeout: 10000 })).jsonValue();
      firstTexts[kind].push(first);
      firsts[kind] = first;
      if (kind !== "anchor") {
        // A first pass, then three later ones in the same page (its restart button). This page
        // opens with the form's worked example computed: the pass is typed in a run by hand.
        if (kind === "this") await page.click("#by-hand");
        await timedPass(page);
        for (let again = 0; again < 3; ++again) {
          await page.click("#restart");
          later[kind].push(await timedPass(page));
          laterTold[kind].push(await page.evaluate(() => window.passTold));
        }
      }
      await context.close();
    }
    for (const kind of ["earlier", "this"]) {
      roundRatios[kind].push(times[kind] / times.anchor);
      firstRatios[kind].push(firsts[kind] / firsts.anchor);
    }
  }
  rmSync(laterDownloads, { recursive: true, force: true });
  rmSync(anchorDir, { recursive: true, force: true });
  const quartiles = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return [sorted[Math.floor(sorted.length / 4)], sorted[Math.floor(3 * sorted.length / 4)]];
  };
  console.log(`side by side from disk, ${loads} rounds, one of each a round:`);
  console.log(`  first prompt (the run waiting for a key; this page: its opening run at the side view, the worked example computed), median: anchor ${median(prompts.anchor).toFixed(0)} ms, earlier ${median(prompts.earlier).toFixed(0)} ms, ` +
    `this ${median(prompts.this).toFixed(0)} ms`);
  console.log(`  the program's first text on the terminal (the form there), median: anchor ${median(firstTexts.anchor).toFixed(0)} ms, ` +
    `earlier ${median(firstTexts.earlier).toFixed(0)} ms, this ${median(firstTexts.this).toFixed(0)} ms`);
  for (const kind of ["earlier", "this"]) {
    const [q1, q3] = quartiles(firstRatios[kind]);
    console.log(`  first text to the anchor's line, ${kind}: ratio of the medians ${(median(firstTexts[kind]) / median(firstTexts.anchor)).toFixed(2)}, ` +
      `median within a round ${median(firstRatios[kind]).toFixed(2)} (quartiles ${q1.toFixed(2)} to ${q3.toFixed(2)}) (target 1.25)`);
  }
  for (const kind of ["earlier", "this"]) {
    const [q1, q3] = quartiles(roundRatios[kind]);
    console.log(`  first prompt to the anchor's, ${kind}: ratio of the medians ${(median(prompts[kind]) / median(prompts.anchor)).toFixed(2)}, ` +
      `median within a round ${median(roundRatios[kind]).toFixed(2)} (quartiles ${q1.toFixed(2)} to ${q3.toFixed(2)}) (target 1.25)`);
  }
  console.log(`  a later pass in the same page, median of ${later.this.length}: earlier ${median(later.earlier).toFixed(1)} ms, ` +
    `this ${median(later.this).toFixed(1)} ms (target 6 ms); to the end told, after the page's late work: ` +
    `earlier ${median(laterTold.earlier).toFixed(1)} ms, this ${median(laterTold.this).toFixed(1)} ms`);
  for (const [kind, dir] of [["earlier", earlierDir], ["this", pageDir]]) {
    const bytes = readFileSync(join(dir, "sectorplan.html"));
    console.log(`  sectorplan.html, ${kind}: ${kb(bytes.length)}, ${kb(gzipSync(bytes, { level: 9 }).length)} gzipped (target 300 KB)`);
  }
}

await server.close();
await browser.close();
