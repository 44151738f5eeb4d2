// Where the window is wide enough to show the form, the results table and the figure at once,
// each field's explanation keeps to one line and its question waits (sizes.css). While the field
// has the focus, the whole of both shows above it, over what precedes it, so that no field moves
// as the focus goes through the form: this hands each field the text that shows there. Screen
// readers have the whole explanation already, through the field's aria-describedby.
export function activate({ form }) {
  const fields = [...form.querySelectorAll(".field")];
  for (const field of fields) {
    const explained = [...field.querySelectorAll(".question, .about")].map((line) => line.textContent);
    field.dataset.explained = explained.join("\n");
  }
  return {
    dispose() {
      for (const field of fields) delete field.dataset.explained;
    },
  };
}
