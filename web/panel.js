// The results panel and the workshop sheet of one run: after each pass's results the program
// hands the page the lines its report file would hold and its design, the side view as vectors
// among it. The panel shows the lines outside the terminal (they stay when the program clears
// its screen), copies them, saves them as a file, says under which name the program's own report
// file was offered and offers it again, saves the side view's canvas as a PNG, and saves the
// sector pieces at full size as an SVG (template-button.js) or prints them tiled over sheets
// (template-print.js). The sheet, printed only, holds the
// heading, the date, the lines and the drawing (vector-svg.js, in the paper's colours) on one A4
// page; it is made when the page is about to be printed, from the last pass's lines and design,
// and not in every pass, where its drawing and its date would cost a pass more than the rest of
// the page. The lines are the program's own bytes, shown as they are: nothing here computes or
// rewrites a number.
import { activate as activateTemplate } from "./template-button.js";
import { activate as activateTiles } from "./template-print.js";
import { PAPER_COLOURS, drawingSvg } from "./vector-svg.js";

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties);
  for (const child of children || []) made.append(child);
  return made;
}

// A file handed to the browser as a download of that name; the focus then goes to `focusAfter`,
// where the download began, so that the keys go on where they went.
function save(name, blob, focusAfter) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  focusAfter.focus();
}

// Puts the panel into `section` and the sheet at the end of the body, in the page's `texts`, both
// hidden until the first pass's results; `canvas` is the side view's canvas, whose picture the
// PNG button saves, and `terminal` takes the focus back after the program's own download.
// dispose() takes both away: nothing of one run reaches the next.
export function activate({ section, canvas, terminal, texts }) {
  const button = (id, text, onClick) => {
    const made = element("button", { type: "button", id: id, textContent: text });
    made.addEventListener("click", () => onClick(made));
    return made;
  };
  const heading = element("h2", { id: "results-heading", textContent: texts.results });
  const lines = element("pre", { id: "results-lines", lang: "nl", tabIndex: 0 });
  const copy = button("results-copy", texts.copy, copyLines);
  const saveLines = button("results-save", texts.save, saveTheLines);
  const print = button("results-print", texts.print, function () { window.print(); });
  const png = button("results-png", texts.png, savePng);
  png.hidden = true;
  const templateButton = element("button", { type: "button", id: "results-template", textContent: texts.templateButton });
  const templateNote = element("p", { id: "results-template-note", role: "status", hidden: true });
  const tilesButton = element("button", { type: "button", id: "results-tiles", textContent: texts.tilesButton });
  tilesButton.setAttribute("aria-describedby", templateNote.id);
  const tilesAsk = element("div", { id: "results-tiles-ask" });
  const tiles = activateTiles({ button: tilesButton, ask: tilesAsk, texts, saveSvg: () => template.save() });
  const template = activateTemplate({ button: templateButton, note: templateNote, texts, save, changed: tiles.template });
  const copyNote = element("p", { id: "results-copied", role: "status" });
  const offered = element("p", { id: "results-offered", role: "status", hidden: true });
  const offerAgain = button("results-offer-again", texts.offerAgain, function (pressed) {
    if (report) save(report.name, new Blob([report.bytes]), pressed);
  });
  offerAgain.hidden = true;
  section.hidden = true;
  section.setAttribute("aria-labelledby", heading.id);
  section.replaceChildren(heading, lines,
    element("div", { className: "results-buttons" }, [copy, saveLines, print, templateButton, tilesButton, png]), templateNote, tilesAsk, copyNote, element("div", { className: "results-offered" }, [offered, offerAgain]));

  // The sheet, made for the printer from the last pass (see makeSheet).
  let sheet = null, sheetParts = null, sheetMade = false;
  let pass = null;  // the last pass's design, its drawing's vectors among it

  let bytes = null;   // the pass's report lines as the program handed them
  let linesText = "";  // the same as the page shows them
  let report = null;  // the report file the program offered last: its name and bytes

  function makeSheet() {
    if (sheetMade || !bytes) return;
    if (!sheet) {
      const lines = element("pre", { lang: "nl" });
      const date = element("p", { className: "sheet-date" });
      const failure = element("p", { id: "sheet-failure", hidden: true });
      const figure = element("figure", {}, []);
      sheet = element("div", { id: "sheet" }, [element("h1", { textContent: texts.sheetTitle }), date, lines, figure, failure]);
      sheetParts = { lines, date, figure, failure };
      document.body.appendChild(sheet);
    }
    const { lines, date, figure, failure } = sheetParts;
    lines.textContent = linesText;
    date.textContent = texts.date(new Date());
    const drawing = pass && pass.drawing;
    failure.hidden = !drawing || drawing.failure === 0;
    figure.hidden = !drawing || drawing.failure !== 0;
    if (drawing && drawing.failure !== 0) failure.textContent = texts.cannotDraw(drawing.failure);
    else if (drawing) {
      const svg = drawingSvg(document, pass, { colours: PAPER_COLOURS, background: "white", legend: false, marks: true, bounds: "all" });
      svg.setAttribute("role", "img");
      svg.setAttribute("aria-label", texts.drawingLabel);
      figure.replaceChildren(svg);
    }
    sheetMade = true;
    document.documentElement.classList.add("sheet-ready");
  }
  // Printing from the menu or the keyboard as from the button; a browser without the print
  // events tells by its media query.
  const printing = window.matchMedia("print");
  const onPrintMedia = (event) => { if (event.matches) makeSheet(); };
  window.addEventListener("beforeprint", makeSheet);
  printing.addEventListener("change", onPrintMedia);

  function copyLines() {
    const done = function () { copyNote.textContent = texts.copied; };
    const byHand = function () {
      // Where the clipboard's interface is missing or refused, the copy command of a selection.
      const range = document.createRange();
      range.selectNodeContents(lines);
      const selection = window.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      const ok = document.execCommand && document.execCommand("copy");
      copyNote.textContent = ok ? texts.copied : texts.copyFailed;
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(lines.textContent).then(done, byHand);
    else byHand();
  }

  function saveTheLines(pressed) {
    if (bytes) save(texts.linesFile, new Blob([bytes], { type: "text/plain" }), pressed);
  }

  function savePng(pressed) {
    canvas.toBlob(function (blob) { if (blob) save(texts.pngFile, blob, pressed); }, "image/png");
  }

  return {
    // The lines the pass's report file would hold, each ending in CR LF.
    passReport(reportBytes) {
      bytes = reportBytes;
      linesText = new TextDecoder().decode(reportBytes).replace(/\r\n$/, "").split("\r\n").join("\n");
      lines.textContent = linesText;
      copyNote.textContent = "";
      section.hidden = false;
      sheetMade = false;
    },
    // The pass's design as read from the program's JSON, for its template and the sheet's drawing.
    passDesign(passed) {
      pass = passed;
      sheetMade = false;
      template.passDesign(passed);
    },
    // The design's name, for the template's file and heading.
    designName(name) {
      template.designName(name);
    },
    // The program's report file, as a download of this name, said and offered again here.
    offerDownload(name, reportBytes) {
      report = { name: name, bytes: reportBytes };
      save(name, new Blob([reportBytes], { type: "application/octet-stream" }), terminal);
      offered.textContent = texts.offered(name);
      offered.hidden = false;
      offerAgain.hidden = false;
    },
    // The side view is on the canvas: from now on it can be saved.
    drawingShown() {
      png.hidden = false;
    },
    dispose() {
      template.dispose();
      tiles.dispose();
      window.removeEventListener("beforeprint", makeSheet);
      printing.removeEventListener("change", onPrintMedia);
      if (sheet) sheet.remove();
      sheet = sheetParts = pass = null;
      section.hidden = true;
      section.replaceChildren();
      document.documentElement.classList.remove("sheet-ready");
    },
  };
}
