// Decimal numbers as text, worked exactly on their digits (BigInt), never through binary floating
// point: what the form types into the program and what it derives from the program's printed
// digits must be the digits a person would write. A number here is { sign, digits, exponent }:
// its value is sign x digits x 10^exponent, digits a BigInt >= 0.

const NUMBER = /^([+-]?)(\d*)(?:[.,](\d*))?(?:[eE]([+-]?\d+))?$/;

// A number typed in the form, with a comma or a point as its decimal mark: null when it is no
// number (letters, two marks, no digit before the exponent, nothing at all).
export function readDecimal(typed) {
  const match = NUMBER.exec(String(typed).trim());
  if (!match) return null;
  const [, sign, whole, fraction = "", exponent = "0"] = match;
  if (whole === "" && fraction === "") return null;
  if (exponent.replace(/^[+-]/, "").length > 6) return null;
  return { sign: sign === "-" ? -1 : 1, digits: BigInt(whole + fraction || "0"), exponent: Number(exponent) - fraction.length };
}

// A number text as the program prints it ("128.06", "-0.00", " 1.23456789012345678E+0036"): a
// point, never a comma, digits on both sides of it; null for anything else.
const PROGRAM_NUMBER = /^\s*-?\d+(?:\.\d+)?(?:E[+-]\d+)?$/;
export function readProgramNumber(text) {
  return PROGRAM_NUMBER.test(String(text)) ? readDecimal(text) : null;
}

// The number as a signed whole count of 10^-places (a BigInt): 128.06 in tenths of a thousandth
// (places 4) is 1280600n; null where it has more decimals than that.
export function toUnits({ sign, digits, exponent }, places) {
  const shift = exponent + places;
  if (shift < 0) return null;
  const count = digits * 10n ** BigInt(shift);
  return sign < 0 ? -count : count;
}

// A signed whole count of 10^-places as a number: the way back from toUnits.
export function fromUnits(count, places) {
  return { sign: count < 0n ? -1 : 1, digits: count < 0n ? -count : count, exponent: -places };
}

// The number as the program reads it: an optional minus, digits with a point, an exponent only
// where the plain form would run long.
export function decimalText({ sign, digits, exponent }) {
  const minus = sign < 0 && digits !== 0n ? "-" : "";
  let text = digits.toString();
  if (exponent >= 0) {
    if (exponent > 30) return `${minus}${text}e${exponent}`;
    return minus + text + "0".repeat(exponent);
  }
  if (-exponent > 30) return `${minus}${text}e${exponent}`;
  text = text.padStart(-exponent + 1, "0");
  const point = text.length + exponent;
  const fraction = text.slice(point).replace(/0+$/, "");
  return minus + text.slice(0, point) + (fraction ? "." + fraction : "");
}

const multiply = (a, b) => ({ sign: a.sign * b.sign, digits: a.digits * b.digits, exponent: a.exponent + b.exponent });
const CM_PER_INCH = { sign: 1, digits: 254n, exponent: -2 };
const HALF = { sign: 1, digits: 5n, exponent: -1 };

// Inches as centimetres: times 2.54, exactly.
export function inchesToCm(number) {
  return multiply(number, CM_PER_INCH);
}

// Half of a number: a trammel's radius from its sector's diameter (69.43 gives 34.715).
export function half(number) {
  return multiply(number, HALF);
}

// `numerator / denominator` rounded to `places` decimals, halves away from zero.
function divideToPlaces(numerator, denominator, places) {
  // Both as integers over a common power of ten, then one integer division.
  const shift = numerator.exponent - denominator.exponent + places;
  let top = numerator.digits, bottom = denominator.digits;
  if (shift >= 0) top *= 10n ** BigInt(shift);
  else bottom *= 10n ** BigInt(-shift);
  let quotient = top / bottom;
  if ((top % bottom) * 2n >= bottom) quotient += 1n;
  return { sign: numerator.sign * denominator.sign, digits: quotient, exponent: -places };
}

// The number with exactly `places` decimals ("38.00", "202.0"), halves rounded away from zero;
// no minus on what rounds to zero.
export function fixedText(number, places) {
  const { sign, digits } = divideToPlaces(number, { sign: 1, digits: 1n, exponent: 0 }, places);
  const text = digits.toString().padStart(places + 1, "0");
  const point = text.length - places;
  return (sign < 0 && digits !== 0n ? "-" : "") + text.slice(0, point) + (places > 0 ? "." + text.slice(point) : "");
}

// Centimetres as inches, to two decimals: for the program's printed centimetres.
export function cmToInches(number) {
  return divideToPlaces(number, CM_PER_INCH, 2);
}

// A rod's pitch in mm from its threads per inch: 25.4 / TPI to 15 significant digits; null for a
// TPI of zero or below.
export function pitchFromTpi(tpi) {
  if (tpi.digits === 0n || tpi.sign < 0) return null;
  const inch = { sign: 1, digits: 254n, exponent: -1 };
  // The quotient's leading digit's place, from the digit counts; one place more where it is short.
  const magnitude = (n) => n.digits.toString().length + n.exponent;
  let places = 15 - (magnitude(inch) - magnitude(tpi));
  let quotient = divideToPlaces(inch, tpi, places);
  if (quotient.digits.toString().length < 15) quotient = divideToPlaces(inch, tpi, places + 1);
  else if (quotient.digits.toString().length > 15) quotient = divideToPlaces(inch, tpi, places - 1);
  return quotient;
}
