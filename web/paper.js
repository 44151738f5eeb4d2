// The paper the sheet and the full-size template are printed on: A4 portrait, or US Letter where
// the browser's language is American English or the user chooses it. Sizes in millimetres.
export const PAPERS = {
  A4: { name: "A4", width: 210, height: 297 },
  Letter: { name: "Letter", width: 215.9, height: 279.4 },
};

// The paper a browser asking first for `languages` (navigator.languages) prints on by default.
export function defaultPaper(languages) {
  const first = String((languages && languages[0]) || "").toLowerCase();
  return first === "en-us" ? PAPERS.Letter : PAPERS.A4;
}
