// What bench/page.mjs and bench/first-text-quick.mjs share to time the program's first text on
// the terminal: the anchor page (xterm.js and bench/anchor_line.cpp built by em++, one line
// written) and the watch that notes the page's first text.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const inline = (text) => "<script>\n" + text.replaceAll("</script", "<\\/script") + "\n</script>";

// Writes the anchor page into `folder` and returns its path: `anchorJs` the em++ build of the
// one-line program, `xtermDir` xterm.js's package; once its line is on the terminal, the page
// sets window[`mark`] to the time.
export function writeAnchorPage(folder, anchorJs, xtermDir, mark) {
  const anchorHtml = join(folder, "anchor.html");
  writeFileSync(anchorHtml, `<!DOCTYPE html>
<html lang="nl"><head><meta charset="utf-8"><title>anchor</title>
<style>${readFileSync(join(xtermDir, "css", "xterm.css"), "utf8")}</style></head>
<body><div id="terminal"></div>
${inline(readFileSync(join(xtermDir, "lib", "xterm.js"), "utf8"))}
${inline(readFileSync(anchorJs, "utf8"))}
${inline(`const terminal = new Terminal({ cols: 80, rows: 25, fontSize: 15, cursorBlink: false, scrollback: 100,
  fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, "Courier New", monospace' });
terminal.open(document.getElementById("terminal"));
createAnchor({ print: (text) => terminal.write(text + "\\r\\n", () => { window[${JSON.stringify(mark)}] = performance.now(); }) });`)}
</body></html>
`);
  return anchorHtml;
}

// Run in the page before its scripts: window.firstText is set to the time of the first write
// that xterm.js has parsed into a screen holding some text, with the form there where the page
// has one.
export const WATCH_FIRST_TEXT = () => {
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

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Loads each of `kinds` ([name, url], the anchor first) once a round for `rounds` rounds, one
// after the other in an order turned by one place each round, each in a fresh browser context,
// and prints each one's median first text, the ratio of its median to the anchor's, and the
// median of its ratios to the anchor's load in the same round (which a machine that gets busier
// or quieter during the run moves less).
export async function compareFirstTexts(browser, kinds, rounds) {
  const times = kinds.map(() => []);
  for (let round = 0; round < rounds; ++round) {
    for (let k = 0; k < kinds.length; ++k) {
      const at = (k + round) % kinds.length;
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      if (at !== 0) await page.evaluateOnNewDocument(WATCH_FIRST_TEXT);
      await page.goto(kinds[at][1]);
      times[at].push(await (await page.waitForFunction(() => window.firstText, { polling: 1, timeout: 10000 })).jsonValue());
      await context.close();
    }
  }
  const anchor = times[0];
  kinds.forEach(([name], k) => {
    const paired = times[k].map((time, round) => time / anchor[round]);
    console.log(`${name}: median ${median(times[k]).toFixed(0)} ms, ratio to the anchor ${(median(times[k]) / median(anchor)).toFixed(2)}, ` +
      `paired ${median(paired).toFixed(2)}`);
  });
}
