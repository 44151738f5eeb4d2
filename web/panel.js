// The results panel and the workshop sheet: after each pass's results the program hands the page
// the lines its report file would hold and the side view drawn off screen. The panel shows the
// lines outside the terminal (they stay when the program clears its screen), copies them, saves
// them as a file, says under which name the program's own report file was offered and offers it
// again, and saves the side view's canvas as a PNG. The sheet, printed only, holds the heading,
// the date, the lines and the drawing on one A4 page. The lines are the program's own bytes,
// shown as they are: nothing here computes or rewrites a number.
(function () {
  "use strict";

  // A date formatter takes a browser tens of milliseconds to make the first time (its locale's
  // data): one a language, made once, and made ahead while the page waits for the first key.
  const formatters = {};
  function formatDate(locale, when) {
    if (!formatters[locale]) formatters[locale] = new Intl.DateTimeFormat(locale, { dateStyle: "long", timeStyle: "short" });
    return formatters[locale].format(when);
  }

  const TEXTS = {
    nl: {
      heading: "Uitkomsten van deze ronde",
      copy: "Kopiëren",
      copied: "De regels staan op het klembord.",
      copyFailed: "Kopiëren lukte niet: selecteer de regels en kopieer ze zelf.",
      save: "Opslaan als bestand",
      print: "Werkblad afdrukken",
      png: "Tekening opslaan als PNG",
      offered: (name) => `Het rapportbestand is aan de browser aangeboden als „${name}”; de browser kan die naam nog aanpassen.`,
      offerAgain: "Opnieuw downloaden",
      sheetTitle: "sectorplan: werkblad voor een twee-sector Poncet-platform",
      date: (when) => "Gemaakt op " + formatDate("nl-NL", when),
      drawingLabel: "Zijaanzicht van dit ontwerp",
      cannotDraw: (code) => `Dit ontwerp kan niet getekend worden: de tekening stopt met fout ${code}.`,
      linesFile: "sectorplan-uitkomsten.txt",
      pngFile: "sectorplan-zijaanzicht.png",
    },
    en: {
      heading: "Results of this pass",
      copy: "Copy",
      copied: "The lines are on the clipboard.",
      copyFailed: "Copying failed: select the lines and copy them yourself.",
      save: "Save as a file",
      print: "Print the workshop sheet",
      png: "Save the drawing as PNG",
      offered: (name) => `The report file was offered to the browser as “${name}”; the browser may still adjust that name.`,
      offerAgain: "Download it again",
      sheetTitle: "sectorplan: workshop sheet for a two-sector Poncet platform",
      date: (when) => "Made on " + formatDate("en-GB", when),
      drawingLabel: "Side view of this design",
      cannotDraw: (code) => `This design cannot be drawn: its drawing stops with run-time error ${code}.`,
      linesFile: "sectorplan-results.txt",
      pngFile: "sectorplan-side-view.png",
    },
  };

  // The page's own texts follow <html lang>, which the page sets before the first run.
  const texts = () => (document.documentElement.lang.startsWith("en") ? TEXTS.en : TEXTS.nl);

  const CANVAS_WIDTH = 640, CANVAS_HEIGHT = 480;

  // A file handed to the browser as a download of that name.
  function save(name, blob) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
  }

  function element(tag, properties, children) {
    const made = Object.assign(document.createElement(tag), properties);
    for (const child of children || []) made.append(child);
    return made;
  }

  // Puts the panel into `section` and the sheet at the end of the body; `canvas` is the side
  // view's canvas, whose picture the PNG button saves.
  function activate({ section, canvas }) {
    const button = (id, onClick) => {
      const made = element("button", { type: "button", id: id });
      made.addEventListener("click", onClick);
      return made;
    };
    const heading = element("h2", { id: "results-heading" });
    const lines = element("pre", { id: "results-lines", lang: "nl", tabIndex: 0 });
    const copy = button("results-copy", copyLines), saveLines = button("results-save", saveTheLines);
    const print = button("results-print", function () { window.print(); });
    const png = button("results-png", savePng);
    png.hidden = true;
    const copyNote = element("p", { id: "results-copied", role: "status" });
    const offered = element("p", { id: "results-offered", role: "status", hidden: true });
    const offerAgain = button("results-offer-again", function () { if (report) save(report.name, new Blob([report.bytes])); });
    offerAgain.hidden = true;
    section.setAttribute("aria-labelledby", heading.id);
    section.append(heading, lines, element("div", { className: "results-buttons" }, [copy, saveLines, print, png]),
      copyNote, element("div", { className: "results-offered" }, [offered, offerAgain]));

    const sheetTitle = element("h1");
    const sheetDate = element("p", { className: "sheet-date" });
    const sheetLines = element("pre", { lang: "nl" });
    const sheetCanvas = element("canvas", { width: CANVAS_WIDTH, height: CANVAS_HEIGHT });
    const sheetFailure = element("p", { id: "sheet-failure", hidden: true });
    const sheet = element("div", { id: "sheet", hidden: true },
      [sheetTitle, sheetDate, sheetLines, element("figure", {}, [sheetCanvas]), sheetFailure]);
    document.body.appendChild(sheet);

    let bytes = null;   // the pass's report lines as the program handed them
    let report = null;  // the report file the program offered last: its name and bytes

    function showTexts() {
      const t = texts();
      heading.textContent = t.heading;
      copy.textContent = t.copy;
      saveLines.textContent = t.save;
      print.textContent = t.print;
      png.textContent = t.png;
      offerAgain.textContent = t.offerAgain;
      sheetTitle.textContent = t.sheetTitle;
      sheetCanvas.setAttribute("aria-label", t.drawingLabel);
      sheetCanvas.setAttribute("role", "img");
    }

    function copyLines() {
      const t = texts();
      const done = function () { copyNote.textContent = t.copied; };
      const byHand = function () {
        // Where the clipboard's interface is missing or refused, the copy command of a selection.
        const range = document.createRange();
        range.selectNodeContents(lines);
        const selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
        const ok = document.execCommand && document.execCommand("copy");
        copyNote.textContent = ok ? t.copied : t.copyFailed;
      };
      if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(lines.textContent).then(done, byHand);
      else byHand();
    }

    function saveTheLines() {
      if (bytes) save(texts().linesFile, new Blob([bytes], { type: "text/plain" }));
    }

    function savePng() {
      canvas.toBlob(function (blob) { if (blob) save(texts().pngFile, blob); }, "image/png");
    }

    showTexts();
    (window.requestIdleCallback || window.setTimeout)(function () { texts().date(new Date()); });
    return {
      // A new run starts with an empty panel and no sheet: nothing of one run reaches the next.
      newRun: function () {
        bytes = null;
        report = null;
        section.hidden = true;
        sheet.hidden = true;
        document.documentElement.classList.remove("sheet-ready");
        png.hidden = true;
        offered.hidden = true;
        offerAgain.hidden = true;
        copyNote.textContent = "";
        showTexts();
      },
      // The lines the pass's report file would hold, each ending in CR LF.
      passReport: function (reportBytes) {
        bytes = reportBytes;
        const text = new TextDecoder().decode(reportBytes).replace(/\r\n$/, "").split("\r\n").join("\n");
        lines.textContent = text;
        sheetLines.textContent = text;
        sheetDate.textContent = texts().date(new Date());
        copyNote.textContent = "";
        showTexts();
        section.hidden = false;
        sheet.hidden = false;
        document.documentElement.classList.add("sheet-ready");
      },
      // The pass's side view, palette indices with their palette, or the code its drawing ended with.
      passDrawing: function (pixels, palette, failure) {
        sheetFailure.hidden = failure === 0;
        sheetCanvas.parentElement.hidden = failure !== 0;
        if (failure !== 0) {
          sheetFailure.textContent = texts().cannotDraw(failure);
          return;
        }
        const context = sheetCanvas.getContext("2d");
        const image = context.createImageData(CANVAS_WIDTH, CANVAS_HEIGHT);
        sectorplanPaintIndices(image, pixels, palette);
        context.putImageData(image, 0, 0);
      },
      // The program offered its report file as a download of this name.
      downloadOffered: function (name, reportBytes) {
        report = { name: name, bytes: reportBytes };
        offered.textContent = texts().offered(name);
        offered.hidden = false;
        offerAgain.hidden = false;
      },
      // The side view is on the canvas: from now on it can be saved.
      drawingShown: function () { png.hidden = false; },
      dispose: function () {
        section.replaceChildren();
        sheet.remove();
        document.documentElement.classList.remove("sheet-ready");
      },
    };
  }

  window.SectorplanPanel = { activate: activate, save: save, TEXTS: TEXTS };
})();
