// The checks of the page's arrangement at a size, for each engine's tests to run on what the
// page shows once its first pass is drawn: the boxes read in the page, and what they must be at
// that size.
import assert from "node:assert/strict";

// Whether the first pass's results and figure are in the page. Run in the page.
export const DRAWN = () => document.getElementById("result-SECTOR_ZUID") !== null && document.getElementById("figure-drawing") !== null;

// The boxes the checks read, in the window's coordinates with the page at its top. A radio
// button's or a checkbox's box is its label's, the part a finger hits. Run in the page.
export const MEASURE = () => {
  const box = (element) => {
    const { left, top, right, bottom, height } = element.getBoundingClientRect();
    return { left, top, right, bottom, height };
  };
  const shown = (element) => element.getClientRects().length > 0;
  const form = document.getElementById("design-form");
  const fields = [...form.querySelectorAll("input, button")].filter(shown).map((field) => ({
    name: field.name || field.id,
    box: box(/^(radio|checkbox)$/.test(field.type) ? field.closest("label") : field),
  }));
  // Every element of the form's section that shows text of its own, or a field's.
  const texts = [...document.querySelectorAll("#design *")].filter((element) => shown(element) &&
    (element.matches("input:not([type=radio]):not([type=checkbox]), button") ||
      [...element.childNodes].some((node) => node.nodeType === 3 && node.textContent.trim())));
  const terminal = window.sectorplan.terminal;
  return {
    width: document.documentElement.clientWidth, height: window.innerHeight, scrollWidth: document.documentElement.scrollWidth,
    fields, smallestText: Math.min(...texts.map((element) => parseFloat(getComputedStyle(element).fontSize))),
    form: box(form), table: box(document.getElementById("results-table")),
    figure: box(document.getElementById("figure-drawing")),
    terminal: box(document.getElementById("terminal")), work: box(document.getElementById("work")),
    font: terminal.options.fontSize, cols: terminal.cols,
  };
};

const within = (box, width, height) => box.left >= 0 && box.right <= width + 0.5 && box.top >= -0.5 && box.bottom <= height + 0.5;

// The checks of one size on what MEASURE read.
export function assertArranged(seen, [width, height]) {
  const at = `at ${width}x${height}`;
  assert.ok(seen.scrollWidth <= seen.width, `no sideways scroll ${at} (${seen.scrollWidth})`);
  const cut = seen.fields.filter(({ box }) => box.left < 0 || box.right > seen.width + 0.5).map(({ name }) => name);
  assert.deepEqual(cut, [], `no field cut off ${at}`);
  // The terminal's font fits the column the arrangement gives it, not only the window.
  assert.ok(seen.terminal.right <= seen.work.right + 0.5, `the terminal within its column ${at}: ${JSON.stringify([seen.terminal, seen.work])}`);
  assert.equal(seen.cols, 80);
  assert.ok(seen.font > 0);
  if (width < 600) {
    assert.ok(seen.form.bottom <= seen.table.top && seen.table.bottom <= seen.figure.top && seen.figure.bottom <= seen.terminal.top,
      `the form, the table, the figure, then the terminal ${at}`);
    assert.ok(seen.smallestText >= 16, `the form's text at 16 pixels or more ${at} (${seen.smallestText})`);
    const low = seen.fields.filter(({ box }) => box.height < 44).map(({ name, box }) => `${name} ${box.height}`);
    assert.deepEqual(low, [], `each field 44 pixels high or more ${at}`);
  }
  if (width >= 1366) {
    const outside = seen.fields.filter(({ box }) => !within(box, seen.width, seen.height)).map(({ name }) => name);
    assert.deepEqual(outside, [], `every field in the first view ${at}`);
    assert.ok(within(seen.table, seen.width, seen.height), `the results table in the first view ${at}: ${JSON.stringify(seen.table)}`);
    assert.ok(within(seen.figure, seen.width, seen.height), `the figure in the first view ${at}: ${JSON.stringify(seen.figure)}`);
  }
  if (width >= 1920) assert.ok(within(seen.terminal, seen.width, seen.height), `the terminal in the first view ${at}`);
}
