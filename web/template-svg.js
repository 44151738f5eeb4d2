// The sector pieces at full size as one SVG file, for a plotter, a cutter, a print shop or a
// drawing program: the north and south pieces, each the segment of its sector's circle between
// the foot and the chord, and the drive-arm sector's arc for an hour of tracking as a band 20 mm
// wide inside it, each one closed path of SVG arcs of the exact radius, with its labels, its
// circle's centre and its centre line; and a 100 mm check bar. One user unit is one millimetre.
//
// Every size comes from the program's own number texts (the design it hands the page), read
// exactly and turned from centimetres into millimetres by moving the decimal point. Only what
// the program does not compute is worked out here: the drawing of a segment from its radius,
// width and height, and the hour's arc, 360 x 60 / 1436 degrees of the program's radius (the sky
// turns once in 1436 minutes), or 60 times AANDRIJFARM_MINUUT where the drive was given.

import { decimalText, fixedText, fromUnits, readProgramNumber, toUnits } from "./decimal.js";
import { downloadName } from "./download.js";

const SVG_NS = "http://www.w3.org/2000/svg";

// The layout, in millimetres.
const MARGIN = 10;
const FONT = 5;            // the labels' size
const SMALL = 3.5;         // the minutes' and the centre line's
const LINE = 7;            // from one label line to the next
const ARROW = 20;          // the arrow towards a centre off the piece
const BELOW = 8;           // the centre line beyond the piece
const GAP = 15;            // between two blocks
const BAND = 20;           // the drive-arm arc's width
const CHECK_BAR = 100;
const SIDEREAL_MINUTES = 1436;
const MINUTES_MARKED = 10;
// A wide enough guess of a label's length: the file has no fonts to measure with.
const CHARACTER = 0.6;

const CUT = { fill: "none", stroke: "#000000", "stroke-width": "0.3" };
const MARK = { fill: "none", stroke: "#000000", "stroke-width": "0.2" };
const CENTRE_LINE = { ...MARK, "stroke-dasharray": "8 2 1 2" };
const BAR = { fill: "none", stroke: "#000000", "stroke-width": "0.3" };

// A number text of the program's ("128.06", "-3.69", "-0.00", " 1.23456789012345678E+0036") as a
// whole count of its unit's 10^-places parts, exactly (a BigInt).
function parts(text, places) {
  const number = readProgramNumber(text);
  if (!number) throw new Error(`not a number text of the program's: "${text}"`);
  const count = toUnits(number, places);
  if (count === null) throw new Error(`more decimals than a number text of the program's has: "${text}"`);
  return count;
}

// A count of 10^-places parts as decimal text, without trailing zeros ("640.3", "38"), or with all
// `places` decimals where `fixed`.
const decimal = (value, places, fixed = false) => (fixed ? fixedText : decimalText)(fromUnits(value, places), places);

// Micrometres, exact, as millimetres' text; a length worked out here, to the micrometre or to
// `places` decimals.
const mm = (um) => decimal(um, 3);
const round = (x, places = 3) => decimal(BigInt(Math.round(x * 10 ** places)), places);
// A measure worked out here for a label, to a tenth of a millimetre or a hundredth of a degree.
const tenths = (x) => decimal(BigInt(Math.round(x * 10)), 1, true);
const hundredths = (x) => decimal(BigInt(Math.round(x * 100)), 2, true);

const escape = (text) => String(text).replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;")
  .replaceAll('"', "&quot;");
function element(tag, attributes, content) {
  const list = Object.entries(attributes).map(([name, value]) => ` ${name}="${escape(value)}"`).join("");
  return content === undefined ? `<${tag}${list}/>` : `<${tag}${list}>${content}</${tag}>`;
}
const text = (x, y, words, more = {}) => element("text", { x: round(x), y: round(y), ...more }, escape(words));
const line = (x1, y1, x2, y2, look) => element("line", { x1: round(x1), y1: round(y1), x2: round(x2), y2: round(y2), ...look });
const labelWidth = (words, size = FONT) => words.length * size * CHARACTER;

// The design's figures by name: their texts as micrometres (lengths in cm, the drive's in mm),
// the standing angle in hundredths of a degree.
function readDesign(design) {
  const figures = new Map(design.figures.map((figure) => [figure.name, figure.text]));
  const textOf = (name) => {
    if (!figures.has(name)) throw new Error(`the design has no ${name}`);
    return figures.get(name);
  };
  const cm = (name) => parts(textOf(name), 4);
  return {
    textOf,
    drive: design.STAPPEN_MOTOR === true,
    north: { diameter: cm("SECTOR_NOORD"), width: cm("KOORDE_NOORD"), height: cm("SECT_DEEL") },
    south: { diameter: cm("SECTOR_ZUID"), width: cm("KOORDE_ZUID"), height: cm("SECT_DEEL") },
    arm: { diameter: cm("SECTOR_AANDRIJFARM"), perMinute: parts(textOf("AANDRIJFARM_MINUUT"), 3) },
    standing: parts(textOf("D"), 2),
  };
}

// The fields a piece needs larger than zero, with their unit as the program gives them.
function needed(drive) {
  const fields = [["SECTOR_NOORD", "cm"], ["SECTOR_ZUID", "cm"], ["SECTOR_AANDRIJFARM", "cm"], ["SECT_DEEL", "cm"],
    ["KOORDE_NOORD", "cm"], ["KOORDE_ZUID", "cm"]];
  return drive ? [...fields, ["AANDRIJFARM_MINUUT", "mm"]] : fields;
}

// The hour's arc along the drive-arm sector's edge: its length in micrometres and its angle in
// radians.
function hourArc(read) {
  const radius = read.arm.diameter / 2n;
  if (read.drive) {
    const length = read.arm.perMinute * 60n;
    return { length: Number(length), angle: Number(length) / Number(radius) };
  }
  const angle = 2 * Math.PI * 60 / SIDEREAL_MINUTES;
  return { length: Number(radius) * angle, angle };
}

// The drive-arm sector's radius and its arc for an hour, as the template draws them, for whoever
// lists them beside it: { radius (mm, exact), length (mm, to a tenth), degrees (to a hundredth),
// drive (the length from the drive's figure) }, or null where there is no such arc.
export function driveArmHour(design) {
  const read = readDesign(design);
  const hour = hourArc(read);
  if (read.arm.diameter <= 0n || (read.drive && read.arm.perMinute <= 0n) || hour.angle >= 2 * Math.PI) return null;
  return { radius: mm(read.arm.diameter / 2n), length: tenths(hour.length / 1000), degrees: hundredths(hour.angle * 180 / Math.PI),
    drive: read.drive };
}

// A circle segment's piece, its chord at the top against the platform, the foot below: its block
// of the file from `top` down, and the block's height and width.
function segmentBlock(id, name, piece, standing, top, words) {
  const radiusUm = piece.diameter / 2n;
  const [r, w, h] = [Number(radiusUm) / 1000, Number(piece.width) / 1000, Number(piece.height) / 1000];
  // Higher than its radius, the piece holds its circle's centre and is widest across it.
  const holdsCentre = piece.height >= radiusUm;
  const across = holdsCentre ? 2 * r : w;
  const middle = MARGIN + across / 2;
  const chord = top + 4 * LINE + ARROW;  // below the four label lines and the arrow
  const centreSays = holdsCentre ? words.centreOnPiece(mm(piece.height - radiusUm)) : words.centreOffPiece(mm(radiusUm - piece.height));
  const lines = [name, words.sizes(mm(radiusUm), mm(piece.width), mm(piece.height)), words.standing(decimal(standing, 2)), centreSays];
  const labels = lines.map((says, i) => text(MARGIN, top + FONT + i * LINE, says, i === 0 ? { "font-weight": "bold" } : {}));
  const shapes = [
    element("path", { id, d: `M ${round(middle - w / 2)} ${round(chord)} A ${mm(radiusUm)} ${mm(radiusUm)} 0 ${holdsCentre ? 1 : 0} 0 ` +
      `${round(middle + w / 2)} ${round(chord)} Z`, ...CUT }),
    line(middle, chord - ARROW, middle, chord + h + BELOW, CENTRE_LINE),
    text(middle + 2, chord + h + BELOW, words.centreLine, { "font-size": SMALL }),
    text(middle + w / 2, chord - 1.5, words.chordEdge, { "font-size": SMALL, "text-anchor": "end" }),
  ];
  if (holdsCentre) shapes.push(centreMark(id, middle, chord + h - r));
  else shapes.push(arrow(middle, chord, chord - ARROW + 2));
  const width = Math.max(across, ...lines.map((says) => labelWidth(says)));
  return { svg: element("g", { id: id + "-block" }, [...labels, ...shapes].join("")), height: chord + h + BELOW - top, width };
}

// A centre that lies on the piece: a cross in a small circle.
function centreMark(id, x, y) {
  return element("g", { id: id + "-centre" }, [line(x - 5, y, x + 5, y, MARK), line(x, y - 5, x, y + 5, MARK),
    element("circle", { cx: round(x), cy: round(y), r: "1.5", ...MARK })].join(""));
}

// An arrow up the centre line from `from` to `to`, towards a centre off the piece.
function arrow(x, from, to) {
  return [line(x, from, x, to, MARK),
    element("path", { d: `M ${round(x - 1.5)} ${round(to + 4)} L ${round(x)} ${round(to)} L ${round(x + 1.5)} ${round(to + 4)}`, ...MARK })].join("");
}

// The drive-arm sector's arc for an hour: the band inside the arc of the program's radius, its
// middle at the bottom, the centre above it, a mark every 10 minutes.
function armBlock(read, hour, top, words) {
  const radiusUm = read.arm.diameter / 2n;
  const R = Number(radiusUm) / 1000;
  const inner = Math.max(0, R - BAND);
  const half = hour.angle / 2;
  // The band's top, its ends or its inner edge, above the centre's level; its width across.
  const topmost = Math.min(R * Math.cos(half), inner * Math.cos(half));
  const across = 2 * R * Math.sin(Math.min(half, Math.PI / 2));
  const high = R - topmost;
  const length = tenths(hour.length / 1000);
  const degrees = hundredths(hour.angle * 180 / Math.PI);
  const hourSays = read.drive ? words.hourFromDrive(length, degrees, decimal(read.arm.perMinute, 3))
    : words.hourFromSky(length, degrees);
  const centreSays = words.armCentre(mm(radiusUm), round(inner));
  const lines = [
    [words.arm, { "font-weight": "bold" }],
    [words.armSizes(mm(radiusUm), BAND, tenths(across), tenths(high)), {}],
    [words.standing(decimal(read.standing, 2)), {}],
    [hourSays, {}],
    [centreSays, {}],
    [words.minutes(MINUTES_MARKED), {}],
  ];
  const labels = lines.map(([words, more], i) => text(MARGIN, top + FONT + i * LINE, words, more));
  const bandTop = top + lines.length * LINE + ARROW;
  const cx = MARGIN + across / 2;
  const cy = bandTop - topmost;
  const at = (radius, angle) => `${round(cx + radius * Math.sin(angle))} ${round(cy + radius * Math.cos(angle))}`;
  const large = hour.angle > Math.PI ? 1 : 0;
  const d = inner > 0
    ? `M ${at(R, -half)} A ${mm(radiusUm)} ${mm(radiusUm)} 0 ${large} 0 ${at(R, half)} L ${at(inner, half)} ` +
      `A ${round(inner)} ${round(inner)} 0 ${large} 1 ${at(inner, -half)} Z`
    : `M ${at(R, -half)} A ${mm(radiusUm)} ${mm(radiusUm)} 0 ${large} 0 ${at(R, half)} L ${round(cx)} ${round(cy)} Z`;
  const shapes = [element("path", { id: "drive-arm-arc", d, ...CUT })];
  const marks = Math.round(60 / MINUTES_MARKED);
  for (let k = 0; k <= marks; ++k) {
    const angle = -half + (k * hour.angle) / marks;
    if (k > 0 && k < marks) {
      const [x1, y1, x2, y2] = [inner, R].flatMap((radius) => [cx + radius * Math.sin(angle), cy + radius * Math.cos(angle)]);
      shapes.push(line(x1, y1, x2, y2, MARK));
    }
    // Beside the mark, clear of the centre line at the middle one.
    const [x, y] = [cx + (R + 4) * Math.sin(angle) + 1, cy + (R + 4) * Math.cos(angle) + SMALL / 2];
    shapes.push(text(x, y, String(k * MINUTES_MARKED), { "font-size": SMALL }));
  }
  shapes.push(line(cx, cy + inner - ARROW, cx, cy + R + BELOW, CENTRE_LINE));
  shapes.push(text(cx + 2, cy + R + BELOW + SMALL, words.centreLine, { "font-size": SMALL }));
  shapes.push(arrow(cx, cy + inner - 1, cy + inner - ARROW + 2));
  const width = Math.max(across, ...lines.map(([words]) => labelWidth(words)));
  return { svg: element("g", { id: "drive-arm-block" }, [...labels, ...shapes].join("")), height: cy + R + BELOW + SMALL - top, width };
}

// The check bar: 100 mm with a tick every 10, to measure on the print.
function checkBarBlock(top, words) {
  const y = top + FONT + 4;
  const parts = [text(MARGIN, top + FONT, words.checkBar(CHECK_BAR))];
  parts.push(element("path", { id: "check-bar", d: `M ${MARGIN} ${round(y)} H ${MARGIN + CHECK_BAR}`, ...BAR }));
  for (let at = 0; at <= CHECK_BAR; at += 10) {
    const tall = at % 50 === 0 ? 4 : 2;
    parts.push(line(MARGIN + at, y - tall, MARGIN + at, y + tall, MARK));
  }
  parts.push(text(MARGIN + CHECK_BAR + 3, y + SMALL / 2, `${CHECK_BAR} mm`, { "font-size": SMALL }));
  return { svg: element("g", { id: "check-bar-block" }, parts.join("")), height: y + 4 - top, width: Math.max(CHECK_BAR + 20, labelWidth(words.checkBar(CHECK_BAR))) };
}

// Why the design's pieces cannot exist, in the page's words, or null when they can.
function whyNot(read, hour, words) {
  for (const [name, unit] of needed(read.drive)) {
    if (parts(read.textOf(name), 4) <= 0n) return words.notPositive(words.fields[name], read.textOf(name).trim(), unit);
  }
  if (hour.angle >= 2 * Math.PI) return words.hourTooLong(tenths(hour.length / 1000));
  return null;
}

// The file's name for a design's name (download.js): "ontwerp-mal.svg" for none.
export const templateFileName = (name) => downloadName(name, "-mal.svg");

// The template of `design` (the "design" part of the program's hand-off, parsed), labelled in
// `words` (the page's language's template texts) for the design called `name`: { svg } with the
// file's text, or { cannot } with the sentence that says why there is none.
export function makeTemplate(design, words, name) {
  const read = readDesign(design);
  const hour = hourArc(read);
  const cannot = whyNot(read, hour, words);
  if (cannot) return { cannot };
  const title = words.title(templateFileName(name).replace(/-mal\.svg$/, ""));
  const heading = [text(MARGIN, MARGIN + FONT + 1, title, { "font-size": FONT + 1, "font-weight": "bold" }),
    text(MARGIN, MARGIN + FONT + 1 + LINE, words.trueSize), text(MARGIN, MARGIN + FONT + 1 + 2 * LINE, words.fromProgram)];
  let top = MARGIN + 3 * LINE + GAP;
  const blocks = [];
  const add = (block) => {
    blocks.push(block);
    top += block.height + GAP;
  };
  add(segmentBlock("north-piece", words.north, read.north, read.standing, top, words));
  add(segmentBlock("south-piece", words.south, read.south, read.standing, top, words));
  add(armBlock(read, hour, top, words));
  add(checkBarBlock(top, words));
  const width = 2 * MARGIN + Math.max(...blocks.map((block) => block.width), ...[title, words.trueSize, words.fromProgram].map((t) => labelWidth(t)));
  const height = top - GAP + MARGIN;
  const [w, h] = [round(Math.ceil(width)), round(Math.ceil(height))];
  const svg = '<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n' +
    '<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">\n' +
    element("svg", { xmlns: SVG_NS, version: "1.1", width: `${w}mm`, height: `${h}mm`, viewBox: `0 0 ${w} ${h}` },
      "\n" + element("title", {}, escape(title)) + "\n" +
      element("g", { "font-family": "DejaVu Sans, Arial, sans-serif", "font-size": FONT, fill: "#000000" },
        "\n" + [...heading, ...blocks.map((block) => block.svg)].join("\n") + "\n") + "\n") + "\n";
  return { svg };
}
