// A design as a small text file that the user keeps: "Ontwerp bewaren" downloads it, named from
// the design's name, and "Ontwerp openen" reads one back through a file input behind its button.
// The file is the line "sectorplan-ontwerp 1", then one NAME=value a line as in the address's
// fragment, at most 4 KB. What a file holds is checked by the form's check before the form takes
// it, as a link's is; a file too large, of another kind or with a wrong value is refused with a
// sentence on the page.
import { LARGEST_DESIGN, designPairs, readDesign } from "./design-link.js";
import { download, downloadName } from "./download.js";

const HEADER = "sectorplan-ontwerp 1";

// The pairs of a design file's text: { pairs } or { why }.
function readFile(text, texts) {
  const lines = text.replace(/^\uFEFF/, "").split(/\r?\n/);
  if (lines[0] !== HEADER) return { why: texts.notDesign };
  const pairs = [];
  for (const line of lines.slice(1)) {
    if (line === "") continue;
    const at = line.indexOf("=");
    if (at <= 0) return { why: texts.noPair };
    pairs.push([line.slice(0, at), line.slice(at + 1)]);
  }
  return { pairs };
}

// `save` and `open` are the two buttons, `input` the file input behind "Ontwerp openen", `said`
// where the page says what became of a design.
export function activate({ document, form, texts, save, open, input, said }) {
  function saveDesign() {
    const design = form.design();
    if (!design) {
      said.textContent = texts.because(texts.refused.save, texts.notYet);
      return;
    }
    const text = [HEADER, ...designPairs(design.kept).map(([key, value]) => `${key}=${value}`)].join("\n") + "\n";
    const blob = new Blob([text], { type: "text/plain;charset=utf-8" });
    if (blob.size > LARGEST_DESIGN) {
      said.textContent = texts.because(texts.refused.save, texts.tooLarge);
      return;
    }
    const name = downloadName(design.name, ".txt");
    download(name, blob);
    said.textContent = texts.offeredDesign(name);
  }

  async function opened() {
    const file = input.files[0];
    // Cleared, so that the same file can be opened again.
    input.value = "";
    if (!file) return;
    const refuse = (why) => { said.textContent = texts.because(texts.refused.file, why); };
    if (file.size > LARGEST_DESIGN) return refuse(texts.tooLarge);
    const read = readFile(await file.text(), texts);
    if (read.why) return refuse(read.why);
    const design = readDesign(read.pairs, texts);
    if (design.why) return refuse(design.why);
    form.set(design.values);
    said.textContent = texts.opened;
  }

  const choose = () => input.click();
  save.addEventListener("click", saveDesign);
  open.addEventListener("click", choose);
  input.addEventListener("change", opened);
  return {
    dispose() {
      save.removeEventListener("click", saveDesign);
      open.removeEventListener("click", choose);
      input.removeEventListener("change", opened);
    },
  };
}
