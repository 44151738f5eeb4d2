// The side view of a pass as one SVG element, drawn from the vectors and marks the program hands
// the page (pass.drawing, pass.marks): for the page's figure and for the printed sheet alike. Only
// DOM building, no markup parsed, so that no text of the program's can become markup.
//
//   drawingSvg(document, pass, options) -> an <svg> element, its user units the drawing's pixels
//   (x to the right, y downwards, a pixel's centre at +0.5), with svg.bounds = {x, y, width,
//   height}: the part of the drawing it shows, also its viewBox. Options:
//     colours     16 CSS colours in place of the palette's (default: the drawing's palette)
//     background  a CSS colour filling the bounds, or null for none (the default)
//     legend      true to keep the legend and the question under it (default true)
//     marks       true to draw the marks 1 to 7 and A to F over the drawing (default false)
//     bounds      "picture": the 640 by 480 picture, the lines beyond it left out (the default);
//                 "all": every line the drawing makes, off the picture too, and the marks drawn
//
// Inside, in drawing order: a <rect> of the background, <g data-layer="lines"> with one <line>
// a line of the drawing, <g data-layer="legend"> with its <text>s, and <g data-layer="marks">
// with one <g class="mark" data-tag data-kind> a mark. The drawing's texts are all the legend's
// (sideview/legend.cpp: the colours' meanings and the question); the design's own lines have none.
// A radius's or a sector part's mark is its label on the drawing's own line; its group also holds
// that line again (data-part="trace"), drawn only where the figure's style asks, to highlight it.

const SVG_NS = "http://www.w3.org/2000/svg";
const PICTURE = { x: 0, y: 0, width: 640, height: 480 };

// The canvas draws a dashed line 10 pixels on and 6 off along its longer axis, and a thick one 3
// pixels wide (console/graphics/canvas.h).
const DASHES = "10 6";
const GLYPH = 8;
// The marks' sizes, as sideview/mark_drawing.cpp draws them.
const ARROW = 4, TICK = 5, OUTSIDE_ARROW = 12, EXTENSION_GAP = 2, EXTENSION_PAST = 6;
const INPUT_MARK_COLOUR = 11, RESULT_MARK_COLOUR = 13;
// Room around "all"'s bounds for a thick line's width and a mark's arrowheads.
const MARGIN = 4;

// The palette's colours on paper: white and light grey as black and dark grey, yellow as a dark
// ochre, the light colours darkened, each dark enough to read when printed on white.
export const PAPER_COLOURS = [
  "#000000", "#0000aa", "#008000", "#007777", "#aa0000", "#880088", "#7a4400", "#555555",
  "#444444", "#2233cc", "#228822", "#007a99", "#cc2222", "#b0008f", "#8a6d00", "#000000",
];

function element(document, name, attributes) {
  const node = document.createElementNS(SVG_NS, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  return node;
}

function lineElement(document, a, b, extra = {}) {
  return element(document, "line", { x1: a[0] + 0.5, y1: a[1] + 0.5, x2: b[0] + 0.5, y2: b[1] + 0.5, ...extra });
}

// Whether the segment crosses the picture's pixels (Liang-Barsky against [0, 640) x [0, 480)).
function inPicture(line) {
  let t0 = 0, t1 = 1;
  const dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  const edges = [[-dx, line.x1], [dx, PICTURE.width - 1 - line.x1], [-dy, line.y1], [dy, PICTURE.height - 1 - line.y1]];
  for (const [p, q] of edges) {
    if (p === 0) {
      if (q < 0) return false;
    } else {
      const t = q / p;
      if (p < 0) t0 = Math.max(t0, t);
      else t1 = Math.min(t1, t);
      if (t0 > t1) return false;
    }
  }
  return true;
}

// The smallest box holding the picture, every line and, where drawn, every mark's points.
function allBounds(pass, withMarks) {
  let left = 0, top = 0, right = PICTURE.width, bottom = PICTURE.height;
  const take = (x, y, w = 1, h = 1) => {
    left = Math.min(left, x - MARGIN);
    top = Math.min(top, y - MARGIN);
    right = Math.max(right, x + w + MARGIN);
    bottom = Math.max(bottom, y + h + MARGIN);
  };
  for (const line of pass.drawing.lines) {
    take(line.x1, line.y1);
    take(line.x2, line.y2);
  }
  if (withMarks) {
    for (const mark of pass.marks) {
      for (const point of [mark.from, mark.to, ...mark.path]) take(point[0], point[1]);
      take(mark.label[0], mark.label[1], GLYPH, GLYPH);
    }
  }
  return { x: left, y: top, width: right - left, height: bottom - top };
}

// Room around the drawn part for a thick line's width, an arrowhead and a mark's glyph.
const ROOM = 8;

// The box of what the drawing draws, in its pixels: its lines (with `picture`, only those that
// cross the picture, and the box kept within it) and the pass's marks with their labels' glyphs,
// with room around; null where nothing is drawn. The figure and the sheet show that part, as
// large as their room allows, rather than the picture's empty corners where the legend stands.
export function drawnBounds(pass, { picture = false } = {}) {
  const xs = [], ys = [];
  const take = (x, y) => {
    xs.push(x);
    ys.push(y);
  };
  for (const line of pass.drawing.lines) {
    if (picture && !inPicture(line)) continue;
    take(line.x1, line.y1);
    take(line.x2, line.y2);
  }
  for (const mark of pass.marks) {
    for (const [x, y] of [mark.from, mark.to, ...mark.path]) take(x, y);
    take(mark.label[0], mark.label[1]);
    take(mark.label[0] + GLYPH, mark.label[1] + GLYPH);
  }
  if (xs.length === 0) return null;
  const within = (value, most) => picture ? Math.min(Math.max(value, 0), most) : value;
  const left = within(Math.min(...xs) - ROOM, PICTURE.width), top = within(Math.min(...ys) - ROOM, PICTURE.height);
  const right = within(Math.max(...xs) + ROOM, PICTURE.width), bottom = within(Math.max(...ys) + ROOM, PICTURE.height);
  return right > left && bottom > top ? { x: left, y: top, width: right - left, height: bottom - top } : null;
}

// A text of 8 by 8 glyphs from its top-left corner, as wide as the glyphs would be.
function textElement(document, x, y, text, colour) {
  const node = element(document, "text", {
    x: x, y: y + GLYPH - 1, fill: colour, "font-family": "monospace", "font-size": GLYPH + 1,
    textLength: GLYPH * text.length, lengthAdjust: "spacingAndGlyphs",
  });
  node.textContent = text;
  return node;
}

const offset = (p, dx, dy) => [p[0] + dx, p[1] + dy];

// A dimension's lines, as mark_drawing.cpp draws them: between its ends with arrows and ticks, or
// (a short one) two arrows pointing at its ends from outside; and its extension lines.
function dimensionLines(mark) {
  const lines = [];
  const start = mark.path[0], end = mark.path[mark.path.length - 1];
  const vertical = mark.axis === "vertical";
  const way = (vertical ? end[1] < start[1] : end[0] < start[0]) ? -1 : 1;
  const dx = vertical ? 0 : way, dy = vertical ? way : 0;
  const arrowhead = (p, ax, ay) => {
    lines.push([p, offset(p, -ax * ARROW - ay * ARROW, -ay * ARROW - ax * ARROW)]);
    lines.push([p, offset(p, -ax * ARROW + ay * ARROW, -ay * ARROW + ax * ARROW)]);
  };
  if (mark.kind === "dimension") {
    lines.push([start, end]);
    arrowhead(start, -dx, -dy);
    arrowhead(end, dx, dy);
    lines.push([offset(start, -dy * TICK, -dx * TICK), offset(start, dy * TICK, dx * TICK)]);
    lines.push([offset(end, -dy * TICK, -dx * TICK), offset(end, dy * TICK, dx * TICK)]);
  } else {
    lines.push([offset(start, -dx * OUTSIDE_ARROW, -dy * OUTSIDE_ARROW), offset(start, -dx, -dy)]);
    arrowhead(offset(start, -dx, -dy), dx, dy);
    lines.push([offset(end, dx, dy), offset(end, dx * OUTSIDE_ARROW, dy * OUTSIDE_ARROW)]);
    arrowhead(offset(end, dx, dy), -dx, -dy);
  }
  if (mark.extensionLines) {
    for (const [point, lineEnd] of [[mark.from, start], [mark.to, end]]) {
      const towards = (vertical ? lineEnd[0] < point[0] : lineEnd[1] < point[1]) ? -1 : 1;
      if (vertical) lines.push([offset(point, towards * EXTENSION_GAP, 0), [lineEnd[0] + towards * EXTENSION_PAST, point[1]]]);
      else lines.push([offset(point, 0, towards * EXTENSION_GAP), [point[0], lineEnd[1] + towards * EXTENSION_PAST]]);
    }
  }
  return lines;
}

function markGroup(document, mark, colour) {
  const group = element(document, "g", {
    class: "mark", "data-tag": mark.tag, "data-kind": mark.kind, stroke: colour, "stroke-width": 1, fill: "none",
  });
  if (mark.kind === "dimension" || mark.kind === "shortDimension") {
    for (const [a, b] of dimensionLines(mark)) group.append(lineElement(document, a, b));
  } else if (mark.kind === "angle" || mark.kind === "width") {
    const points = mark.path.map((p) => `${p[0] + 0.5},${p[1] + 0.5}`).join(" ");
    group.append(element(document, "polyline", { points: points }));
  } else {
    group.append(lineElement(document, mark.from, mark.to, { "data-part": "trace", stroke: "none" }));
  }
  const label = textElement(document, mark.label[0], mark.label[1], mark.tag, colour);
  label.setAttribute("stroke", "none");
  group.append(label);
  return group;
}

export function drawingSvg(document, pass, options = {}) {
  const drawing = pass.drawing;
  const colours = options.colours || drawing.palette;
  const legend = options.legend !== false;
  const withMarks = options.marks === true;
  const all = options.bounds === "all";
  const bounds = all ? allBounds(pass, withMarks) : { ...PICTURE };

  const svg = element(document, "svg", {
    viewBox: `${bounds.x} ${bounds.y} ${bounds.width} ${bounds.height}`, overflow: "hidden",
  });
  svg.bounds = bounds;
  if (options.background) {
    svg.append(element(document, "rect", { ...bounds, fill: options.background }));
  }

  const lines = element(document, "g", { "data-layer": "lines", fill: "none", "stroke-linecap": "square" });
  for (const line of drawing.lines) {
    if (!all && !inPicture(line)) continue;
    const attributes = { stroke: colours[line.colour], "stroke-width": line.thickness };
    if (line.style === "dashed") attributes["stroke-dasharray"] = DASHES;
    lines.append(lineElement(document, [line.x1, line.y1], [line.x2, line.y2], attributes));
  }
  svg.append(lines);

  if (legend) {
    const texts = element(document, "g", { "data-layer": "legend" });
    for (const text of drawing.texts) texts.append(textElement(document, text.x, text.y, text.text, colours[text.colour]));
    svg.append(texts);
  }

  if (withMarks) {
    const marks = element(document, "g", { "data-layer": "marks" });
    for (const mark of pass.marks) {
      const input = mark.tag >= "1" && mark.tag <= "7";
      marks.append(markGroup(document, mark, colours[input ? INPUT_MARK_COLOUR : RESULT_MARK_COLOUR]));
    }
    svg.append(marks);
  }
  return svg;
}
