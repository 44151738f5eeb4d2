// The panel's "Mal als SVG" in Chromium (and the worked example's in Firefox) against the native
// program's own figures (pass_design_native): the download is ontwerp-mal.svg, sized in
// millimetres with a viewBox in millimetres, and each piece's arc has the program's radius and
// its ends the program's width apart, within 0.1 mm, the drive-arm arc as long as an hour's
// tracking, the check bar 100 mm; the file is well-formed SVG, and valid against the SVG 1.1 DTD
// where Debian's w3c-sgml-lib has installed it. A design whose pieces cannot exist gets no file:
// the button is off and the sentence beside it says why, and a run that ends in its calculation
// shows none.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { CHROMIUM, FIREFOX, FORM_CHANGE, PAGE_DIR, SectorplanPage, launchBrowser, singleFileUrl } from "./browser.mjs";
import { NATIVE_BUILD } from "./native.mjs";

const HELPER = NATIVE_BUILD && join(NATIVE_BUILD, "tests", "console", "page", "pass_design_native");
const SVG_DTD = "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd";
const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)"
  : !existsSync("/usr/bin/xmllint") ? "xmllint is missing (Debian's libxml2-utils)"
  : !HELPER || !existsSync(HELPER) ? `${HELPER || "SECTORPLAN_NATIVE_BUILD"} is missing: build the native tests first`
  : null;
if (missing) console.log(`skipped: ${missing}`);

const WORKED_EXAMPLE = ["60", "2", "10", "52", "20", "60", "5"];
const DRIVE = ["1.25", "60", "10"];
const answers = (inputs) => inputs.map((value) => value + "\r").join("");
const typedPass = (inputs, drive) => answers(inputs) + (drive.length > 0 ? "j" + answers(drive) : "n");

// The native program's figures of a design, by name, as numbers.
function nativeFigures(inputs, drive) {
  const json = JSON.parse(execFileSync(HELPER, [...inputs, ...drive], { encoding: "utf8" }));
  return { drive: json.design.STAPPEN_MOTOR, ...Object.fromEntries(json.design.figures.map((f) => [f.name, Number(f.text)])) };
}

// What the template should hold, from the program's figures: each arc's radius and the distance
// between its ends in mm, and the hour's length along the drive-arm arc.
function expectedPieces(figures) {
  const armRadius = figures.SECTOR_AANDRIJFARM * 5;
  const hour = figures.drive ? 60 * figures.AANDRIJFARM_MINUUT : armRadius * 2 * Math.PI * 60 / 1436;
  return {
    "north-piece": { radius: figures.SECTOR_NOORD * 5, ends: figures.KOORDE_NOORD * 10 },
    "south-piece": { radius: figures.SECTOR_ZUID * 5, ends: figures.KOORDE_ZUID * 10 },
    "drive-arm-arc": { radius: armRadius, ends: 2 * armRadius * Math.sin(hour / armRadius / 2), length: hour, inner: armRadius - 20 },
  };
}

// The file as the browser's own XML parser reads it: its root, its size and each path's d.
const READ_SVG = (text) => {
  const doc = new DOMParser().parseFromString(text, "image/svg+xml");
  const root = doc.documentElement;
  const paths = {};
  for (const path of doc.querySelectorAll("path[id]")) paths[path.id] = path.getAttribute("d");
  return {
    error: doc.querySelector("parsererror") ? doc.querySelector("parsererror").textContent : null,
    namespace: root.namespaceURI, name: root.localName,
    width: root.getAttribute("width"), height: root.getAttribute("height"), viewBox: root.getAttribute("viewBox"),
    paths, text: root.textContent,
  };
};

// A path's arcs: each one's radii and its two ends; and whether the path is closed.
function arcsOf(d) {
  const tokens = d.trim().split(/[\s,]+/);
  const arcs = [];
  let at = null, closed = false;
  for (let i = 0; i < tokens.length;) {
    const command = tokens[i++];
    const number = () => Number(tokens[i++]);
    if (command === "M" || command === "L") at = [number(), number()];
    else if (command === "H") at = [number(), at[1]];
    else if (command === "A") {
      const [rx, ry] = [number(), number()];
      i += 3;
      const end = [number(), number()];
      arcs.push({ rx, ry, from: at, to: end });
      at = end;
    } else if (command === "Z") closed = true;
    else throw new Error(`a path command the test does not read: ${command} in ${d}`);
  }
  return { arcs, closed };
}

const distance = ([x1, y1], [x2, y2]) => Math.hypot(x2 - x1, y2 - y1);
const near = (got, wanted, what) => assert.ok(Math.abs(got - wanted) <= 0.1, `${what}: ${got} mm, not ${wanted} mm`);

// Checks a downloaded template against the program's figures; returns what the browser read.
async function checkTemplate(page, download, figures, folder, what) {
  assert.ok(download, `${what}: a download`);
  assert.equal(download.name, "ontwerp-mal.svg");
  const svg = await page.page.evaluate(READ_SVG, download.bytes.toString("utf8"));
  assert.equal(svg.error, null, `${what}: the browser parses it`);
  assert.deepEqual([svg.namespace, svg.name], ["http://www.w3.org/2000/svg", "svg"]);
  const [width, height] = [svg.width, svg.height].map((size) => Number(/^([\d.]+)mm$/.exec(size)[1]));
  assert.equal(svg.viewBox, `0 0 ${width} ${height}`, `${what}: one user unit is one millimetre`);
  const expected = expectedPieces(figures);
  for (const [id, wanted] of Object.entries(expected)) {
    const { arcs, closed } = arcsOf(svg.paths[id]);
    assert.ok(closed, `${what}: ${id} is one closed path`);
    const [outer] = arcs;
    near(outer.rx, wanted.radius, `${what}: ${id}'s radius`);
    assert.equal(outer.rx, outer.ry, `${what}: ${id}'s arc is circular`);
    near(distance(outer.from, outer.to), wanted.ends, `${what}: ${id}'s ends apart`);
    if (wanted.length) {
      near(2 * outer.rx * Math.asin(distance(outer.from, outer.to) / (2 * outer.rx)), wanted.length, `${what}: the hour's arc`);
      near(arcs[1].rx, wanted.inner, `${what}: the band's inner edge`);
    }
    for (const { from, to } of arcs) {
      for (const [x, y] of [from, to]) assert.ok(x >= 0 && y >= 0 && x <= width && y <= height, `${what}: ${id} within the file`);
    }
  }
  const bar = /^M ([\d.]+) [\d.]+ H ([\d.]+)$/.exec(svg.paths["check-bar"]);
  assert.equal(Number(bar[2]) - Number(bar[1]), 100, `${what}: the check bar is 100 mm`);
  const file = join(folder, what.replace(/\W+/g, "-") + ".svg");
  writeFileSync(file, download.bytes);
  execFileSync("xmllint", ["--noout", file]);
  if (existsSync(SVG_DTD)) execFileSync("xmllint", ["--noout", "--valid", "--nonet", file]);
  else console.log(`note: ${SVG_DTD} is not installed (Debian's w3c-sgml-lib): the template was not checked against the DTD`);
  return svg;
}

const WORKED_EXAMPLE_LABELS = ["640.3 mm", "852.3 mm", "162.4 mm", "347.15 mm", "587.8 mm", "38°", "769.55 mm", "202.0 mm"];

describe("the sector pieces as an SVG template", { skip: missing || false }, () => {
  // The templates stay in the build folder, for a person to look at.
  const folder = join(PAGE_DIR || ".", "..", "templates");
  let browser;
  before(async () => {
    browser = await launchBrowser();
    mkdirSync(folder, { recursive: true });
  });
  after(async () => {
    await browser?.close();
  });

  const DESIGNS = [
    ["the worked example", WORKED_EXAMPLE, [], WORKED_EXAMPLE_LABELS],
    ["the worked example with its drive", WORKED_EXAMPLE, DRIVE, ["202.2 mm", "60 × 3.37 mm"]],
    ["34 degrees south, typed as positive", ["60", "2", "10", "34", "20", "60", "5"], [], []],
    ["a platform of 3 m", ["300", "5", "30", "52", "40", "300", "10"], [], []],
    ["pieces higher than their radius, their centres on them", ["5", "2", "20", "60", "10", "40", "5"], [], []],
  ];
  for (const [what, inputs, drive, labels] of DESIGNS) {
    test(`${what}: the download has the program's pieces at full size`, async () => {
      const figures = nativeFigures(inputs, drive);
      const page = await SectorplanPage.open(browser, singleFileUrl());
      try {
        await page.type(typedPass(inputs, drive));
        await page.waitForText("Wilt u de output");
        await page.page.click("#results-template");
        const svg = await checkTemplate(page, await page.download(), figures, folder, what);
        for (const label of labels) assert.ok(svg.text.includes(label), `${what}: the template says "${label}"`);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  // Inches typed into the form reach the program as centimetres, exactly (times 2.54): the
  // template's pieces are the program's for those.
  test("lengths in inches, through the form: the download has the program's pieces at full size", async () => {
    const inches = { HOOGTE_RBOX: "23.5", DIKTE_PLATVORM: "1", HOOGTE_PLATVORM: "4", ALTITUDE: "52", LENGTE_AANDRIJFARM: "8",
      BREEDTE_PLATVORM: "24", UITSTEEK: "2" };
    const figures = nativeFigures(["59.69", "2.54", "10.16", "52", "20.32", "60.96", "5.08"], DRIVE);
    const page = await SectorplanPage.open(browser, singleFileUrl(), { form: true });
    try {
      const shown = (n) => window.sectorplan.runs > n && !document.getElementById("results").hidden &&
        document.getElementById("results-template") !== null;
      await page.page.waitForFunction(shown, { timeout: 10000 }, 0);
      const runs = await page.page.evaluate(() => window.sectorplan.runs);
      await page.page.evaluate(FORM_CHANGE, inches, { unit: "inch", drive: true });
      await page.page.waitForFunction(shown, { timeout: 10000 }, runs);
      await page.page.click("#results-template");
      await checkTemplate(page, await page.download(), figures, folder, "lengths in inches");
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  // Pieces that cannot exist: the button is off, says why, and no file comes.
  const NO_PIECES = [
    ["a platform on the ground", ["60", "2", "0", "52", "20", "60", "5"], /0\.00 cm/],
    ["a negative latitude, whose drive-arm sector comes out negative", ["60", "2", "10", "-52", "20", "60", "5"], /-3\.69 cm/],
  ];
  for (const [what, inputs, says] of NO_PIECES) {
    test(`${what}: no template, and the page says why`, async () => {
      const page = await SectorplanPage.open(browser, singleFileUrl());
      try {
        await page.type(typedPass(inputs, []));
        await page.waitForText("Wilt u de output");
        const button = await page.page.evaluate(() => {
          const button = document.getElementById("results-template");
          const note = document.getElementById(button.getAttribute("aria-describedby"));
          return { disabled: button.disabled, shown: !note.hidden, note: note.textContent };
        });
        assert.ok(button.disabled && button.shown, `${what}: the button is off and its reason shows`);
        assert.match(button.note, /^Geen mal voor dit ontwerp: /);
        assert.match(button.note, says);
        await page.page.click("#results-template");
        assert.equal(await page.download(1000), null, "no download");
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test("a run that ends with 207 in its calculation offers no template", async () => {
    const page = await SectorplanPage.open(browser, singleFileUrl());
    try {
      await page.type(answers(["60", "2", "10", "52", "20", "200", "5"]));
      assert.equal(await page.exitStatus(), 207);
      const offered = await page.page.evaluate(() => {
        const button = document.getElementById("results-template");
        return Boolean(button) && !document.getElementById("results").hidden && !button.disabled;
      });
      assert.equal(offered, false);
      assert.equal(readdirSync(page.downloads).length, 0);
    } finally {
      await page.close();
    }
  });

  test("the worked example's template in Firefox", { skip: !existsSync(FIREFOX) && `${FIREFOX} is missing` }, async () => {
    const firefox = await launchBrowser("firefox");
    try {
      const page = await SectorplanPage.open(firefox, singleFileUrl());
      try {
        await page.type(typedPass(WORKED_EXAMPLE, []));
        await page.waitForText("Wilt u de output");
        await page.page.click("#results-template");
        const svg = await checkTemplate(page, await page.download(), nativeFigures(WORKED_EXAMPLE, []), folder, "firefox");
        for (const label of WORKED_EXAMPLE_LABELS) assert.ok(svg.text.includes(label), `the template says "${label}"`);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    } finally {
      await firefox.close();
    }
  });
});
