// The design kept outside the page, as text: in the address's fragment
// (#HOOGTE_RBOX=60&DIKTE_PLATVORM=2&...), which a bookmark or a link sent to another builder opens
// again, and in the browser's storage under one key, which the next visit opens; the fragment wins.
// Both are written only from a design that passed the form's check, as a run starts, and the
// address is replaced, never pushed, so that typing adds no history entry. What comes back from
// either may have been written by anyone: the form's check decides again before the form takes it,
// and a refusal is a sentence on the page. A fragment that is no design (the manual's
// #manual-... places) is left alone. The worked example needs no keeping: it is no fragment and
// no key. Where the browser refuses storage, the page works on and says that it cannot keep it.
import { WORKED_EXAMPLE, check } from "./form.js";

const KEY = "sectorplan.ontwerp";
// The most a design's text may hold, from a link, the storage or a file: far more than a design
// needs (its names and values are some 200 bytes).
export const LARGEST_DESIGN = 4096;

// A design's names and values as [name, value] pairs in their written order.
export function designPairs(values) {
  return Object.keys(WORKED_EXAMPLE).filter((key) => Object.hasOwn(values, key)).map((key) => [key, values[key]]);
}

// A name from outside, short enough to quote in a sentence.
const quoted = (name) => (name.length > 40 ? name.slice(0, 40) + "\u2026" : name);

// The design that [name, value] pairs give, checked as typed values are: { values } (only the
// names given), or { why }, the sentence that refuses them.
export function readDesign(pairs, texts) {
  const given = {};
  for (const [key, value] of pairs) {
    if (!Object.hasOwn(WORKED_EXAMPLE, key)) return { why: texts.unknownName(quoted(key)) };
    if (Object.hasOwn(given, key)) return { why: texts.twice(key) };
    given[key] = value;
  }
  const { design, problems } = check({ ...WORKED_EXAMPLE, ...given }, texts);
  if (!design) {
    const [key, sentence] = Object.entries(problems)[0];
    return { why: texts.wrongValue(key, sentence) };
  }
  return { values: given };
}

// The text of the fragment and the storage: name=value pairs joined by &, each value
// percent-encoded but for its decimal comma, which a fragment may hold as it is; "" for the
// worked example.
function designText(values) {
  const encode = (value) => encodeURIComponent(value).replaceAll("%2C", ",");
  const text = (pairs) => pairs.map(([key, value]) => `${key}=${encode(value)}`).join("&");
  const written = text(designPairs(values));
  return written === text(designPairs(WORKED_EXAMPLE)) ? "" : written;
}

// The pairs of a design's text: { pairs }, { why } for a text too large or not decodable, or null
// for a text that is not a design's at all (empty, or a part without a name and "=").
function readText(text, texts) {
  const parts = text.split("&");
  if (!text || !parts.every((part) => /^[^=]+=/.test(part))) return null;
  if (text.length > LARGEST_DESIGN) return { why: texts.tooLarge };
  try {
    const decode = (piece) => decodeURIComponent(piece.replaceAll("+", " "));
    return { pairs: parts.map((part) => [decode(part.slice(0, part.indexOf("="))), decode(part.slice(part.indexOf("=") + 1))]) };
  } catch {
    return { why: texts.notDesign };
  }
}

// Keeps the `form`'s design in `view`'s address and storage; `button` is "Nieuw ontwerp", `said`
// where the page says what became of a design. Run before the first run starts: a design from the
// address or the storage is in the form by then.
export function activate({ view, form, texts, button, said }) {
  const { location, history } = view;
  let canKeep = true;

  // The browser's storage, or null where it refuses it (its getter throws, or it is null).
  function storage() {
    try {
      return view.localStorage || null;
    } catch {
      return null;
    }
  }

  function refuseStorage() {
    if (!canKeep) return;
    canKeep = false;
    said.textContent = [said.textContent, texts.cannotKeep].filter(Boolean).join(" ");
  }

  function readStored() {
    try {
      const kept = storage();
      if (!kept) throw new Error("no storage");
      return kept.getItem(KEY);
    } catch {
      refuseStorage();
      return null;
    }
  }

  function store(text) {
    try {
      const kept = storage();
      if (!kept) throw new Error("no storage");
      if (text) kept.setItem(KEY, text);
      else kept.removeItem(KEY);
    } catch {
      refuseStorage();
    }
  }

  // The address with the design's fragment, or with none; its path and query stay.
  function address(text) {
    try {
      history.replaceState(history.state, "", text ? "#" + text : location.pathname + location.search);
    } catch {
      // A browser that limits how often a page may change its address keeps the last one.
    }
  }

  function keep(values) {
    const text = designText(values);
    if (text.length > LARGEST_DESIGN) return;
    address(text);
    store(text);
  }

  // The design in the address, if it holds one: { values }, { why }, or null.
  function linked() {
    const read = readText(location.hash.replace(/^#/, ""), texts);
    return read && (read.why ? read : readDesign(read.pairs, texts));
  }

  const notes = [];
  const link = linked();
  if (link && link.why) notes.push(texts.because(texts.refused.link, link.why));
  let from = link && link.values;
  const storedText = readStored();
  if (!from && storedText) {
    const read = readText(storedText, texts) || { why: texts.notDesign };
    const kept = read.why ? read : readDesign(read.pairs, texts);
    if (kept.why) notes.push(texts.because(texts.refused.stored, kept.why));
    from = kept.values;
  }
  said.textContent = [...notes, canKeep ? "" : texts.cannotKeep].filter(Boolean).join(" ");
  if (from && form.set(from, { quietly: true })) {
    // The address shows the design from the storage too, unless it holds another fragment.
    if (link || !location.hash) address(designText(from));
    if (canKeep) store(designText(from));
  }
  const stopHearing = form.hear(keep);

  // A design's address typed or opened in this tab: the form takes it, as a change.
  function followed() {
    const read = linked();
    if (!read) return;
    if (read.why) said.textContent = texts.because(texts.refused.link, read.why);
    else form.set(read.values);
  }

  function fresh() {
    store("");
    address("");
    form.set({});
    said.textContent = canKeep ? texts.newDesign : texts.cannotKeep;
  }

  view.addEventListener("hashchange", followed);
  button.addEventListener("click", fresh);
  return {
    dispose() {
      stopHearing();
      view.removeEventListener("hashchange", followed);
      button.removeEventListener("click", fresh);
    },
  };
}
