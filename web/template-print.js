// The results panel's "Mal op ware grootte afdrukken": the template that "Mal als SVG" saves,
// printed at full size over sheets of A4 or Letter (template-tiles.js). A press first says in
// the panel how many sheets it takes and that they must be printed at 100 %; only "Afdrukken"
// makes the tiles, hands them to the browser's printing and takes them away again once printing
// is over, so that a pass costs nothing for them and the workshop sheet never prints them. A
// template of more sheets than MOST_SHEETS is not tiled: the panel says how many and offers the
// SVG. A design whose pieces cannot exist has no template: the button is off, and the sentence
// beside "Mal als SVG" says why.
import { MOST_SHEETS, tileLayout, tileName, tileSvg } from "./template-tiles.js";
import { PAPERS, defaultPaper } from "./paper.js";

// Only while the tiles print: the class on <html>, the tiles' container, and the template
// drawn once for every tile's <use>.
const PRINTING = "template-tiles-printing";
const CONTAINER = "template-tiles";
const DRAWING = "template-tiles-drawing";
// Each paper's name in a page rule's size.
const PAGE_SIZE = { [PAPERS.A4.name]: "A4", [PAPERS.Letter.name]: "letter" };

// The sheet's own margin is none: each tile is the whole sheet and keeps its own blank edge. The
// named page wins over any page rule of the workshop sheet's; the plain one is for an engine
// without named pages. The container is the body's one child shown: the workshop sheet's rule
// hides every other child, and the type selector outweighs it.
const printCss = (paper) => {
  const size = `size: ${PAGE_SIZE[paper.name]} portrait; margin: 0;`;
  return `@media screen { #${CONTAINER} { display: none; } }
@page { ${size} }
@page template-tile { ${size} }
@media print {
  html.${PRINTING}, html.${PRINTING} > body { background: #ffffff; margin: 0; padding: 0; display: block !important; }
  html.${PRINTING} > body > :not(#${CONTAINER}) { display: none !important; }
  html.${PRINTING} > body > div#${CONTAINER} { display: block !important; }
  #${CONTAINER} > .template-tile { display: block; page: template-tile; break-inside: avoid; overflow: hidden; }
  #${CONTAINER} > .template-tile:not(:last-child) { break-after: page; }
}`;
};

function element(document, tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties);
  for (const child of children || []) made.append(child);
  return made;
}

// `button` is the panel's; `ask` the place beside it where the press is answered; `paper()` the
// paper to print on (paper.js); `saveSvg()` saves the template as "Mal als SVG" does.
export function activate({ button, ask, texts, saveSvg, paper = () => defaultPaper(navigator.languages), view = window }) {
  const document = view.document;
  const words = texts.tiles;
  let made = null;     // the template: { svg } or { cannot }
  let printed = null;  // what is in the page for printing: { container, style }
  const says = element(document, "p", { id: ask.id + "-says" });
  const buttons = element(document, "div", { className: "results-buttons" });
  ask.hidden = true;
  ask.setAttribute("role", "group");
  ask.setAttribute("aria-labelledby", button.id);
  ask.replaceChildren(says, buttons);

  function close(focus = true) {
    ask.hidden = true;
    buttons.replaceChildren();
    if (focus) button.focus();
  }

  function offer(text, choices) {
    says.textContent = text;
    buttons.replaceChildren(...choices.map(([label, act]) => {
      const choice = element(document, "button", { type: "button", textContent: label });
      choice.setAttribute("aria-describedby", says.id);
      choice.addEventListener("click", act);
      return choice;
    }));
    ask.hidden = false;
    buttons.firstChild.focus();
  }

  function pressed() {
    if (!made || !made.svg) return;
    const onPaper = paper();
    const layout = tileLayout(made.svg, onPaper);
    const count = texts.count(layout.count);
    if (layout.count > BigInt(MOST_SHEETS)) {
      offer(words.tooMany(count, onPaper.name, texts.count(BigInt(MOST_SHEETS))), [
        [texts.templateButton, () => { close(false); saveSvg(); }],
        [words.close, () => close()],
      ]);
      return;
    }
    const last = tileName(Number(layout.rows) - 1, Number(layout.columns) - 1);
    offer([words.sheets(count, onPaper.name, Number(layout.rows), Number(layout.columns), last), words.actualSize, words.lineUp].join(" "), [
      // The keys go on at the button once the printing is over.
      [words.print, () => { close(); print(layout); }],
      [words.cancel, () => close()],
    ]);
  }

  // The tiles into the page, then the browser's printing; afterprint takes them away.
  function print(layout) {
    takeAway();
    const [rows, columns] = [Number(layout.rows), Number(layout.columns)];
    const count = rows * columns;
    const tiles = [];
    for (let row = 0; row < rows; ++row) {
      for (let column = 0; column < columns; ++column) {
        const which = row * columns + column + 1;
        tiles.push(tileSvg(layout, row, column, DRAWING, words.tile(which, count, layout.paper.name)));
      }
    }
    const container = element(document, "div", { id: CONTAINER });
    container.innerHTML = `<svg width="0" height="0" style="position: absolute" aria-hidden="true"><defs><g id="${DRAWING}"></g></defs></svg>` +
      tiles.join("");
    // The template's drawing, its ids left behind: the page may hold another copy.
    const source = new view.DOMParser().parseFromString(made.svg, "image/svg+xml").documentElement;
    const drawing = container.querySelector("#" + DRAWING);
    for (const part of source.children) if (part.localName !== "title") drawing.append(document.importNode(part, true));
    for (const named of drawing.querySelectorAll("[id]")) named.removeAttribute("id");
    const style = element(document, "style", { textContent: printCss(layout.paper) });
    document.head.append(style);
    document.body.append(container);
    document.documentElement.classList.add(PRINTING);
    printed = { container, style };
    view.print();
  }

  function takeAway() {
    if (!printed) return;
    printed.container.remove();
    printed.style.remove();
    document.documentElement.classList.remove(PRINTING);
    printed = null;
  }
  // After printing, or where a browser tells only by its media query.
  const printing = view.matchMedia("print");
  const onPrintMedia = (event) => { if (!event.matches) takeAway(); };
  const onKey = (event) => { if (event.key === "Escape") close(); };

  button.addEventListener("click", pressed);
  ask.addEventListener("keydown", onKey);
  view.addEventListener("afterprint", takeAway);
  printing.addEventListener("change", onPrintMedia);

  return {
    // Whether the tiles are in the page for printing.
    printing: () => printed !== null,
    // The template as "Mal als SVG" made it for this pass: { svg }, { cannot } or null.
    template(now) {
      made = now;
      button.disabled = !made || Boolean(made.cannot);
      if (!ask.hidden) close(ask.contains(document.activeElement));
    },
    dispose() {
      takeAway();
      button.removeEventListener("click", pressed);
      ask.removeEventListener("keydown", onKey);
      view.removeEventListener("afterprint", takeAway);
      printing.removeEventListener("change", onPrintMedia);
      made = null;
    },
  };
}
