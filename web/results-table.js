// The pass's results as a table in the page's language: the six of the geometry with their marks
// A to F and, with the drive, the motor's speed and the four drive results of the screen report.
// Every value is the program's own number text (two decimals, as its screen report writes it);
// what the table adds is worked on those digits exactly: a sector's trammel radius, half its
// diameter, and a length in inches, where the form's were inches. The table stays between runs:
// when the form holds other values than its results', it says so; when a run ends in a run-time
// error, it says where and what can cause it.
import { cmToInches, decimalText, half, readDecimal } from "./decimal.js";

const GEOMETRY = ["SECTOR_ZUID", "SECTOR_NOORD", "SECTOR_AANDRIJFARM", "SECT_DEEL", "KOORDE_NOORD", "KOORDE_ZUID"];
const DRIVE = ["MOTOR_MINUUT", "DRAADEIND_MINUUT", "AANDRIJFARM_MINUUT", "VERTRAGING", "SEC_AS"];
const SECTORS = ["SECTOR_ZUID", "SECTOR_NOORD", "SECTOR_AANDRIJFARM"];

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties);
  for (const child of children || []) made.append(child);
  return made;
}

const exactly = (f, text) => decimalText(f(readDecimal(text)));
// Inches from the program's centimetres, to two decimals always.
function inches(text) {
  const value = cmToInches(readDecimal(text));
  const plain = decimalText(value);
  const [whole, fraction = ""] = plain.split(".");
  return whole + "." + fraction.padEnd(2, "0");
}

// `section` holds the table; `fieldLabel(name)` is a form field's label, for the causes of a
// run-time error.
export function activate({ section, texts, fieldLabel }) {
  const caption = element("caption", { textContent: texts.table });
  const body = element("tbody");
  const head = element("thead");
  const stale = element("p", { id: "results-stale", className: "stale-note", hidden: true, textContent: texts.stale });
  const notes = element("div", { id: "results-notes" });
  const failure = element("div", { id: "results-failure", role: "alert", hidden: true });
  const table = element("table", { id: "results-table" }, [caption, head, body]);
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

  function row(figure, unit, inch) {
    const buildable = !GEOMETRY.includes(figure.name) || Number(figure.text) > 0;
    const value = element("td", { className: "value", textContent: figure.text });
    // The mark on the drawing (A to F) before the result's name.
    const named = element("th", { scope: "row" }, [element("span", { className: "mark", textContent: figure.tag || "" }),
      texts.resultNames[figure.name]]);
    const cells = [named, value, element("td", { textContent: unit })];
    const radius = SECTORS.includes(figure.name) ? exactly(half, figure.text) : "";
    if (inch) cells.push(element("td", { className: "value converted", textContent: unit === "cm" ? inches(figure.text) : "" }));
    cells.push(element("td", { className: "value radius", textContent: radius }));
    if (inch) cells.push(element("td", { className: "value converted", textContent: radius ? inches(radius) : "" }));
    if (!buildable) value.append(element("span", { className: "cannot-build", textContent: " " + texts.cannotBuild }));
    return element("tr", { id: "result-" + figure.name, className: buildable ? "" : "unbuildable" }, cells);
  }

  return {
    // The pass's design as the program handed it; `design` is the form's design of this run, or
    // null for a run typed by hand.
    show(passed, design) {
      const figures = new Map(passed.design.figures.map((figure) => [figure.name, figure]));
      const inch = Boolean(design && design.inch);
      headRow(inch);
      const rows = GEOMETRY.map((name) => row(figures.get(name), "cm", inch));
      if (passed.design.STAPPEN_MOTOR) {
        for (const name of DRIVE) rows.push(row(figures.get(name), texts.resultUnits[name], inch));
      }
      body.replaceChildren(...rows);
      caption.textContent = design && design.name ? texts.tableOf(design.name) : texts.table;
      const said = [];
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
