// The dialogue's fold: a button folds the terminal with its keys away and shows it again. Only
// the view folds: the run goes on behind it, typed into by the form, and the run's state stays
// outside the fold (whether the program waits for a key, here; how the run ended, in main.js's
// status and restart button). A terminal that shows again is fitted to the room it has then,
// since the window may have changed while it was folded.
export function activate({ button, fold, state, texts, shown }) {
  function set(opened) {
    fold.hidden = !opened;
    button.setAttribute("aria-expanded", String(opened));
    button.textContent = opened ? texts.foldHide : texts.foldShow;
  }
  function open(opened) {
    set(opened);
    if (opened) shown();
  }
  const toggle = () => open(fold.hidden);
  button.addEventListener("click", toggle);
  set(true);

  return {
    // Shows the terminal, where a run typed by hand needs it.
    open() {
      if (fold.hidden) open(true);
    },
    // Whether the program waits for a key now; false once the run has ended.
    waiting(now) {
      state.textContent = now ? texts.waitingState : "";
    },
    dispose() {
      button.removeEventListener("click", toggle);
    },
  };
}
