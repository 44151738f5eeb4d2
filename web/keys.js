// The keys the page sends to the program besides the terminal's own: the row of keys under the
// terminal, which a phone's keyboard hides or lacks, and keys typed on the side view's canvas.
// Each key's bytes, as a terminal sends them, are named here once. A tap on the terminal brings
// up the on-screen keyboard (the focus goes to the terminal's text area); the row's keys leave
// the focus where it is; a tap on the canvas keeps it too, since the canvas brings up no keyboard.
const BYTES = {
  Enter: "\r", Escape: "\x1b", Backspace: "\x7f",
  ArrowUp: "\x1b[A", ArrowDown: "\x1b[B", ArrowRight: "\x1b[C", ArrowLeft: "\x1b[D",
  Home: "\x1b[H", End: "\x1b[F", Insert: "\x1b[2~", Delete: "\x1b[3~", PageUp: "\x1b[5~", PageDown: "\x1b[6~",
  F1: "\x1bOP", F2: "\x1bOQ", F3: "\x1bOR", F4: "\x1bOS", F5: "\x1b[15~", F6: "\x1b[17~",
  F7: "\x1b[18~", F8: "\x1b[19~", F9: "\x1b[20~", F10: "\x1b[21~", F11: "\x1b[23~", F12: "\x1b[24~",
};

// The row: a character, or a key of BYTES; `text` names its label among the page's texts, where
// it is not the character itself, and `label` its spoken name.
const ROW = [
  { key: "j" }, { key: "n" }, { key: ".", label: "point" }, { key: "-", label: "minus" },
  { key: "Backspace", text: "backspace" }, { key: "Enter", text: "enter" },
];

// A key on the canvas as the terminal would send it, or undefined for a key it sends nothing for.
function canvasBytes(event) {
  if (BYTES[event.key] !== undefined) return BYTES[event.key];
  if (event.key.length !== 1) return undefined;
  return event.ctrlKey && /^[a-z]$/i.test(event.key)
    ? String.fromCharCode(event.key.toLowerCase().charCodeAt(0) - 96) : event.key;
}

// Puts the row's buttons into `row` and sends what they and the canvas's keys give to `send`
// (a string), until dispose().
// `screen` is the element the terminal opens in: the row is made before the terminal opens, so
// that the room it takes counts in the terminal's first size.
export function activate({ terminal, screen, row, canvas, texts, send }) {
  const listeners = [];
  function listen(element, type, handler) {
    element.addEventListener(type, handler);
    listeners.push(() => element.removeEventListener(type, handler));
  }

  for (const { key, text, label } of ROW) {
    const button = Object.assign(document.createElement("button"), { type: "button", textContent: text ? texts[text] : key });
    button.dataset.sends = BYTES[key] ?? key;
    if (label) button.setAttribute("aria-label", texts[label]);
    row.append(button);
  }

  let touched = false;  // the pointer now down is a finger or a pen, not a mouse
  listen(screen, "pointerup", (event) => { if (event.pointerType !== "mouse") terminal.focus(); });
  // A button pressed with the mouse or a finger keeps the focus where it was; from the keyboard
  // (Enter or Space on the focused button) it sends its key just the same.
  listen(row, "mousedown", (event) => event.preventDefault());
  listen(row, "click", (event) => {
    const button = event.target.closest("button[data-sends]");
    if (button) send(button.dataset.sends);
  });
  listen(canvas, "pointerdown", (event) => { touched = event.pointerType !== "mouse"; });
  // The focus follows the mouse's press that a tap also makes: stopped for a tap.
  listen(canvas, "mousedown", (event) => { if (touched) event.preventDefault(); });
  listen(canvas, "keydown", (event) => {
    const bytes = canvasBytes(event);
    if (bytes === undefined) return;
    event.preventDefault();
    send(bytes);
  });

  return {
    dispose() {
      for (const remove of listeners.splice(0)) remove();
      row.replaceChildren();
    },
  };
}
