// The page's decimal arithmetic on number text (web/decimal.js): what the form types into the
// program and what it derives from the program's printed digits, exact to the last digit where
// binary floating point is not (1.1 x 2.54 is 2.794, not 2.7940000000000005).
import { test } from "node:test";
import assert from "node:assert/strict";

import {
  cmToInches, decimalText, fixedText, fromUnits, half, inchesToCm, pitchFromTpi, readDecimal, readProgramNumber, toUnits,
} from "../../web/decimal.js";

const through = (f, typed) => {
  const number = readDecimal(typed);
  const result = number && f(number);
  return result && decimalText(result);
};

test("a number takes a comma or a point; what is no number is refused", () => {
  for (const [typed, text] of [["52,5", "52.5"], ["52.5", "52.5"], [" 60 ", "60"], ["-33,9", "-33.9"], ["1e2", "100"],
    ["1,5E-3", "0.0015"], [",5", "0.5"], ["2.", "2"], ["+7", "7"], ["-0", "0"], ["1e-45", "1e-45"], ["4e50", "4e50"]]) {
    assert.equal(through((n) => n, typed), text, typed);
  }
  for (const typed of ["", " ", "abc", "1,2,3", "1.2.3", "1,2.3", ".", "e5", "1e", "--1", "1 2", "12cm", "0x10", "1e9999999"]) {
    assert.equal(readDecimal(typed), null, JSON.stringify(typed));
  }
});

test("inches become centimetres, diameters radii, centimetres inches, exactly in decimal", () => {
  for (const [f, typed, text] of [
    [inchesToCm, "1.1", "2.794"], [inchesToCm, "23,625", "60.0075"], [inchesToCm, "-2", "-5.08"], [inchesToCm, "0", "0"],
    [half, "69.43", "34.715"], [half, "128.06", "64.03"], [half, "-3.69", "-1.845"], [half, "0.00", "0"],
    [cmToInches, "69.43", "27.33"], [cmToInches, "2.54", "1"], [cmToInches, "1823.86", "718.06"], [cmToInches, "-0.01", "0"],
    [cmToInches, "0.0127", "0.01"], [cmToInches, "-3.81", "-1.5"],
  ]) {
    assert.equal(through(f, typed), text, `${f.name}(${typed})`);
  }
});

test("a pitch from threads per inch has 15 significant digits; no TPI of zero or below", () => {
  for (const [typed, text] of [["20", "1.27"], ["13", "1.95384615384615"], ["3", "8.46666666666667"], ["0.3", "84.6666666666667"],
    ["1000", "0.0254"], ["7", "3.62857142857143"], ["254", "0.1"], ["2,5", "10.16"]]) {
    assert.equal(through(pitchFromTpi, typed), text, typed);
  }
  for (const typed of ["0", "-13", "0.000"]) assert.equal(through(pitchFromTpi, typed), null, typed);
});

test("the program's number texts in whole units and back, and with a fixed count of decimals", () => {
  // The template's lengths: centimetres in units of 0.1 micrometre, the exponent form as exact.
  for (const [text, places, units, back] of [["128.06", 4, 1280600n, "128.06"], ["-3.69", 4, -36900n, "-3.69"],
    ["-0.00", 4, 0n, "0"], ["38", 2, 3800n, "38"], [" 1.28060000000000000E+0036", 4, 12806n * 10n ** 36n, "12806" + "0".repeat(32)],
    ["1.5E-2", 3, 15n, "0.015"]]) {
    const number = readProgramNumber(text);
    assert.equal(toUnits(number, places), units, text);
    assert.equal(decimalText(fromUnits(units, places)), back, text);
  }
  assert.equal(toUnits(readProgramNumber("0.12345"), 4), null, "more decimals than the units hold");
  // What the program never prints: a comma, a bare point, a lower-case exponent, no digits.
  for (const text of ["52,5", "2.", ".5", "1e5", "", "-", "12 cm"]) assert.equal(readProgramNumber(text), null, JSON.stringify(text));
  for (const [text, places, fixed] of [["38", 2, "38.00"], ["202.04", 1, "202.0"], ["202.05", 1, "202.1"], ["-202.05", 1, "-202.1"],
    ["-0.004", 2, "0.00"], ["0.5", 0, "1"], ["15.0386", 2, "15.04"], ["7", 0, "7"]]) {
    assert.equal(fixedText(readDecimal(text), places), fixed, `${text} to ${places}`);
  }
});
