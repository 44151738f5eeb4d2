// The results panel of one run: after each pass's results the program hands the page the lines
// its report file would hold and its design, the side view as vectors among it. The panel shows
// the lines outside the terminal (they stay when the program clears its screen), copies them,
// saves them as a file, says under which name the program's own report file was offered and
// offers it again, saves the side view's canvas as a PNG, saves the sector pieces at full size as
// an SVG (template-button.js) or prints them tiled over sheets (template-print.js), and prints
// the workshop sheet (sheet.js), both on the paper chosen here. The lines are the program's own
// bytes, shown as they are: nothing here computes or rewrites a number.
import { activate as activateTemplate } from "./template-button.js";
import { activate as activateTiles } from "./template-print.js";
import { activate as activateSheet } from "./sheet.js";
import { PAPERS, defaultPaper } from "./paper.js";
import { download } from "./download.js";

// The paper chosen in this page, kept from run to run; until a choice, the browser's language's.
let chosenPaper = null;
const currentPaper = () => chosenPaper || defaultPaper(navigator.languages || [navigator.language]);

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties);
  for (const child of children || []) made.append(child);
  return made;
}

// A file handed to the browser as a download of that name; the focus then goes to `focusAfter`,
// where the download began, so that the keys go on where they went.
function save(name, blob, focusAfter) {
  download(name, blob);
  focusAfter.focus();
}

// Puts the panel into `section`, in the page's `texts`, hidden until the first pass's results; `canvas` is the side view's canvas, whose picture the
// PNG button saves, and `terminal` takes the focus back after the program's own download.
// dispose() takes it and the sheet away: nothing of one run reaches the next but the paper chosen.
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
  const tiles = activateTiles({ button: tilesButton, ask: tilesAsk, texts, saveSvg: () => template.save(), paper: currentPaper });
  const template = activateTemplate({ button: templateButton, note: templateNote, texts, save, changed: tiles.template });
  const paperChoice = element("select", { id: "results-paper" }, Object.values(PAPERS).map((paper) =>
    element("option", { value: paper.name, textContent: paper.name, selected: paper === currentPaper() })));
  paperChoice.addEventListener("change", () => { chosenPaper = PAPERS[paperChoice.value]; });
  const paperLabel = element("label", { className: "results-paper" }, [texts.paper + " ", paperChoice]);
  const sheet = activateSheet({ texts, paper: currentPaper, held: tiles.printing });
  const copyNote = element("p", { id: "results-copied", role: "status" });
  const offered = element("p", { id: "results-offered", role: "status", hidden: true });
  const offerAgain = button("results-offer-again", texts.offerAgain, function (pressed) {
    if (report) save(report.name, new Blob([report.bytes]), pressed);
  });
  offerAgain.hidden = true;
  section.hidden = true;
  section.setAttribute("aria-labelledby", heading.id);
  section.replaceChildren(heading, lines,
    element("div", { className: "results-buttons" }, [copy, saveLines, print, paperLabel, templateButton, tilesButton, png]), templateNote, tilesAsk, copyNote, element("div", { className: "results-offered" }, [offered, offerAgain]));

  let bytes = null;   // the pass's report lines as the program handed them
  let report = null;  // the report file the program offered last: its name and bytes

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
      lines.textContent = new TextDecoder().decode(reportBytes).replace(/\r\n$/, "").split("\r\n").join("\n");
      copyNote.textContent = "";
      section.hidden = false;
    },
    // The pass's design as read from the program's JSON, for its template and the sheet.
    passDesign(pass) {
      template.passDesign(pass);
      sheet.passDesign(pass);
    },
    // The design's name, for the template's file and heading and the sheet's.
    designName(name) {
      template.designName(name);
      sheet.designName(name);
    },
    // The paper chosen for the sheet and the templates printed: PAPERS.A4 or PAPERS.Letter.
    paper: currentPaper,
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
      sheet.dispose();
      section.hidden = true;
      section.replaceChildren();
    },
  };
}
