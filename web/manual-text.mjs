// The manual pages as the page carries them: groff's HTML of a page, cleaned, as a JSON string in
// a data block (<script type="application/json">) that the browser neither runs nor parses as it
// loads the page; web/manual.js parses it into an inert <template> when it is first asked for. It
// is our own groff output, and yet only what a manual needs goes in: the elements of text and of
// its tables with the attributes of their layout; no script, style sheet, frame, image or link to
// a file; anchors renamed to ids of the page's own (`manual-LANG-...`), so that those of both
// languages and the page's never meet. An element of neither kind ends the build: a manual that
// groff made differently is looked at before it is shipped.

// Kept, with these attributes.
const LAYOUT = ["align", "valign", "width"];
const KEPT = {
  a: ["href", "name"], b: [], i: [], u: [], tt: [], em: [], strong: [], code: [], small: [], big: [], sub: [], sup: [],
  span: [], br: [], hr: [], p: ["style", "align"], pre: ["style"], div: ["style", "align"], h1: ["align"], h2: ["align"],
  h3: ["align"], h4: ["align"], dl: [], dt: [], dd: ["style"], ul: [], ol: [], li: [],
  table: [...LAYOUT, "border", "rules", "frame", "cellspacing", "cellpadding"], tbody: [], tr: LAYOUT,
  td: [...LAYOUT, "colspan", "rowspan", "style"], th: [...LAYOUT, "colspan", "rowspan"],
};
// Left out, with what they hold; left out, keeping what they hold.
const DROPPED = ["head", "title", "style", "script", "noscript"];
const OPENED = ["html", "body", "meta", "link"];
const VOID = ["br", "hr", "meta", "link"];
// Of a style, only margins and alignment, each a plain length or a keyword: nothing that loads.
const STYLE = /^(margin-(?:left|right|top|bottom)|text-align|vertical-align)\s*:\s*(-?\d+(?:\.\d+)?(?:%|em|px)?|left|right|center|top|middle|bottom)$/;
const PLAIN = /^[\w%.#-]*$/;

const TOKEN = /<!--[\s\S]*?-->|<![^>]*>|<\/?([a-zA-Z][a-zA-Z0-9]*)((?:\s+[^\s"'>/=]+(?:\s*=\s*(?:"[^"]*"|'[^']*'|[^\s"'=<>`]+))?)*)\s*\/?>|[^<]+|</g;
const ATTRIBUTE = /([^\s"'>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;

// groff names an anchor by its heading ("IN A BROWSER"); an id of the page's is one word.
const anchor = (lang, name) => `manual-${lang}-${name.replace(/[^A-Za-z0-9]+/g, "-")}`;

function attributes(lang, tag, text) {
  const kept = [];
  for (const [, name, ...values] of text.matchAll(ATTRIBUTE)) {
    const key = name.toLowerCase();
    const value = values.find((v) => v !== undefined) ?? "";
    if (!KEPT[tag].includes(key)) continue;
    if (key === "href") {
      // Only a place in the same page: anything else would leave it.
      if (value.startsWith("#")) kept.push(`href="#${anchor(lang, value.slice(1))}"`);
    } else if (key === "name") {
      kept.push(`id="${anchor(lang, value)}"`);
    } else if (key === "style") {
      const style = value.split(";").map((part) => part.trim()).filter((part) => STYLE.test(part));
      if (style.length > 0) kept.push(`style="${style.join("; ")}"`);
    } else if (PLAIN.test(value)) {
      kept.push(`${key}="${value}"`);
    }
  }
  return kept.length > 0 ? " " + kept.join(" ") : "";
}

// One manual page's HTML as the page shows it, from groff's HTML of it, in language `lang`.
export function manualContent(html, lang) {
  const out = [];
  let dropping = null;  // the element whose content is being left out
  let preformatted = 0; // how many <pre> the text is in: outside one, a run of blanks is one
  for (const [whole, name, rest] of html.matchAll(TOKEN)) {
    if (!whole.startsWith("<") || whole === "<") {
      const text = preformatted > 0 ? whole : whole.replace(/\s+/g, " ");
      if (!dropping) out.push(text.replaceAll("<", "&lt;").replaceAll(">", "&gt;"));
      continue;
    }
    if (!name) continue;  // a comment or the doctype
    const tag = name.toLowerCase();
    const closing = whole.startsWith("</");
    if (dropping) {
      if (closing && tag === dropping) dropping = null;
      continue;
    }
    if (DROPPED.includes(tag)) {
      if (!closing && !VOID.includes(tag)) dropping = tag;
      continue;
    }
    if (OPENED.includes(tag)) continue;
    if (!KEPT[tag]) throw new Error(`the ${lang} manual's HTML has a <${tag}>, which the page does not carry`);
    if (tag === "pre") preformatted += closing ? -1 : 1;
    if (closing) {
      if (!VOID.includes(tag)) out.push(`</${tag}>`);
    } else {
      out.push(`<${tag}${attributes(lang, tag, rest || "")}>`);
    }
  }
  if (dropping) throw new Error(`the ${lang} manual's HTML leaves its <${dropping}> open`);
  return out.join("").trim();
}

// Both manual pages as the data blocks that web/manual.js looks for (manual-LANG): `pages` maps a
// language to groff's HTML of its page. Every "<" is written \u003c, so that nothing in the string
// can end the block or begin anything else in it.
export function manualData(pages) {
  return Object.entries(pages).map(([lang, html]) => `<script type="application/json" id="manual-${lang}">` +
    JSON.stringify(manualContent(html, lang)).replaceAll("<", "\\u003c") + "</script>").join("\n");
}
