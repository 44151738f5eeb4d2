// The cutting table's rows (web/results-table.js) in node, on designs written as the program hands
// them: millimetres and trammel radii exactly from the program's two-decimal centimetres, the
// standing angle from the record's D, and the hour's arc the template's, from the sky or from the
// drive where it was given, with the sentence that says so; none for a drive-arm sector that
// cannot exist.
import { test } from "node:test";
import assert from "node:assert/strict";

import { cuttingRows, hourNote } from "../../web/results-table.js";
import { TEXTS } from "../../web/texts.js";
import { design } from "./design-fixture.mjs";

const words = TEXTS.nl.cutting;
const byMeasure = (made) => Object.fromEntries(made.rows.map(([what, ...values]) => [what, values]));

const CASES = [
  ["the worked example, undriven", design(), "202.0", words.hourFromSky],
  ["the worked example with its drive", design({ AANDRIJFARM_MINUUT: "3.37" }, true), "202.2", words.hourFromDrive("3.37")],
  ["a drive-arm sector of zero", design({ SECTOR_AANDRIJFARM: "0.00" }), "", words.noHour],
];
for (const [what, given, hour, note] of CASES) {
  test(`the cutting table of ${what}`, () => {
    const made = cuttingRows(given, TEXTS.nl);
    assert.deepEqual(made.head, [words.head, words.north, words.south, words.arm]);
    const rows = byMeasure(made);
    assert.deepEqual(rows[words.radius].slice(0, 2), ["640.3", "347.15"]);
    assert.deepEqual(rows[words.diameter].slice(0, 2), ["1280.6", "694.3"]);
    assert.deepEqual(rows[words.height], ["162.4", "162.4", ""]);
    assert.deepEqual(rows[words.width], ["852.3", "587.8", ""]);
    assert.deepEqual(rows[words.angle], ["38°", "38°", ""]);
    assert.deepEqual(rows[words.hour], ["", "", hour]);
    assert.equal(hourNote(given, TEXTS.nl), note);
  });
}

test("an odd hundredth of a centimetre gives the trammel's radius to the twentieth of a millimetre, exactly", () => {
  const rows = byMeasure(cuttingRows(design({ SECTOR_NOORD: "128.07", SECTOR_AANDRIJFARM: "153.91" }), TEXTS.en));
  assert.deepEqual(rows[TEXTS.en.cutting.radius], ["640.35", "347.15", "769.55"]);
});
