// The full-size template (template-svg.js) tiled over sheets of paper for a home printer: each
// tile is one sheet, a blank edge all round that no printer needs to reach, inside it a window
// onto the template's millimetres that shares 10 mm of the drawing with each neighbour, and
// under the window the tile's name and a 100 mm check bar. The tiles are named by row and
// column: rows by letters from the top (A, B, ... Z, AA, AB ...), columns by digits from the
// left (1, 2, ...), so that "B3" is the third tile of the second row.
//
// On each side that has a neighbour, a dashed line marks where the neighbour's window ends, and
// two crosses in the shared strip, at the same place of the template on both tiles, line the
// two up: trim a tile along its frame, lay that edge on the neighbour's dashed line, crosses on
// crosses. Sizes are worked in tenths of a millimetre as whole numbers (BigInt), so that a
// Letter sheet's 215.9 mm tiles without a rounding's stray tile, and a count beyond any printer's
// patience is still told exactly.
import { decimalText, fromUnits, readProgramNumber, toUnits } from "./decimal.js";

const SVG_NS = "http://www.w3.org/2000/svg";
// In millimetres.
const OVERLAP = 10;
const EDGE = 10;   // blank at each edge of the sheet: wider than printers' unprintable margins
const FOOT = 14;   // under the window: the tile's name and the check bar
const CHECK_BAR = 100;
const NAME_SIZE = 8;
const SMALL = 3;
const CROSS = 4;   // a cross's arm; its circle's radius is smaller
// The most sheets the page tiles a template over; a larger one is better printed whole.
export const MOST_SHEETS = 500;

const TENTHS = 1;
const tenths = (mm) => BigInt(Math.round(mm * 10));
const mm = (count) => decimalText(fromUnits(count, TENTHS));
const ceilDivide = (a, b) => (a + b - 1n) / b;

// A row's letters: 0 is A, 25 Z, 26 AA.
function rowName(row) {
  let name = "";
  for (let n = row + 1; n > 0; n = Math.floor((n - 1) / 26)) name = String.fromCharCode(65 + ((n - 1) % 26)) + name;
  return name;
}

export const tileName = (row, column) => rowName(row) + String(column + 1);

// The template's size in tenths of a millimetre, from its viewBox.
function templateSize(svg) {
  const box = /viewBox="0 0 (\S+) (\S+)"/.exec(svg);
  const [width, height] = box ? [box[1], box[2]].map((text) => readProgramNumber(text)) : [null, null];
  if (!width || !height) throw new Error("a template without its size in millimetres");
  return { width: toUnits(width, TENTHS), height: toUnits(height, TENTHS) };
}

// How the template `svg` (makeTemplate's text) tiles over `paper` (paper.js): the rows, the
// columns and their count (BigInts), and, in tenths of a millimetre, the sheet, the window and
// the step from one tile's window to the next.
export function tileLayout(svg, paper) {
  const template = templateSize(svg);
  const sheet = { width: tenths(paper.width), height: tenths(paper.height) };
  const window = { width: sheet.width - tenths(2 * EDGE), height: sheet.height - tenths(2 * EDGE + FOOT) };
  const overlap = tenths(OVERLAP);
  const step = { x: window.width - overlap, y: window.height - overlap };
  const along = (size, room, by) => (size <= room ? 1n : ceilDivide(size - overlap, by));
  const columns = along(template.width, window.width, step.x);
  const rows = along(template.height, window.height, step.y);
  return { paper, sheet, window, step, overlap, rows, columns, count: rows * columns };
}

const attributes = (list) => Object.entries(list).map(([name, value]) => ` ${name}="${value}"`).join("");
const escape = (text) => String(text).replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");
const LOOK = 'fill="none" stroke="#000000" stroke-width="0.2"';

// Where two windows share the template, in the template's tenths: a line across the window at
// `at` along x or y, from `from` to `to` on the other axis.
function dashed(axis, at, from, to) {
  const [x1, y1, x2, y2] = axis === "x" ? [at, from, at, to] : [from, at, to, at];
  return `<line${attributes({ x1: mm(x1), y1: mm(y1), x2: mm(x2), y2: mm(y2) })} ${LOOK} stroke-dasharray="3 2"/>`;
}

function cross(x, y) {
  const [cx, cy] = [mm(x), mm(y)];
  return `<g ${LOOK}><circle cx="${cx}" cy="${cy}" r="${CROSS - 1.5}"/>` +
    `<path d="M ${mm(x - tenths(CROSS))} ${cy} H ${mm(x + tenths(CROSS))} M ${cx} ${mm(y - tenths(CROSS))} V ${mm(y + tenths(CROSS))}"/></g>`;
}

// The marks of the tile at `row`, `column` in the template's tenths: on each side with a
// neighbour, the neighbour's window edge dashed and two crosses in the middle of the shared strip.
function marks(layout, row, column) {
  const { window, step, overlap } = layout;
  const left = BigInt(column) * step.x, top = BigInt(row) * step.y;
  const right = left + window.width, bottom = top + window.height;
  const half = overlap / 2n;
  const quarters = (from, size) => [from + size / 4n, from + (3n * size) / 4n];
  const drawn = [];
  if (column > 0) drawn.push(dashed("x", left + overlap, top, bottom), ...quarters(top, window.height).map((y) => cross(left + half, y)));
  if (BigInt(column) < layout.columns - 1n) {
    drawn.push(dashed("x", right - overlap, top, bottom), ...quarters(top, window.height).map((y) => cross(right - half, y)));
  }
  if (row > 0) drawn.push(dashed("y", top + overlap, left, right), ...quarters(left, window.width).map((x) => cross(x, top + half)));
  if (BigInt(row) < layout.rows - 1n) {
    drawn.push(dashed("y", bottom - overlap, left, right), ...quarters(left, window.width).map((x) => cross(x, bottom - half)));
  }
  return drawn.join("");
}

// The check bar from `x`, `y` in the sheet's tenths of a millimetre: 100 mm with a tick every 10.
function checkBar(x, y) {
  const ticks = [];
  for (let at = 0; at <= CHECK_BAR; at += 10) {
    const tall = tenths(at % 50 === 0 ? 2.5 : 1.5);
    ticks.push(`M ${mm(x + tenths(at))} ${mm(y - tall)} V ${mm(y + tall)}`);
  }
  return `<path class="template-tile-check-bar" d="M ${mm(x)} ${mm(y)} H ${mm(x + tenths(CHECK_BAR))}" fill="none" stroke="#000000" stroke-width="0.3"/>` +
    `<path d="${ticks.join(" ")}" ${LOOK}/>` +
    `<text x="${mm(x + tenths(CHECK_BAR + 3))}" y="${mm(y + tenths(SMALL / 2))}" font-size="${SMALL}">${CHECK_BAR} mm</text>`;
}

// The tile at `row`, `column` (numbers from 0) as one <svg> the size of the sheet, in its
// millimetres, the template drawn through `<use>` of the element with id `drawing`; `says` is the
// line beside the tile's name (the page's words: which sheet of how many, and where).
export function tileSvg(layout, row, column, drawing, says) {
  const { sheet, window, step } = layout;
  const [width, height] = [mm(sheet.width), mm(sheet.height)];
  const [windowWidth, windowHeight] = [mm(window.width), mm(window.height)];
  const view = `${mm(BigInt(column) * step.x)} ${mm(BigInt(row) * step.y)} ${windowWidth} ${windowHeight}`;
  const foot = sheet.height - tenths(EDGE + FOOT);
  const beside = tenths(EDGE + 22);
  const name = tileName(row, column);
  return `<svg${attributes({ xmlns: SVG_NS, class: "template-tile", width: `${width}mm`, height: `${height}mm`, viewBox: `0 0 ${width} ${height}` })}` +
    ` font-family="DejaVu Sans, Arial, sans-serif" fill="#000000">` +
    `<svg${attributes({ x: EDGE, y: EDGE, width: windowWidth, height: windowHeight, viewBox: view, overflow: "hidden" })}>` +
    `<use href="#${drawing}"/>${marks(layout, row, column)}</svg>` +
    `<rect${attributes({ x: EDGE, y: EDGE, width: windowWidth, height: windowHeight })} ${LOOK}/>` +
    `<text x="${EDGE}" y="${mm(foot + tenths(12))}" font-size="${NAME_SIZE}" font-weight="bold">${name}</text>` +
    `<text x="${mm(beside)}" y="${mm(foot + tenths(5))}" font-size="${SMALL}">${escape(says)}</text>` +
    checkBar(beside, foot + tenths(10)) + "</svg>";
}
