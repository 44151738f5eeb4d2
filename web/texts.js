// The page's own texts, in Dutch as the program speaks, or in English when the browser asks for
// English before Dutch. The program's texts on the terminal stay Dutch either way. The Dutch ones
// are also in index.html, so that the page reads the same before its scripts have run.
const sectorplanTexts = (function () {
  "use strict";

  const TEXTS = {
    nl: {
      heading: "sectorplan: een equatoriaal platform met twee sectoren",
      help: "Het programma vraagt de maten van het platform in centimeters en de geografische breedte " +
        "in graden. Typ getallen met een punt, zoals 52.5: een komma beëindigt het programma.",
      helpTouch: "Op een aanraakscherm: tik op de terminal voor het toetsenbord, of gebruik de toetsen eronder.",
      helpTurn: "Draai de telefoon een kwart slag voor grotere letters.",
      manual: "De handleiding",
      terminal: "de terminal van sectorplan",
      keys: "toetsen",
      point: "punt",
      minus: "min",
      backspace: "Backspace",
      enter: "Enter",
      restart: "Nieuwe ronde",
      canvas: "het zijaanzicht",
      sideviewNote: "Een toets hier of in de terminal beantwoordt de vraag op de tekening: n beëindigt " +
        "het programma, een andere toets begint een nieuwe ronde.",
      done: "Klaar.",
      interrupted: "Afgebroken met Ctrl-C.",
      noSideView: "Het zijaanzicht kon niet worden getoond (fout 1).",
      error: (code) => `Gestopt met fout ${code}; de terminal toont de melding.`,
      cannotRun: (reason) => `Het programma kan in deze browser niet draaien: ${reason}`,
    },
    en: {
      heading: "sectorplan: an equatorial platform with two sectors",
      help: "The program asks for the platform's sizes in centimetres and the latitude in degrees. " +
        "Type numbers with a point, as in 52.5: a comma ends the program. The program speaks Dutch.",
      helpTouch: "On a touch screen: tap the terminal for the keyboard, or use the keys below it.",
      helpTurn: "Turn the phone sideways for larger letters.",
      manual: "The manual (Dutch)",
      terminal: "sectorplan's terminal",
      keys: "keys",
      point: "point",
      minus: "minus",
      backspace: "Backspace",
      enter: "Enter",
      restart: "New run",
      canvas: "the side view",
      sideviewNote: "A key typed here or in the terminal answers the question on the drawing: n ends " +
        "the program, any other key starts a new pass.",
      done: "Done.",
      interrupted: "Stopped with Ctrl-C.",
      noSideView: "The side view could not be shown (error 1).",
      error: (code) => `Stopped with error ${code}; the terminal shows the message.`,
      cannotRun: (reason) => `The program cannot run in this browser: ${reason}`,
    },
  };

  // The first of the browser's languages that the page has; Dutch when none is.
  function language(preferred) {
    for (const tag of preferred || []) {
      const base = String(tag).toLowerCase().split("-")[0];
      if (TEXTS[base]) return base;
    }
    return "nl";
  }

  // Puts the texts in the page: data-text names an element's text, data-label its aria-label.
  function apply(root, preferred) {
    const lang = language(preferred);
    const texts = TEXTS[lang];
    root.documentElement.lang = lang;
    for (const element of root.querySelectorAll("[data-text]")) element.textContent = texts[element.dataset.text];
    for (const element of root.querySelectorAll("[data-label]")) element.setAttribute("aria-label", texts[element.dataset.label]);
    return texts;
  }

  return { apply, language };
})();
