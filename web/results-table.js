// The pass's results as a table in the page's language: the six of the geometry with their marks
// A to F and, with the drive, the motor's speed and the four drive results of the screen report.
// Every value is the program's own number text (two decimals, as its screen report writes it);
// what the table adds is worked on those digits exactly: a sector's trammel radius, half its
// diameter, and a length in inches, where the form's were inches. The table stays between runs:
// when the form holds other values than its results', it says so; when a run ends in a run-time
// error, it says where and what can cause it.
//
// Under the results, the cutting table: each sector's diameter and trammel radius in mm, the north
// and south pieces' height, width at the platform and standing angle, and the drive-arm sector's
// arc for an hour, as the template (template-svg.js) works it out; the printed sheet shows the
// same rows (cuttingRows).
import { cmToInches, decimalText, fixedText, half, readDecimal } from "./decimal.js";
import { driveArmHour } from "./template-svg.js";

const GEOMETRY = ["SECTOR_ZUID", "SECTOR_NOORD", "SECTOR_AANDRIJFARM", "SECT_DEEL", "KOORDE_NOORD", "KOORDE_ZUID"];
const DRIVE = ["MOTOR_MINUUT", "DRAADEIND_MINUUT", "AANDRIJFARM_MINUUT", "VERTRAGING", "SEC_AS"];
const SECTORS = ["SECTOR_ZUID", "SECTOR_NOORD", "SECTOR_AANDRIJFARM"];

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties);
  for (const child of children || []) made.append(child);
  return made;
}

const exactly = (f, text) => decimalText(f(readDecimal(text)));
// Millimetres from the program's centimetres: the decimal point moved, nothing rounded.
const toMm = (number) => ({ ...number, exponent: number.exponent + 1 });
const mmOf = (text) => decimalText(toMm(readDecimal(text)));

// The results the table lists for a pass's design, each { name, tag, text, unit, radius }: the six
// of the geometry and, where the drive was given, the drive's; `radius` is a sector's trammel
// radius in cm, exact, or "".
export function resultRows(design, texts) {
  const figures = new Map(design.figures.map((figure) => [figure.name, figure]));
  const names = design.STAPPEN_MOTOR ? [...GEOMETRY, ...DRIVE] : GEOMETRY;
  return names.map((name) => {
    const figure = figures.get(name);
    return { name, tag: figure.tag || "", text: figure.text, unit: GEOMETRY.includes(name) ? "cm" : texts.resultUnits[name],
      radius: SECTORS.includes(name) ? exactly(half, figure.text) : "" };
  });
}

// The cutting table of a pass's design in mm: { head, rows, hour } with `head` the pieces' names,
// each row [what, north, south, drive arm] ("" where a piece has no such measure), `hour` the
// drive-arm sector's hour from the template (null where it has none).
export function cuttingRows(design, texts) {
  const words = texts.cutting;
  const text = new Map(design.figures.map((figure) => [figure.name, figure.text]));
  const radius = (name) => decimalText(half(toMm(readDecimal(text.get(name)))));
  const angle = decimalText(readDecimal(text.get("D"))) + "°";
  const hour = driveArmHour(design);
  return {
    head: [words.head, words.north, words.south, words.arm],
    rows: [
      [words.diameter, mmOf(text.get("SECTOR_NOORD")), mmOf(text.get("SECTOR_ZUID")), mmOf(text.get("SECTOR_AANDRIJFARM"))],
      [words.radius, radius("SECTOR_NOORD"), radius("SECTOR_ZUID"), radius("SECTOR_AANDRIJFARM")],
      [words.height, mmOf(text.get("SECT_DEEL")), mmOf(text.get("SECT_DEEL")), ""],
      [words.width, mmOf(text.get("KOORDE_NOORD")), mmOf(text.get("KOORDE_ZUID")), ""],
      [words.angle, angle, angle, ""],
      [words.hour, "", "", hour ? hour.length : ""],
    ],
    hour,
  };
}

// The cutting table's rows as table rows: its head, then a row a measure.
function cuttingTableRows(design, texts) {
  const { head, rows } = cuttingRows(design, texts);
  const headRow = element("tr", { className: "cutting-head" }, head.map((text) => element("th", { scope: "col", textContent: text })));
  return [headRow, ...rows.map(([what, ...values]) => element("tr", {}, [element("th", { scope: "row", textContent: what }),
    ...values.map((value) => element("td", { className: "value", textContent: value }))]))];
}

// What the cutting table says of its hour's arc: the page's, not the program's.
export function hourNote(design, texts) {
  const hour = driveArmHour(design);
  if (!hour) return texts.cutting.noHour;
  const perMinute = design.figures.find((figure) => figure.name === "AANDRIJFARM_MINUUT").text;
  return hour.drive ? texts.cutting.hourFromDrive(perMinute.trim()) : texts.cutting.hourFromSky;
}
// Inches from the program's centimetres, to two decimals always.
const inches = (text) => fixedText(cmToInches(readDecimal(text)), 2);

// `section` holds the table; `fieldLabel(name)` is a form field's label, for the causes of a
// run-time error.
export function activate({ section, texts, fieldLabel }) {
  const caption = element("caption", { textContent: texts.table });
  const body = element("tbody", { id: "results-rows" });
  const head = element("thead");
  const stale = element("p", { id: "results-stale", className: "stale-note", hidden: true, textContent: texts.stale });
  const notes = element("div", { id: "results-notes" });
  const failure = element("div", { id: "results-failure", role: "alert", hidden: true });
  const cutting = element("tbody", { id: "cutting-table" });
  const table = element("table", { id: "results-table" }, [caption, head, body, cutting]);
  section.replaceChildren(stale, failure, table, notes);
  section.hidden = true;

  function markStale(earlier) {
    stale.hidden = !earlier;
    section.classList.toggle("stale", earlier);
  }

  function headRow(inch) {
    const cells = texts.tableHead.map((text) => element("th", { scope: "col", textContent: text }));
    if (inch) cells.splice(3, 0, element("th", { scope: "col", textContent: texts.converted }));
    if (inch) cells.push(element("th", { scope: "col", textContent: texts.converted }));
    head.replaceChildren(element("tr", {}, cells));
  }

  function row(result, inch) {
    const { name, tag, text, unit, radius } = result;
    const buildable = !GEOMETRY.includes(name) || Number(text) > 0;
    const value = element("td", { className: "value", textContent: text });
    // The mark on the drawing (A to F) before the result's name.
    const named = element("th", { scope: "row" }, [element("span", { className: "mark", textContent: tag }),
      texts.resultNames[name]]);
    const cells = [named, value, element("td", { textContent: unit })];
    if (inch) cells.push(element("td", { className: "value converted", textContent: unit === "cm" ? inches(text) : "" }));
    cells.push(element("td", { className: "value radius", textContent: radius }));
    if (inch) cells.push(element("td", { className: "value converted", textContent: radius ? inches(radius) : "" }));
    if (!buildable) value.append(element("span", { className: "cannot-build", textContent: " " + texts.cannotBuild }));
    return element("tr", { id: "result-" + name, className: buildable ? "" : "unbuildable" }, cells);
  }

  return {
    // The pass's design as the program handed it; `design` is the form's design of this run, or
    // null for a run typed by hand.
    show(passed, design) {
      const inch = Boolean(design && design.inch);
      headRow(inch);
      body.replaceChildren(...resultRows(passed.design, texts).map((result) => row(result, inch)));
      cutting.replaceChildren(...cuttingTableRows(passed.design, texts));
      caption.textContent = design && design.name ? texts.tableOf(design.name) : texts.table;
      const said = [element("p", { id: "cutting-hour", textContent: hourNote(passed.design, texts) })];
      if (inch) said.push(element("p", { id: "results-converted", textContent: texts.convertedNote }));
      if (design && design.south) said.push(element("p", { id: "results-south", textContent: texts.southNote }));
      notes.replaceChildren(...said);
      table.hidden = false;
      failure.hidden = true;
      failure.replaceChildren();
      markStale(false);
      section.hidden = false;
    },
    // Whether the table's results are the form's values' or earlier ones'.
    stale(earlier) {
      markStale(earlier && !section.hidden);
    },
    // The run ended with `code` at the procedure `where`: the causes this page knows for it;
    // `earlier` where the table's results are not this run's.
    failed(code, where, earlier) {
      const cause = texts.causes[`${code} ${where}`];
      if (!cause) return;
      const [sentence, fields] = cause;
      failure.replaceChildren(element("p", { textContent: texts.failedAt(code, where) }),
        element("p", { textContent: texts.failedCauses + " " + sentence }),
        element("p", { textContent: texts.lookAt + " " + fields.map(fieldLabel).join(", ") + "." }));
      failure.hidden = false;
      markStale(earlier && body.children.length > 0);
      table.hidden = body.children.length === 0;
      section.hidden = false;
    },
    dispose() {
      section.replaceChildren();
    },
  };
}
