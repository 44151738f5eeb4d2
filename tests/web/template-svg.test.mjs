// The SVG template's maker (web/template-svg.js) in node, on designs written as the program hands
// them: its sizes are the number texts' digits moved by a place (no binary rounding on the way),
// a piece higher than its radius is the large arc with its centre marked on it, the drive's
// figure gives the hour's arc where the drive was given, pieces that cannot exist get a reason
// instead, and the file's name keeps only what a name may hold.
import { test } from "node:test";
import assert from "node:assert/strict";

import { makeTemplate, templateFileName } from "../../web/template-svg.js";
import { TEXTS } from "../../web/texts.js";
import { design } from "./design-fixture.mjs";

const make = (changes, drive) => makeTemplate(design(changes, drive), TEXTS.nl.template, "");

// A path's first arc as its words: radii, flags and the ends' coordinates.
function firstArc(svg, id) {
  const d = new RegExp(`<path id="${id}" d="([^"]+)"`).exec(svg)[1].split(" ");
  const a = d.indexOf("A");
  return { start: d.slice(1, 3), radius: d[a + 1], large: d[a + 4], end: d.slice(a + 6, a + 8) };
}

test("the sizes are the program's digits, exactly", () => {
  const { svg } = make();
  const north = firstArc(svg, "north-piece");
  const south = firstArc(svg, "south-piece");
  assert.deepEqual([north.radius, south.radius, firstArc(svg, "drive-arm-arc").radius], ["640.3", "347.15", "769.55"]);
  assert.equal(Number(north.end[0]) - Number(north.start[0]), 852.3);
  assert.deepEqual([south.start[0], south.end[0]], ["10", "597.8"]);
  for (const label of ["straal 640.3 mm, breedte 852.3 mm, hoogte 162.4 mm", "middelpunt 477.9 mm boven de koorde",
    "straal 347.15 mm, breedte 587.8 mm", "middelpunt 184.75 mm", "staat onder 38° op het platform",
    "202.0 mm langs de buitenrand, 15.04° = 360° × 60 / 1436", "769.55 mm boven de buitenrand (749.55 mm"]) {
    assert.ok(svg.includes(label), `it says "${label}"`);
  }
  // A diameter in the program's exponent form, 10^36 cm or more, is as exact.
  const huge = make({ SECTOR_NOORD: " 1.28060000000000000E+0036" }).svg;
  assert.equal(firstArc(huge, "north-piece").radius, "6403" + "0".repeat(33));
});

test("a piece higher than its radius is the large arc, its centre marked on it; a lower one points to its centre", () => {
  const { svg } = make({ SECTOR_ZUID: "61.02", KOORDE_ZUID: "57.99", SECT_DEEL: "40.00" });
  assert.equal(firstArc(svg, "south-piece").large, "1");
  assert.ok(svg.includes('id="south-piece-centre"'));
  assert.ok(svg.includes("middelpunt op het stuk (kruis), 94.9 mm onder de koorde"));
  assert.equal(firstArc(svg, "north-piece").large, "0");
  assert.ok(!svg.includes('id="north-piece-centre"'));
});

test("with the drive given, the hour's arc is 60 times the drive arm's minute", () => {
  const { svg } = make({ AANDRIJFARM_MINUUT: "3.37" }, true);
  assert.ok(svg.includes("202.2 mm langs de buitenrand = 60 × 3.37 mm"));
  const arc = firstArc(svg, "drive-arm-arc");
  const chord = Math.hypot(arc.end[0] - arc.start[0], arc.end[1] - arc.start[1]);
  assert.ok(Math.abs(2 * 769.55 * Math.asin(chord / (2 * 769.55)) - 202.2) < 0.01);
  // Without the drive its zero figure is no reason against the template.
  assert.ok(make({ AANDRIJFARM_MINUUT: "0.00" }, false).svg);
});

test("pieces that cannot exist get the reason instead of a file", () => {
  const CASES = [
    [{ SECT_DEEL: "0.00", KOORDE_NOORD: "0.00", KOORDE_ZUID: "0.00" }, false,
      "de lengte van de sectordelen onder het platform is 0.00 cm, en een stuk van nul of minder bestaat niet"],
    [{ SECTOR_AANDRIJFARM: "-3.69" }, false, "de doorsnee van de aandrijfarm sector is -3.69 cm"],
    [{ KOORDE_ZUID: "-0.00" }, false, "de breedte van de zuidelijke sector bij het platform is -0.00 cm"],
    [{ AANDRIJFARM_MINUUT: "0.00" }, true, "de aandrijfarm per minuut is 0.00 mm"],
    [{ SECTOR_AANDRIJFARM: "5.00", AANDRIJFARM_MINUUT: "3.37" }, true, "de boog van een uur (202.2 mm) is langer"],
  ];
  for (const [changes, drive, reason] of CASES) {
    const made = make(changes, drive);
    assert.equal(made.svg, undefined);
    assert.ok(made.cannot.startsWith(reason), `"${made.cannot}" starts with "${reason}"`);
  }
  assert.throws(() => make({ SECT_DEEL: "1,5" }), /not a number text/);
});

test("the file's name keeps letters, digits, blanks, - and _, at most 40 of them", () => {
  const NAMES = [
    [undefined, "ontwerp-mal.svg"],
    ["", "ontwerp-mal.svg"],
    ["Mijn platform", "Mijn platform-mal.svg"],
    ["../../etc/passwd", "etcpasswd-mal.svg"],
    ["Grüße €: 52°N_v2", "Grüße  52N_v2-mal.svg"],
    ["報告", "報告-mal.svg"],
    ["  */?  ", "ontwerp-mal.svg"],
    ["a".repeat(39) + "é" + "b".repeat(10), "a".repeat(39) + "é-mal.svg"],
  ];
  for (const [name, file] of NAMES) assert.equal(templateFileName(name), file, `the name ${JSON.stringify(name)}`);
  assert.ok(makeTemplate(design(), TEXTS.en.template, "Mijn platform").svg.includes("<title>sectorplan: full-size template, Mijn platform</title>"));
});
