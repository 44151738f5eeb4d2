// How near the anchor's line the page's first text can come, side by side in one run with the
// anchor page and the page itself: "program alone", a page with nothing but xterm.js and the
// page's own program (its sectorplan.js and .wasm, the WebAssembly inside as in the one file)
// writing its first question; and "page content", the page's first view as plain HTML (its
// styles, header, form and keys, taken from the page once it has run, every script left out)
// with that same program in its terminal: what the page costs before any of its own script.
// Usage: node bench/first-text-floors.mjs ROUNDS ANCHOR_JS XTERM_DIR PAGE_DIR
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { launchBrowser } from "../tests/web/browser.mjs";
import { compareFirstTexts, writeAnchorPage } from "./first-text.mjs";

const [rounds, anchorJs, xtermDir, pageDir] = process.argv.slice(2);
const inline = (text) => "<script>\n" + text.replaceAll("</script", "<\\/script") + "\n</script>";
const folder = mkdtempSync(join(tmpdir(), "sectorplan-floors-"));

// The program's terminal bytes go to xterm.js in one write as it first waits for a key, which
// never comes; its other hooks do nothing. window.sectorplan is what the first-text watch reads.
const GLUE = `
const data = document.getElementById("sectorplan-wasm");
const text = data.textContent.trim();
data.remove();
// As the page decodes it.
const bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
const compiled = WebAssembly.compile(bytes);
const terminal = new Terminal({ cols: 80, rows: 25, fontSize: 15, cursorBlink: false, scrollback: 100,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, "Courier New", monospace' });
window.sectorplan = { terminal };
terminal.open(document.getElementById("terminal"));
let output = [];
const nothing = () => {};
createSectorplan({
  sectorplanPage: {
    takeBytes: () => 0,
    awaitBytes() {
      const all = new Uint8Array(output.reduce((sum, part) => sum + part.length, 0));
      let at = 0;
      for (const part of output) { all.set(part, at); at += part.length; }
      output = [];
      terminal.write(all);
      return new Promise(nothing);
    },
    terminalWrite(part) { output.push(part); },
    canvasWaits: nothing, closeCanvas: nothing, offerDownload: nothing, openCanvas: nothing,
    paintCanvas: nothing, passDesign: nothing, passReport: nothing,
  },
  print: nothing, printErr: nothing,
  instantiateWasm(imports, received) {
    compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => received(instance, module)));
    return {};
  },
});`;
const program = `<script type="application/octet-stream" id="sectorplan-wasm">${readFileSync(join(pageDir, "sectorplan.wasm")).toString("base64")}</script>\n` +
  [readFileSync(join(xtermDir, "lib", "xterm.js"), "utf8"), readFileSync(join(pageDir, "sectorplan.js"), "utf8"), GLUE].map(inline).join("\n");

function write(name, html) {
  mkdirSync(join(folder, name));
  writeFileSync(join(folder, name, "page.html"), html);
  return [name, pathToFileURL(join(folder, name, "page.html")).href];
}

const browser = await launchBrowser();
const alone = write("program alone", `<!DOCTYPE html>
<html lang="nl"><head><meta charset="utf-8"><title>program alone</title>
<style>${readFileSync(join(xtermDir, "css", "xterm.css"), "utf8")}</style></head>
<body><div id="terminal"></div>
${program}
</body></html>
`);
// The page's first view: as it is once its opening run has shown the worked example, without
// the results, the figure and the side view that the run added, and without its terminal's
// inside (xterm.js's elements and styles), which the program brings again.
const viewer = await browser.newPage();
await viewer.goto(pathToFileURL(join(pageDir, "sectorplan.html")).href);
await viewer.waitForFunction(() => window.sectorplan && window.sectorplan.exitStatus === null && window.sectorplan.waitingForKey, { polling: 50 });
const firstView = await viewer.evaluate(() => {
  const page = document.documentElement.cloneNode(true);
  for (const script of page.querySelectorAll("script")) script.remove();
  for (const style of page.querySelectorAll("style")) if (style.textContent.includes("xterm-dom-renderer-owner")) style.remove();
  page.querySelector("#terminal").replaceChildren();
  for (const id of ["results-table-section", "figure-section", "sideview", "results"]) {
    const part = page.querySelector("#" + id);
    part.hidden = true;
    part.replaceChildren();
  }
  return "<!DOCTYPE html>\n" + page.outerHTML;
});
await viewer.close();
const content = write("page content", firstView.replace("</body>", () => program + "\n</body>"));

const anchor = ["anchor", pathToFileURL(writeAnchorPage(folder, anchorJs, xtermDir, "firstText")).href];
await compareFirstTexts(browser, [anchor, alone, content, ["page", pathToFileURL(join(pageDir, "sectorplan.html")).href]], Number(rounds));
await browser.close();
rmSync(folder, { recursive: true, force: true });
