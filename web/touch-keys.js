// Typing on a touch screen: a tap on the terminal brings up the on-screen keyboard (the focus goes
// to the terminal's text area); the row of keys under it sends its keys into the same queue as
// typing, without taking the focus from the terminal; and a tap on the canvas leaves the focus
// where it is, since the canvas brings up no keyboard.
function sectorplanTouchKeys(parts) {
  "use strict";
  const { terminal, keys, canvas, send } = parts;
  const listeners = [];
  function listen(element, type, handler, options) {
    element.addEventListener(type, handler, options);
    listeners.push(() => element.removeEventListener(type, handler, options));
  }

  let touched = false;  // the pointer now down is a finger or a pen, not a mouse
  const notMouse = (event) => { touched = event.pointerType !== "mouse"; };

  return {
    activate() {
      listen(terminal.element, "pointerup", (event) => { if (event.pointerType !== "mouse") terminal.focus(); });
      // A button pressed with the mouse or a finger keeps the focus where it was; from the
      // keyboard (Enter or Space on the focused button) it sends its key just the same.
      listen(keys, "mousedown", (event) => event.preventDefault());
      listen(keys, "click", (event) => {
        const button = event.target.closest("button[data-sends]");
        if (button) send(button.dataset.sends);
      });
      listen(canvas, "pointerdown", notMouse);
      // The focus follows the mouse's press that a tap also makes: stopped for a tap.
      listen(canvas, "mousedown", (event) => { if (touched) event.preventDefault(); });
    },
    dispose() {
      for (const remove of listeners.splice(0)) remove();
    },
  };
}
