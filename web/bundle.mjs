// Joins the page's ES modules into one classic script, for both forms of the page: a page from
// disk can load no module (file:// has no origin to load them from), and one inline script in
// the head puts the texts into the page as it is parsed. Each module becomes a function scope that
// returns its exports; its imports become names taken from the modules before it, in the order
// the imports ask for; the whole is one more scope, so the bundle adds no global of its own.
// The modules use two forms only: `import { a, b as c } from "./name.js";` and `export` before a
// function or const. Anything else, a cycle, an import of a name no module exports, and an export
// that nothing imports (but the names `buildUses` lists, which the build itself imports) end the
// build with an error.
import { readFileSync } from "node:fs";
import { join } from "node:path";

const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*"\.\/([\w-]+\.js)";[ \t]*$/gm;
const EXPORT = /^export\s+(?:function|const)\s+(\w+)/gm;

const scopeName = (file) => "module$" + file.replace(/\.js$/, "").replace(/\W/g, "_");

// One module's source: what it imports (file and names, as `a` or `b: c`), what it exports, and
// its body without either.
function parse(folder, file) {
  const source = readFileSync(join(folder, file), "utf8");
  const imports = [];
  let body = source.replace(IMPORT, (whole, names, from) => {
    const bound = names.split(",").map((name) => name.trim()).filter(Boolean).map((name) => {
      const [imported, local = imported] = name.split(/\s+as\s+/);
      return { imported, local };
    });
    imports.push({ from, bound });
    return "";
  });
  const exports = [...body.matchAll(EXPORT)].map((match) => match[1]);
  body = body.replace(/^export\s+(?=(?:function|const)\s)/gm, "");
  const stray = /^\s*(import|export)\b.*$/m.exec(body);
  if (stray) throw new Error(`${file}: a form the page's bundle does not take: ${stray[0].trim()}`);
  return { file, imports, exports, body };
}

// The modules that `entry` needs, each after the ones it imports, in one script.
export function bundle(folder, entry, buildUses = {}) {
  const modules = new Map();
  const order = [];
  const visit = (file, path) => {
    if (path.includes(file)) throw new Error(`the page's modules import in a circle: ${[...path, file].join(" -> ")}`);
    if (modules.has(file)) return;
    const module = parse(folder, file);
    modules.set(file, module);
    for (const { from } of module.imports) visit(from, [...path, file]);
    order.push(module);
  };
  visit(entry, []);

  const used = new Map(order.map((module) => [module.file, new Set(buildUses[module.file] || [])]));
  for (const module of order) {
    for (const { from, bound } of module.imports) {
      for (const { imported } of bound) {
        if (!modules.get(from).exports.includes(imported)) throw new Error(`${module.file} imports ${imported}, which ${from} does not export`);
        used.get(from).add(imported);
      }
    }
  }
  for (const module of order) {
    const dead = module.exports.filter((name) => !used.get(module.file).has(name));
    if (dead.length > 0) throw new Error(`${module.file} exports ${dead.join(", ")}, which nothing imports`);
  }

  const scopes = order.map((module) => {
    const taken = module.imports.map(({ from, bound }) =>
      `const { ${bound.map(({ imported, local }) => imported === local ? imported : `${imported}: ${local}`).join(", ")} } = ${scopeName(from)};\n`);
    const opening = module.file === entry ? "(() => {\n" : `const ${scopeName(module.file)} = (() => {\n`;
    const closing = module.file === entry ? "" : `return { ${module.exports.join(", ")} };\n`;
    return `// ${module.file}\n${opening}${taken.join("")}${module.body.trim()}\n${closing}})();\n`;
  });
  return `(() => {\n"use strict";\n${scopes.join("\n")}})();\n`;
}
