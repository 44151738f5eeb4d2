// Keys typed where the program cannot take them go nowhere, with only a hollow cursor to show
// it: when the keyboard has been the terminal's during this run and has gone elsewhere while the
// program waits for a key (a click on the page outside it, the browser's downloads panel), the
// notice next to the terminal says so, until the keys reach the program again: in the terminal,
// or on the side view's canvas while it shows. Not while a form field of the page has the focus,
// where the keys are meant.
const FIELDS = "input, select, textarea, [contenteditable]";

export function activate({ terminal, canvas, sideview, notice, view }) {
  const document = view.document;
  let engaged = false;  // the terminal has had the focus, or been typed in, during this run
  let waiting = false;  // the program waits for a key

  const inTerminal = () => terminal.element.contains(document.activeElement);
  function keysReachProgram() {
    if (!document.hasFocus()) return false;
    return inTerminal() || (!sideview.hidden && document.activeElement === canvas);
  }
  function update() {
    if (inTerminal() && document.hasFocus()) engaged = true;
    const field = !inTerminal() && document.activeElement && document.activeElement.matches(FIELDS);
    const hidden = !(engaged && waiting && !keysReachProgram() && !field);
    if (notice.hidden !== hidden) notice.hidden = hidden;
  }
  // While the focus moves, the element it leaves has lost it before the next has it.
  let pending = 0;
  const later = () => {
    if (!pending) pending = view.setTimeout(() => { pending = 0; update(); }, 0);
  };

  const typed = terminal.onData(() => { engaged = true; });
  const events = [[document, "focusin"], [document, "focusout"], [view, "focus"], [view, "blur"]];
  for (const [target, type] of events) target.addEventListener(type, later);
  update();
  return {
    // The program waits for a key, or has one.
    waiting(now) {
      waiting = now;
      update();
    },
    dispose() {
      typed.dispose();
      for (const [target, type] of events) target.removeEventListener(type, later);
      view.clearTimeout(pending);
      notice.hidden = true;
    },
  };
}
