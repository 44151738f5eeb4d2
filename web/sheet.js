// The workshop sheet, which only a printer sees: one page of the chosen paper, white, with the
// heading, the design's name and the date, the inputs and the results in the page's language (the
// program's own number texts), the cutting table (results-table.js) and the side view drawn from
// the pass's vectors with the marks 1 to 7 and A to F (vector-svg.js), at the largest of the
// workshop's scales that fits the room the rest leaves, with a 10 cm bar at that scale and a key
// that names each line by its look on paper. It is made when the page is about to be printed,
// from the last pass, and not in every pass: a pass's drawing and date on paper would cost each
// pass more than the rest of the page.
import { PAPER_COLOURS, drawingSvg, drawnBounds } from "./vector-svg.js";
import { cuttingRows, hourNote, resultRows } from "./results-table.js";

const SVG_NS = "http://www.w3.org/2000/svg";
// The workshop's scales, largest first.
const SCALES = [5, 10, 20, 50, 100];
// The side view has 4 pixels a centimetre (sideview/pixel_mapping.h, PIXX and PIXY): a pixel is
// 2.5 mm of the platform.
const MM_A_PIXEL = 2.5;
const BAR_CM = 10;
// The page's margin all round, and what is kept free under the drawing for the browser's own
// rounding of the measured heights, in mm.
const MARGIN = 12;
const SPARE = 5;
const PX_A_MM = 96 / 25.4;

// Each line of the side view by its colour (the palette's index), style and thickness as
// sideview/drawing.cpp draws it, and the mark colours of vector-svg.js; named in texts.sheet.key.
const KEY = [
  [15, "solid", 1, "axis"], [4, "solid", 1, "radii"], [4, "solid", 3, "parts"], [6, "solid", 1, "platform"],
  [6, "dashed", 1, "box"], [14, "solid", 1, "arm"], [2, "solid", 1, "gravity"], [1, "dashed", 1, "ground"],
  [11, "solid", 1, "inputs"], [13, "solid", 1, "results"],
];

const INPUT_UNITS = {
  HOOGTE_RBOX: "cm", DIKTE_PLATVORM: "cm", HOOGTE_PLATVORM: "cm", ALTITUDE: "degrees", LENGTE_AANDRIJFARM: "cm",
  BREEDTE_PLATVORM: "cm", UITSTEEK: "cm", SPOED: "mm", MOTOR_MINUUT: "rpm", PRIM_AS: "primary",
};

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties);
  for (const child of children || []) made.append(child);
  return made;
}

function svgElement(name, attributes, children) {
  const made = document.createElementNS(SVG_NS, name);
  for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, String(value));
  for (const child of children || []) made.append(child);
  return made;
}

const cell = (tag, text, className) => element(tag, { textContent: text, className: className || "" });
const headRow = (texts) => element("tr", {}, texts.map((text) => element("th", { scope: "col", textContent: text })));

function table(className, head, rows) {
  return element("table", { className }, [element("thead", {}, [headRow(head)]), element("tbody", {}, rows)]);
}

// The inputs the pass was given: the seven of the geometry, and the drive's where it was given.
function inputTable(design, texts) {
  const roles = design.STAPPEN_MOTOR ? ["input", "driveInput"] : ["input"];
  const rows = design.figures.filter((figure) => roles.includes(figure.role)).map((figure) => {
    const unit = INPUT_UNITS[figure.name];
    return element("tr", {}, [element("th", { scope: "row" }, [cell("span", figure.tag || "", "mark"), texts.fields[figure.name][0]]),
      cell("td", figure.text, "value"), cell("td", texts.unitOf[unit] || unit)]);
  });
  return table("sheet-inputs", texts.sheet.inputHead, rows);
}

function resultTable(design, texts) {
  const rows = resultRows(design, texts).map((result) => element("tr", {}, [
    element("th", { scope: "row" }, [cell("span", result.tag, "mark"), texts.resultNames[result.name]]),
    cell("td", result.text, "value"), cell("td", result.unit), cell("td", result.radius, "value")]));
  return table("sheet-results", texts.sheet.resultHead, rows);
}

function cuttingTable(design, texts) {
  const { head, rows } = cuttingRows(design, texts);
  return element("table", { className: "sheet-cutting" }, [element("thead", {}, [headRow(head)]),
    element("tbody", {}, rows.map(([what, ...values]) => element("tr", {}, [element("th", { scope: "row", textContent: what }),
      ...values.map((value) => cell("td", value, "value"))])))]);
}

// A line of the key: a short stroke in the line's look, and its name.
function keyItem([colour, style, thickness, name], texts) {
  const stroke = svgElement("line", { x1: 0.5, y1: 1.5, x2: 9.5, y2: 1.5, stroke: PAPER_COLOURS[colour],
    "stroke-width": thickness === 3 ? 0.8 : 0.3, ...(style === "dashed" ? { "stroke-dasharray": "2.6 1.6" } : {}) });
  return element("li", {}, [svgElement("svg", { width: "10mm", height: "3mm", viewBox: "0 0 10 3" }, [stroke]),
    texts.sheet.key[name]]);
}

// A bar of 10 cm at 1:`scale`, with a tick at either end.
function scaleBar(scale) {
  const length = (BAR_CM * 10) / scale;
  const look = { stroke: "#000000", "stroke-width": 0.3 };
  return svgElement("svg", { class: "sheet-bar", width: `${length + 1}mm`, height: "3mm", viewBox: `0 0 ${length + 1} 3` }, [
    svgElement("line", { x1: 0.5, y1: 1.5, x2: length + 0.5, y2: 1.5, ...look }),
    svgElement("line", { x1: 0.5, y1: 0.3, x2: 0.5, y2: 2.7, ...look }),
    svgElement("line", { x1: length + 0.5, y1: 0.3, x2: length + 0.5, y2: 2.7, ...look })]);
}

// The largest scale at which `bounds` (the drawing's pixels) fits `width` by `height` mm, or null.
function sheetScale(bounds, width, height) {
  for (const scale of SCALES) {
    const mm = MM_A_PIXEL / scale;
    if (bounds.width * mm <= width && bounds.height * mm <= height) return scale;
  }
  return null;
}

// `texts` are the page's; `paper()` the paper the user has chosen (paper.js), read when printed;
// while `held()`, another print has the page (the tiles), and the sheet is not made: measuring it
// would lay the page out again in the middle of that print.
export function activate({ texts, paper, held = () => false }) {
  let pass = null;  // the last pass, as read from the program's JSON
  let name = "";
  let madeFor = null;  // the paper the sheet in the page was made for; null: to be made
  const sheet = element("div", { id: "sheet" });
  const pageSize = element("style", { id: "sheet-page" });

  // The side view at its scale, with its scale, bar and key; or the sentence that it cannot be drawn.
  function drawingPart() {
    if (pass.drawing.failure !== 0) {
      return { part: element("p", { id: "sheet-failure", textContent: texts.cannotDraw(pass.drawing.failure) }), svg: null };
    }
    const svg = drawingSvg(document, pass, { colours: PAPER_COLOURS, background: "#ffffff", legend: false, marks: true, bounds: "all" });
    svg.id = "sheet-view";
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", texts.drawingLabel);
    const scale = element("p", { className: "sheet-scale" });
    const key = element("ul", { className: "sheet-key" }, KEY.map((item) => keyItem(item, texts)));
    const part = element("figure", { className: "sheet-drawing" }, [element("figcaption", {}, [scale]), svg, key]);
    return { part, svg, scale };
  }

  function makeSheet() {
    const chosen = paper();
    if (!pass || madeFor === chosen || held()) return;
    const about = [texts.date(new Date())];
    if (name) about.unshift(texts.sheet.design(name));
    const drawing = drawingPart();
    sheet.replaceChildren(element("h1", { textContent: texts.sheetTitle }), element("p", { className: "sheet-about", textContent: about.join(" · ") }),
      element("div", { className: "sheet-tables" }, [inputTable(pass.design, texts), resultTable(pass.design, texts)]),
      cuttingTable(pass.design, texts), element("p", { className: "sheet-note", textContent: hourNote(pass.design, texts) }), drawing.part);
    pageSize.textContent = `@page { size: ${chosen.width}mm ${chosen.height}mm; margin: ${MARGIN}mm; }`;
    if (!pageSize.isConnected) document.head.append(pageSize);
    if (!sheet.isConnected) document.body.append(sheet);
    if (drawing.svg) fitDrawing(drawing, chosen);
    madeFor = chosen;
    document.documentElement.classList.add("sheet-ready");
  }

  // The room the rest of the sheet leaves, measured laid out at the paper's width off screen, and
  // the drawing at the largest scale that fits it.
  function fitDrawing({ svg, scale }, chosen) {
    const width = chosen.width - 2 * MARGIN;
    svg.style.display = "none";
    scale.textContent = `${texts.sheet.drawing}. ${texts.sheet.scale(100)} ${texts.sheet.bar}`;
    sheet.style.width = `${width}mm`;
    sheet.classList.add("measuring");
    const rest = sheet.getBoundingClientRect().height / PX_A_MM;
    sheet.classList.remove("measuring");
    sheet.style.width = "";
    svg.style.display = "";
    const height = chosen.height - 2 * MARGIN - rest - SPARE;
    // The drawing's own lines and marks: the screen's legend takes no room on paper.
    const bounds = drawnBounds(pass);
    svg.setAttribute("viewBox", `${bounds.x} ${bounds.y} ${bounds.width} ${bounds.height}`);
    const fits = sheetScale(bounds, width, height);
    // Beyond 1:100 the drawing is shrunk to the room, and says it is not to scale.
    const mm = fits ? MM_A_PIXEL / fits : Math.min(width / bounds.width, Math.max(height, 0) / bounds.height);
    // To the micrometre, which a workshop scale's sizes never go beyond.
    const size = (pixels) => `${Number((pixels * mm).toFixed(3))}mm`;
    svg.setAttribute("width", size(bounds.width));
    svg.setAttribute("height", size(bounds.height));
    if (fits) scale.replaceChildren(`${texts.sheet.drawing}. ${texts.sheet.scale(fits)} `, scaleBar(fits), ` ${texts.sheet.bar}`);
    else scale.replaceChildren(`${texts.sheet.drawing}. ${texts.sheet.notToScale}`);
  }

  // Printing from the menu or the keyboard as from the button; a browser without the print
  // events tells by its media query.
  const printing = window.matchMedia("print");
  const onPrintMedia = (event) => { if (event.matches) makeSheet(); };
  window.addEventListener("beforeprint", makeSheet);
  printing.addEventListener("change", onPrintMedia);

  return {
    // The pass's design, drawing and marks as read from the program's JSON.
    passDesign(passed) {
      pass = passed;
      madeFor = null;
    },
    // The design's name, for the sheet's heading.
    designName(typed) {
      name = typed;
      madeFor = null;
    },
    dispose() {
      window.removeEventListener("beforeprint", makeSheet);
      printing.removeEventListener("change", onPrintMedia);
      sheet.remove();
      pageSize.remove();
      pass = null;
      document.documentElement.classList.remove("sheet-ready");
    },
  };
}
