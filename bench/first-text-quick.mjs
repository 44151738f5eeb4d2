// The program's first text on the terminal (the form there), side by side in one run: the anchor
// page and one or more builds of the page, one of each a round in turned order, each load from
// disk in a fresh context. Prints each one's median and its ratio to the anchor's.
// Usage: node bench/first-text-quick.mjs ROUNDS ANCHOR_JS XTERM_DIR PAGE_DIR...
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { launchBrowser } from "../tests/web/browser.mjs";

const [roundsArgument, anchorJs, xtermDir, ...pageDirs] = process.argv.slice(2);
const rounds = Number(roundsArgument);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const inline = (text) => "<script>\n" + text.replaceAll("</script", "<\\/script") + "\n</script>";
const anchorDir = mkdtempSync(join(tmpdir(), "sectorplan-anchor-"));
const anchorHtml = join(anchorDir, "anchor.html");
writeFileSync(anchorHtml, `<!DOCTYPE html>
<html lang="nl"><head><meta charset="utf-8"><title>anchor</title>
<style>${readFileSync(join(xtermDir, "css", "xterm.css"), "utf8")}</style></head>
<body><div id="terminal"></div>
${inline(readFileSync(join(xtermDir, "lib", "xterm.js"), "utf8"))}
${inline(readFileSync(anchorJs, "utf8"))}
${inline(`const terminal = new Terminal({ cols: 80, rows: 25, fontSize: 15, cursorBlink: false, scrollback: 100,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, "Courier New", monospace' });
terminal.open(document.getElementById("terminal"));
createAnchor({ print: (text) => terminal.write(text + "\\r\\n", () => { window.firstText = performance.now(); }) });`)}
</body></html>
`);
// As bench/page.mjs watches it: the first write parsed into a screen with text, the form there.
const watchFirstText = () => {
  let state;
  Object.defineProperty(window, "sectorplan", {
    configurable: true,
    get: () => state,
    set(value) {
      state = value;
      const terminal = value.terminal;
      const heard = terminal.onWriteParsed(() => {
        const buffer = terminal.buffer.active;
        let text = false;
        for (let y = 0; y < buffer.length && !text; ++y) text = /\S/.test(buffer.getLine(y)?.translateToString(true) || "");
        const form = document.getElementById("design");
        if (!text || (form && !form.querySelector("form"))) return;
        heard.dispose();
        window.firstText = performance.now();
      });
    },
  });
};
const kinds = [["anchor", pathToFileURL(anchorHtml).href],
  ...pageDirs.map((dir) => [dir, pathToFileURL(join(dir, "sectorplan.html")).href])];
const browser = await launchBrowser();
const times = Object.fromEntries(kinds.map(([kind]) => [kind, []]));
for (let round = 0; round < rounds; ++round) {
  for (let k = 0; k < kinds.length; ++k) {
    const [kind, url] = kinds[(k + round) % kinds.length];
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (kind !== "anchor") await page.evaluateOnNewDocument(watchFirstText);
    await page.goto(url);
    times[kind].push(await (await page.waitForFunction(() => window.firstText, { polling: 1, timeout: 10000 })).jsonValue());
    await context.close();
  }
}
await browser.close();
rmSync(anchorDir, { recursive: true, force: true });
const anchor = median(times.anchor);
for (const [kind] of kinds) {
  console.log(`${kind}: median ${median(times[kind]).toFixed(0)} ms, ratio to the anchor ${(median(times[kind]) / anchor).toFixed(2)}`);
}
