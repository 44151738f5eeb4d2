// The results panel's "Mal als SVG": the pass's sector pieces at full size as an SVG download
// (template-svg.js), made from the design the program hands the page after each pass. Until
// then, and for a design whose pieces cannot exist, the button is off and the sentence beside it
// says why.
import { makeTemplate, templateFileName } from "./template-svg.js";

// `button` and `note` are the panel's; `save(name, blob, focusAfter)` hands a file to the
// browser; `changed(made)` hears each template made, { svg } or { cannot }, or null for none.
export function activate({ button, note, texts, save, changed = () => {} }) {
  let design = null;  // the pass's design, parsed
  let name = "";      // the design's name, as the page was last told it
  let made = null;    // the template of both: { svg } or { cannot }

  function show() {
    made = design ? makeTemplate(design, texts.template, name) : null;
    button.disabled = !made || Boolean(made.cannot);
    note.hidden = !made || !made.cannot;
    note.textContent = made && made.cannot ? texts.templateCannot(made.cannot) : "";
    changed(made);
  }

  function download() {
    if (made && made.svg) save(templateFileName(name), new Blob([made.svg], { type: "image/svg+xml" }), button);
  }

  button.setAttribute("aria-describedby", note.id);
  button.addEventListener("click", download);
  show();

  return {
    // The pass's design as read from the program's JSON.
    passDesign(pass) {
      design = pass.design;
      show();
    },
    // The name the file and its heading take (cleaned: letters, digits, blanks, "-", "_").
    designName(typed) {
      name = typed;
      if (design) show();
    },
    // Saves the template, as a press of the button does.
    save: download,
    dispose() {
      button.removeEventListener("click", download);
      design = made = null;
    },
  };
}
