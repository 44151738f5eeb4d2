// Makes the page in both its forms from the program that em++ built and the page's sources:
//   OUT/index.html with sectorplan.js, sectorplan.wasm, xterm's files and the page's own beside
//   it, for a web server;
//   OUT/sectorplan.html, one file with everything inside it, that works opened from disk.
// The footer's version is the project's, given by the build.
// Usage: node web/make-page.mjs BUILD_DIR OUT_DIR VERSION
import { copyFileSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const [buildDir, outDir, version] = process.argv.slice(2);
if (!buildDir || !outDir || !version) {
  console.error("usage: node make-page.mjs BUILD_DIR OUT_DIR VERSION");
  process.exit(2);
}
const web = dirname(fileURLToPath(import.meta.url));
const xterm = join(web, "node_modules", "@xterm", "xterm");
const template = readFileSync(join(web, "index.html"), "utf8").replace("<!-- version -->", version);
mkdirSync(outDir, { recursive: true });

const files = {
  "xterm.css": join(xterm, "css", "xterm.css"),
  "xterm.js": join(xterm, "lib", "xterm.js"),
  "sectorplan.css": join(web, "sectorplan.css"),
  "panel.css": join(web, "panel.css"),
  "panel.js": join(web, "panel.js"),
  "sectorplan-page.js": join(web, "sectorplan-page.js"),
  "sectorplan.js": join(buildDir, "sectorplan.js"),
  "sectorplan.wasm": join(buildDir, "sectorplan.wasm"),
};
for (const [name, from] of Object.entries(files)) copyFileSync(from, join(outDir, name));

function fill(styles, scripts) {
  // Given as functions, so that a "$&" in the scripts stays as it is.
  return template.replace("<!-- styles -->", () => styles).replace("<!-- scripts -->", () => scripts);
}

writeFileSync(join(outDir, "index.html"), fill(
  '<link rel="stylesheet" href="xterm.css">\n<link rel="stylesheet" href="sectorplan.css">\n<link rel="stylesheet" href="panel.css">',
  '<script src="xterm.js"></script>\n<script src="sectorplan.js"></script>\n<script src="panel.js"></script>\n' +
  '<script src="sectorplan-page.js"></script>'));

// Inside an inline <script>, "</script" would end it early: written "<\/script", it means the same
// to JavaScript.
const inline = (path) => readFileSync(path, "utf8").replaceAll("</script", "<\\/script");
const style = (path) => "<style>\n" + readFileSync(path, "utf8") + "\n</style>";
const script = (path) => "<script>\n" + inline(path) + "\n</script>";
writeFileSync(join(outDir, "sectorplan.html"), fill(
  [files["xterm.css"], files["sectorplan.css"], files["panel.css"]].map(style).join("\n"),
  [files["xterm.js"], join(buildDir, "sectorplan-single.js"), files["panel.js"], files["sectorplan-page.js"]].map(script).join("\n")));
