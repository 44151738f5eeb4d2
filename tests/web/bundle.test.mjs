// The page's bundler (web/bundle.mjs) on small modules of its own: what it joins runs as one
// classic script that leaves no global, each module's exports reach the modules that import
// them, and what the page's modules must not do ends the build: an export nothing imports, an
// import of a name nobody exports, modules importing in a circle, a form of import or export the
// bundler does not take.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { runInNewContext } from "node:vm";

import { bundle } from "../../web/bundle.mjs";

function withModules(modules, check) {
  const folder = mkdtempSync(join(tmpdir(), "sectorplan-bundle-"));
  try {
    for (const [name, source] of Object.entries(modules)) writeFileSync(join(folder, name), source);
    return check(folder);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

test("the modules join into one script that runs each after what it imports and leaves no global", () => {
  withModules({
    "main.js": 'import { activate as activateCount, STEP } from "./count.js";\nconst count = activateCount({ from: 40 });\n' +
      "count.add(STEP);\nresult.push(count.value(), typeof activate, typeof activateCount);\n",
    "count.js": 'import { activate as activateSay } from "./say.js";\nexport const STEP = 2;\n' +
      "export function activate({ from }) {\n  let value = from;\n  activateSay().say(\"made\");\n" +
      "  return { add(n) { value += n; }, value: () => value, dispose() {} };\n}\n",
    "say.js": "export function activate() {\n  return { say: (what) => result.push(what), dispose() {} };\n}\n",
  }, (folder) => {
    const context = { result: [] };
    runInNewContext(bundle(folder, "main.js"), context);
    assert.deepEqual(context.result, ["made", 42, "undefined", "function"]);
    assert.deepEqual(Object.keys(context), ["result"]);
  });
});

const FAULTS = [
  ["an export that nothing imports", { "main.js": 'import { a } from "./x.js";\na();\n', "x.js": "export function a() {}\nexport const b = 1;\n" },
    /x\.js exports b, which nothing imports/],
  ["an import of a name that is not exported", { "main.js": 'import { a, c } from "./x.js";\n', "x.js": "export function a() {}\n" },
    /main\.js imports c, which x\.js does not export/],
  ["modules that import in a circle", { "main.js": 'import { a } from "./x.js";\n', "x.js": 'import { b } from "./y.js";\nexport const a = 1;\n',
    "y.js": 'import { a } from "./x.js";\nexport const b = a;\n' }, /import in a circle: main\.js -> x\.js -> y\.js -> x\.js/],
  ["a default export", { "main.js": 'import { a } from "./x.js";\n', "x.js": "export const a = 1;\nexport default a;\n" },
    /x\.js: a form the page's bundle does not take: export default a;/],
];
for (const [what, modules, error] of FAULTS) {
  test(`the bundle refuses ${what}`, () => {
    withModules(modules, (folder) => assert.throws(() => bundle(folder, "main.js"), error));
  });
}

test("an export that only the build imports is named as such", () => {
  withModules({ "main.js": 'import { a } from "./x.js";\na();\n', "x.js": "export function a() {}\nexport const TABLE = {};\n" },
    (folder) => assert.doesNotThrow(() => bundle(folder, "main.js", { "x.js": ["TABLE"] })));
});
