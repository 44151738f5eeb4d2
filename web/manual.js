// The manual pages inside the page: the build puts both into it as JSON strings of their HTML
// (manual-nl, manual-en, made by web/manual-text.mjs), each parsed into an inert <template> the
// first time it is asked for. `button` shows one in a modal dialog, the page's language's first
// and the other one press away, so that reading it neither leaves the page nor ends the run. The
// dialog closes with its button, Escape or a click beside it, and gives the keyboard back to
// where it was before the press: to the terminal, whose program has gone on waiting and takes
// the next key. A link in the manual is a place in it, scrolled to in the dialog: the address and
// the page's own scroll stay as they are.
const LANGUAGES = ["nl", "en"];

export function activate({ document, button, dialog, lang, texts }) {
  const byId = (id) => document.getElementById(id);
  const text = byId("manual-text"), other = byId("manual-switch"), close = byId("manual-close");
  let shown = null;       // the language whose page the dialog holds
  let pressedFrom = null; // what had the focus as the pointer went down on the button
  let returnTo = null;    // what gets the focus back when the dialog closes
  const pages = {};       // each language's page, parsed

  function page(language) {
    if (!pages[language]) {
      pages[language] = document.createElement("template");
      pages[language].innerHTML = JSON.parse(byId(`manual-${language}`).textContent);
    }
    return pages[language].content;
  }

  function show(language) {
    text.replaceChildren(page(language).cloneNode(true));
    text.lang = language;
    text.scrollTop = 0;
    shown = language;
    const next = LANGUAGES.find((candidate) => candidate !== language);
    other.textContent = texts.manualSwitch(next);
    other.dataset.lang = next;
  }

  function open(event) {
    // A press with the pointer has moved the focus to the button already; from the keyboard the
    // button had it.
    returnTo = event.detail > 0 && pressedFrom ? pressedFrom : document.activeElement;
    pressedFrom = null;
    if (!shown) show(LANGUAGES.includes(lang) ? lang : LANGUAGES[0]);
    dialog.showModal();
    text.focus();
  }

  // At once, in the same task as the key or click that closes it, so that a key typed next
  // finds the focus back where it went.
  function shut() {
    if (!dialog.open) return;
    dialog.close();
    const back = returnTo && returnTo.isConnected && returnTo !== document.body ? returnTo : button;
    returnTo = null;
    back.focus();
  }

  function follow(event) {
    const link = event.target.closest('a[href^="#"]');
    if (!link) return;
    event.preventDefault();
    const target = byId(link.getAttribute("href").slice(1));
    if (!target || !text.contains(target)) return;
    const place = target.closest("h1, h2, h3, h4") || target;
    text.scrollTop += place.getBoundingClientRect().top - text.getBoundingClientRect().top;
    place.tabIndex = -1;
    place.focus({ preventScroll: true });
  }

  const listeners = [
    [button, "pointerdown", () => { pressedFrom = document.activeElement; }],
    [button, "click", open],
    [other, "click", () => show(other.dataset.lang)],
    [close, "click", shut],
    // Escape: closed here rather than by the browser, which would give the focus to the button.
    [dialog, "cancel", (event) => { event.preventDefault(); shut(); }],
    // A click on the backdrop is one on the dialog itself; its contents fill it.
    [dialog, "click", (event) => { if (event.target === dialog) shut(); }],
    [text, "click", follow],
  ];
  for (const [target, type, handler] of listeners) target.addEventListener(type, handler);

  return {
    dispose() {
      for (const [target, type, handler] of listeners) target.removeEventListener(type, handler);
      if (dialog.open) dialog.close();
      text.replaceChildren();
    },
  };
}
