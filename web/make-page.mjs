// Makes the page in both its forms from the program that em++ built and the page's sources:
//   OUT/index.html with sectorplan.js, sectorplan.wasm, xterm.js, the page's own modules, icons,
//   manifest, manual and service worker beside it (the styles and texts inside), for a web
//   server; the worker keeps
//   exactly these files, in a cache named from their contents;
//   OUT/sectorplan.html, one file with everything inside it, that works opened from disk (no
//   manifest, no service worker: a page from disk can use neither).
// The footer's version is the project's, given by the build.
// Usage: node web/make-page.mjs BUILD_DIR OUT_DIR VERSION
import { createHash } from "node:crypto";
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const [buildDir, outDir, version] = process.argv.slice(2);
if (!buildDir || !outDir || !version) {
  console.error("usage: node make-page.mjs BUILD_DIR OUT_DIR VERSION");
  process.exit(2);
}
const web = dirname(fileURLToPath(import.meta.url));
const desktop = join(web, "..", "desktop");
const xterm = join(web, "node_modules", "@xterm", "xterm");
const template = readFileSync(join(web, "index.html"), "utf8").replace("<!-- version -->", version);
mkdirSync(outDir, { recursive: true });

// The page's modules in the order they run: each before the ones that use it.
// texts.js goes into the head of both pages, and its texts into the heading and help as soon as
// they are parsed, so that the page paints in its language from the first (a slow connection
// paints what has come).
const MODULES = ["texts.js", "palette-image.js", "layout.js", "touch-keys.js", "offline.js", "panel.js", "sectorplan-page.js"];
const LATER = MODULES.filter((name) => name !== "texts.js");
const files = {
  "xterm.css": join(xterm, "css", "xterm.css"),
  "xterm.js": join(xterm, "lib", "xterm.js"),
  "sectorplan.css": join(web, "sectorplan.css"),
  "panel.css": join(web, "panel.css"),
  ...Object.fromEntries(MODULES.map((name) => [name, join(web, name)])),
  "sectorplan.js": join(buildDir, "sectorplan.js"),
  "sectorplan.wasm": join(buildDir, "sectorplan.wasm"),
  "manifest.webmanifest": join(web, "manifest.webmanifest"),
  "sectorplan.svg": join(desktop, "sectorplan.svg"),
  "sectorplan-128.png": join(desktop, "icons", "sectorplan-128.png"),
  "sectorplan-256.png": join(desktop, "icons", "sectorplan-256.png"),
  "sectorplan.nl.html": join(buildDir, "sectorplan.nl.html"),
};
// The texts and the styles go inside both pages: with no stylesheet to wait for, nothing comes
// between the heading and its texts.
const STYLES = ["xterm.css", "sectorplan.css", "panel.css"];
const inside = ["texts.js", ...STYLES];
const served = Object.keys(files).filter((name) => !inside.includes(name));
for (const name of served) copyFileSync(files[name], join(outDir, name));

// Inside an inline <script>, "</script" would end it early: written "<\/script", it means the same
// to JavaScript.
const inline = (path) => readFileSync(path, "utf8").replaceAll("</script", "<\\/script");
const style = (path) => "<style>\n" + readFileSync(path, "utf8") + "\n</style>";

const TEXTS_NOW = "<script>sectorplanTexts.apply(document, navigator.languages || [navigator.language]);</script>";
function fill(icons, styles, scripts) {
  // Given as functions, so that a "$&" in the scripts stays as it is.
  return template.replace("<!-- icons -->", () => icons)
    .replace("<!-- styles -->", () => styles + "\n<script>\n" + inline(files["texts.js"]) + "</script>")
    .replace("<!-- texts -->", () => TEXTS_NOW).replace("<!-- scripts -->", () => scripts);
}

const index = fill(
  '<link rel="icon" href="sectorplan.svg" type="image/svg+xml">\n<link rel="apple-touch-icon" href="sectorplan-256.png">\n' +
    '<link rel="manifest" href="manifest.webmanifest">',
  STYLES.map((name) => style(files[name])).join("\n"),
  // Deferred, in this order, so that the heading and help show before the scripts have loaded.
  ["xterm.js", "sectorplan.js", ...LATER].map((name) => `<script src="${name}" defer></script>`).join("\n"));
writeFileSync(join(outDir, "index.html"), index);

// The service worker's list: the folder itself (as index.html) and every file above.
const cached = ["./", "index.html", ...served];
const hash = createHash("sha256").update(index);
for (const name of served) hash.update(readFileSync(join(outDir, name)));
writeFileSync(join(outDir, "service-worker.js"), readFileSync(join(web, "service-worker.js"), "utf8")
  .replace("@CACHE@", () => "sectorplan-" + hash.digest("hex").slice(0, 16))
  .replace("@FILES@", () => JSON.stringify(cached)));

const script = (path) => "<script>\n" + inline(path) + "\n</script>";
const icon = "data:image/svg+xml;base64," + readFileSync(files["sectorplan.svg"]).toString("base64");
writeFileSync(join(outDir, "sectorplan.html"), fill(
  `<link rel="icon" href="${icon}" type="image/svg+xml">`,
  STYLES.map((name) => style(files[name])).join("\n"),
  [files["xterm.js"], join(buildDir, "sectorplan-single.js"),
    ...LATER.filter((name) => name !== "offline.js").map((name) => files[name])].map(script).join("\n")));
