// The page's figure of the design: each pass's side view drawn from the program's vectors and
// marks (vector-svg.js) in the screen's colours on black, as wide as its section, with a caption
// of one line, the colours' key folded under it, and a short text alternative in the page's
// language. While a field of the form has the focus, or a row of the results table is under the
// pointer or has the focus, its mark stands out (the others dimmed): the figure's own style does
// it, so no run starts for it. A pass whose drawing fails, or a run that ends before it has a pass
// to draw, shows a sentence instead of the last figure. It stays across runs, as the form and the
// table do.
import { drawingSvg, drawnBounds } from "./vector-svg.js";

function element(tag, properties, children) {
  const made = Object.assign(document.createElement(tag), properties);
  for (const child of children || []) made.append(child);
  return made;
}

// `section` holds the figure; the marks answer to focus in `form` (its fields named as the
// design's figures) and in `table` (its rows named "result-" and the figure's name).
export function activate({ section, form, table, texts }) {
  const heading = element("h2", { id: "figure-heading", textContent: texts.figure.heading });
  // The caption one line, the colours' key folded under it.
  const key = element("p", { id: "figure-key", textContent: texts.figure.key });
  const caption = element("figcaption", { id: "figure-caption" }, [
    element("details", {}, [element("summary", { textContent: texts.figure.caption }), key])]);
  const figure = element("figure", { id: "design-figure" }, [caption]);
  const failure = element("p", { id: "figure-failure", role: "status", hidden: true });
  section.setAttribute("aria-labelledby", heading.id);
  section.replaceChildren(heading, figure, failure);
  section.hidden = true;

  let svg = null;
  let tags = new Map();  // the design's figures' names to their marks' tags
  const held = { form: null, table: null };  // the tag each asks for; the form's counts first

  function highlight() {
    if (!svg) return;
    const tag = held.form || held.table;
    if (tag) svg.setAttribute("data-highlight", tag);
    else svg.removeAttribute("data-highlight");
    for (const mark of svg.querySelectorAll(".mark")) {
      if (mark.dataset.tag === tag) mark.setAttribute("data-highlighted", "");
      else mark.removeAttribute("data-highlighted");
    }
  }

  function showSentence(sentence) {
    if (svg) svg.remove();
    svg = null;
    figure.hidden = true;
    failure.textContent = sentence;
    failure.hidden = false;
    section.hidden = false;
  }

  // The tag of the figure an element stands for: a form field by its name, a table row by its id.
  function tagOf(target, prefix) {
    const named = prefix ? target.closest("tr")?.id : target.name;
    if (!named || (prefix && !named.startsWith(prefix))) return null;
    return tags.get(prefix ? named.slice(prefix.length) : named) || null;
  }

  const listeners = [
    [form, "focusin", (event) => { held.form = tagOf(event.target, ""); highlight(); }],
    [form, "focusout", () => { held.form = null; highlight(); }],
    [table, "focusin", (event) => { held.table = tagOf(event.target, "result-"); highlight(); }],
    [table, "focusout", () => { held.table = null; highlight(); }],
    [table, "mouseover", (event) => { held.table = tagOf(event.target, "result-"); highlight(); }],
    [table, "mouseleave", () => { held.table = null; highlight(); }],
  ];
  for (const [target, type, listener] of listeners) target.addEventListener(type, listener);

  return {
    // A pass's design, read from the program's JSON.
    show(pass) {
      tags = new Map(pass.design.figures.filter((f) => f.tag).map((f) => [f.name, f.tag]));
      section.classList.remove("stale");
      if (pass.drawing.failure !== 0) {
        showSentence(texts.cannotDraw(pass.drawing.failure));
        return;
      }
      const made = drawingSvg(document, pass, { background: "#000000", legend: false, marks: true, bounds: "picture" });
      made.id = "figure-drawing";
      // The part of the picture that is drawn on, as large as the figure's box allows.
      const part = drawnBounds(pass, { picture: true });
      if (part) {
        made.setAttribute("viewBox", `${part.x} ${part.y} ${part.width} ${part.height}`);
        // The background as large as the part, not the picture's, which would reach past the page.
        const background = made.querySelector(":scope > rect");
        for (const [name, value] of Object.entries(part)) background.setAttribute(name, String(value));
      }
      made.setAttribute("role", "img");
      const figures = Object.fromEntries(pass.design.figures.map((f) => [f.name, f.text]));
      made.setAttribute("aria-label", texts.figure.alt(figures));
      made.setAttribute("aria-describedby", key.id);
      if (svg) svg.replaceWith(made);
      else figure.prepend(made);
      svg = made;
      figure.hidden = false;
      failure.hidden = true;
      section.hidden = false;
      highlight();
    },
    // The form holds other values than the figure's.
    stale(earlier) {
      section.classList.toggle("stale", earlier);
    },
    // The run ended with this code before it had a pass to draw.
    failed(code) {
      showSentence(texts.figure.failed(code));
    },
    dispose() {
      for (const [target, type, listener] of listeners) target.removeEventListener(type, listener);
      section.replaceChildren();
      section.hidden = true;
      svg = null;
    },
  };
}
