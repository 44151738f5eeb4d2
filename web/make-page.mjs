// Makes the page in both its forms from the program that em++ built and the page's sources:
//   OUT/index.html with sectorplan.js, sectorplan.wasm, xterm.js, icons, manifest, the Dutch
//   manual page and service worker beside it (the styles and the page's own script inside), for a
//   web server;
//   the worker keeps exactly these files, in a cache named from their contents;
//   OUT/sectorplan.html, one file with everything inside it, that works opened from disk (no
//   manifest, no service worker: a page from disk can use neither).
// The page's own script is its ES modules joined into one (web/bundle.mjs), in the head of both,
// so that its texts go into the page as it is parsed; the Dutch texts are also written into the
// page here, so that it reads before any script has run. The script goes in minified (terser),
// its comments and long names left out: the one file is mailed and kept, and its size counts. Both carry both manual pages, as inert
// data (web/manual-text.mjs), which the page shows without leaving itself: the one file has
// nothing beside it to link to. The footer's version is the project's, given by the build.
// Usage: node web/make-page.mjs BUILD_DIR OUT_DIR VERSION
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { minify } from "terser";

import { bundle } from "./bundle.mjs";
import { manualData } from "./manual-text.mjs";
import { TEXTS } from "./texts.js";

const [buildDir, outDir, version] = process.argv.slice(2);
if (!buildDir || !outDir || !version) {
  console.error("usage: node make-page.mjs BUILD_DIR OUT_DIR VERSION");
  process.exit(2);
}
const web = dirname(fileURLToPath(import.meta.url));
const desktop = join(web, "..", "desktop");
const xterm = join(web, "node_modules", "@xterm", "xterm");
mkdirSync(outDir, { recursive: true });

// The page's elements named by data-text, data-label and data-content, in Dutch.
const escape = (text) => text.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll('"', "&quot;");
function dutch(name) {
  const text = TEXTS.nl[name];
  if (typeof text !== "string") throw new Error(`index.html names a text that texts.js lacks: ${name}`);
  return escape(text);
}
const template = readFileSync(join(web, "index.html"), "utf8").replace("<!-- version -->", version)
  .replace(/(<(\w+)\b[^>]*\bdata-text="(\w+)"[^>]*>)(<\/\2>)/g, (whole, open, tag, name, close) => open + dutch(name) + close)
  .replace(/\bdata-label="(\w+)"/g, (whole, name) => `${whole} aria-label="${dutch(name)}"`)
  .replace(/\bdata-content="(\w+)"/g, (whole, name) => `${whole} content="${dutch(name)}"`);

const files = {
  "xterm.css": join(xterm, "css", "xterm.css"),
  "xterm.js": join(xterm, "lib", "xterm.js"),
  "sectorplan.css": join(web, "sectorplan.css"),
  "panel.css": join(web, "panel.css"),
  "sheet.css": join(web, "sheet.css"),
  "manual.css": join(web, "manual.css"),
  "form.css": join(web, "form.css"),
  "sizes.css": join(web, "sizes.css"),
  "sectorplan.js": join(buildDir, "sectorplan.js"),
  "sectorplan.wasm": join(buildDir, "sectorplan.wasm"),
  "manifest.webmanifest": join(web, "manifest.webmanifest"),
  "sectorplan.svg": join(desktop, "sectorplan.svg"),
  "sectorplan-128.png": join(desktop, "icons", "sectorplan-128.png"),
  "sectorplan-256.png": join(desktop, "icons", "sectorplan-256.png"),
  "sectorplan.nl.html": join(buildDir, "sectorplan.nl.html"),
};
// The styles go inside both pages: with no stylesheet to wait for, nothing comes between the
// heading and its texts.
const STYLES = ["xterm.css", "sectorplan.css", "panel.css", "sheet.css", "manual.css", "form.css", "sizes.css"];
const served = Object.keys(files).filter((name) => !STYLES.includes(name));
for (const name of served) if (name !== "manifest.webmanifest") copyFileSync(files[name], join(outDir, name));
// The installed app's name and description are the page's heading and description, in Dutch as
// the manifest's language is.
const { short_name, ...manifest } = JSON.parse(readFileSync(files["manifest.webmanifest"], "utf8"));
writeFileSync(join(outDir, "manifest.webmanifest"), JSON.stringify(
  { name: TEXTS.nl.heading, short_name, description: TEXTS.nl.description, ...manifest }, null, 2) + "\n");

// Inside an inline <script>, "</script" would end it early: written "<\/script", it means the same
// to JavaScript.
const inline = (text) => "<script>\n" + text.replaceAll("</script", "<\\/script") + "\n</script>";
const styles = STYLES.map((name) => "<style>\n" + readFileSync(files[name], "utf8") + "\n</style>").join("\n");
const joined = bundle(web, "main.js", { "texts.js": ["TEXTS"] });
const script = inline((await minify(joined, { compress: true, mangle: true, format: { comments: false } })).code);
const manual = manualData({
  nl: readFileSync(join(buildDir, "sectorplan.nl.html"), "utf8"),
  en: readFileSync(join(buildDir, "sectorplan.en.html"), "utf8"),
});

function fill(icons, program) {
  // Given as functions, so that a "$&" in the scripts stays as it is.
  return template.replace("<!-- icons -->", () => icons).replace("<!-- styles -->", () => styles)
    .replace("<!-- script -->", () => script).replace("<!-- manual -->", () => manual)
    .replace("<!-- program -->", () => program);
}

const WORKER = "service-worker.js";
const index = fill(
  '<link rel="icon" href="sectorplan.svg" type="image/svg+xml">\n<link rel="apple-touch-icon" href="sectorplan-256.png">\n' +
    `<link rel="manifest" href="manifest.webmanifest">\n<meta name="service-worker" content="${WORKER}">`,
  // Deferred, so that the heading and help show before the program has loaded.
  ["xterm.js", "sectorplan.js"].map((name) => `<script src="${name}" defer></script>`).join("\n"));
writeFileSync(join(outDir, "index.html"), index);

// The service worker's list: the folder itself (as index.html) and every file above.
const cached = ["./", "index.html", ...served];
const hash = createHash("sha256").update(index);
for (const name of served) hash.update(readFileSync(join(outDir, name)));
writeFileSync(join(outDir, WORKER), readFileSync(join(web, WORKER), "utf8")
  .replace("@VERSION@", () => hash.digest("hex").slice(0, 16))
  .replace("@FILES@", () => JSON.stringify(cached)));

const icon = "data:image/svg+xml;base64," + readFileSync(files["sectorplan.svg"]).toString("base64");
writeFileSync(join(outDir, "sectorplan.html"), fill(
  `<link rel="icon" href="${icon}" type="image/svg+xml">`,
  // The program's WebAssembly as base64 in a data block, which the page decodes and compiles once
  // as it starts (web/program-code.js), beside the program's script that would otherwise fetch it.
  `<script type="application/octet-stream" id="sectorplan-wasm">${readFileSync(files["sectorplan.wasm"]).toString("base64")}</script>\n` +
  [files["xterm.js"], files["sectorplan.js"]].map((path) => inline(readFileSync(path, "utf8"))).join("\n")));
