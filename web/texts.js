// The page's own texts, one table a language: Dutch as the program speaks, English for a browser
// that asks for English before Dutch. The program's texts on the terminal stay Dutch either way.
// The build writes the Dutch ones into the page (web/make-page.mjs), so that it reads before its
// script has run; activate() puts the browser's language's into every element as the parser makes
// it, so that the page paints in that language from the first.

// The sheet's date formatter takes a browser tens of milliseconds to make the first time (its
// locale's data): one a language, made once, when a sheet is first printed.
const formatters = {};
function formatDate(locale, when) {
  if (!formatters[locale]) formatters[locale] = new Intl.DateTimeFormat(locale, { dateStyle: "long", timeStyle: "short" });
  return formatters[locale].format(when);
}

export const TEXTS = {
  nl: {
    title: "sectorplan: ontwerp een equatoriaal platform met twee sectoren",
    description: "sectorplan berekent een equatoriaal platform (Poncet) met twee sectoren voor een Dobson-telescoop: " +
      "de sectoren, de aandrijving, een rapport en een zijaanzicht op schaal.",
    heading: "sectorplan: een equatoriaal platform met twee sectoren",
    help: "Het programma vraagt de maten van het platform in centimeters en de geografische breedte " +
      "in graden. Typ getallen met een punt, zoals 52.5: een komma beëindigt het programma.",
    helpTouch: "Op een aanraakscherm: tik op de terminal voor het toetsenbord, of gebruik de toetsen eronder.",
    helpTurn: "Draai de telefoon een kwart slag voor grotere letters.",
    helpOffline: "Zonder netwerk werkt de pagina na één bezoek over https of localhost, en als bestand van schijf.",
    notKeptOffline: "Deze pagina komt over gewoon http van een ander adres dan localhost: de browser bewaart " +
      "haar niet voor gebruik zonder netwerk.",
    manual: "De handleiding",
    manualTitle: "Handleiding van sectorplan",
    manualSwitch: (lang) => lang === "en" ? "In het Engels" : "In het Nederlands",
    close: "Sluiten",
    terminal: "de terminal van sectorplan",
    keys: "toetsen",
    point: "punt",
    minus: "min",
    backspace: "Backspace",
    enter: "Enter",
    keyboardLost: "Klik in de terminal om verder te typen",
    restart: "Nieuwe ronde",
    canvas: "het zijaanzicht",
    sideviewNote: "Een toets hier of in de terminal beantwoordt de vraag op de tekening: n beëindigt " +
      "het programma, een andere toets begint een nieuwe ronde.",
    done: "Klaar.",
    interrupted: "Afgebroken met Ctrl-C.",
    noSideView: "Het zijaanzicht kon niet worden getoond (fout 1).",
    error: (code) => `Gestopt met fout ${code}; de terminal toont de melding.`,
    cannotRun: (reason) => `Het programma kan in deze browser niet draaien: ${reason}`,
    results: "Uitkomsten van deze ronde",
    copy: "Kopiëren",
    copied: "De regels staan op het klembord.",
    copyFailed: "Kopiëren lukte niet: selecteer de regels en kopieer ze zelf.",
    save: "Opslaan als bestand",
    print: "Werkblad afdrukken",
    png: "Tekening opslaan als PNG",
    offered: (name) => `Het rapportbestand is aan de browser aangeboden als „${name}”; de browser kan die naam nog aanpassen.`,
    offerAgain: "Opnieuw downloaden",
    sheetTitle: "sectorplan: werkblad voor een twee-sector Poncet-platform",
    date: (when) => "Gemaakt op " + formatDate("nl-NL", when),
    drawingLabel: "Zijaanzicht van dit ontwerp",
    cannotDraw: (code) => `Dit ontwerp kan niet getekend worden: de tekening stopt met fout ${code}.`,
    linesFile: "sectorplan-uitkomsten.txt",
    pngFile: "sectorplan-zijaanzicht.png",
    templateButton: "Mal als SVG",
    templateCannot: (why) => `Geen mal voor dit ontwerp: ${why}.`,
    // The template's own words (web/template-svg.js): sizes in mm, the program's names of the sectors.
    template: {
      title: (name) => `sectorplan: mal op ware grootte, ${name}`,
      trueSize: "Op ware grootte: maten in mm. Druk af op 100 % (werkelijke grootte) en meet de balk onderaan na.",
      fromProgram: "Alle maten zijn die van sectorplan; alleen de boog van een uur is hier uitgerekend (zie de aandrijfarmsector).",
      north: "Noordelijke sector (B): het stuk onder het platform",
      south: "Zuidelijke sector (A): het stuk onder het platform",
      arm: "Aandrijfarmsector (C): de boog van een uur",
      sizes: (radius, width, height) => `straal ${radius} mm, breedte ${width} mm, hoogte ${height} mm`,
      standing: (angle) => `staat onder ${angle}° op het platform`,
      centreOffPiece: (distance) => `middelpunt ${distance} mm boven de koorde, op de hartlijn (pijl)`,
      centreOnPiece: (distance) => `middelpunt op het stuk (kruis), ${distance} mm onder de koorde`,
      centreLine: "hartlijn",
      chordEdge: "koorde: tegen de onderkant van het platform",
      armSizes: (radius, band, width, height) =>
        `straal ${radius} mm (buitenrand), band ${band} mm breed; breedte ${width} mm, hoogte ${height} mm`,
      hourFromSky: (length, angle) =>
        `een uur volgen: ${length} mm langs de buitenrand, ${angle}° = 360° × 60 / 1436 (de hemel draait in 1436 minuten)`,
      hourFromDrive: (length, angle, perMinute) =>
        `een uur volgen: ${length} mm langs de buitenrand = 60 × ${perMinute} mm (de aandrijfarm per minuut), ${angle}°`,
      armCentre: (radius, inner) => `middelpunt ${radius} mm boven de buitenrand (${inner} mm boven de binnenrand), op de hartlijn`,
      minutes: (every) => `een streep om de ${every} minuten`,
      checkBar: (length) => `Controle: deze balk moet na het afdrukken precies ${length} mm lang zijn.`,
      notPositive: (what, value, unit) => `${what} is ${value} ${unit}, en een stuk van nul of minder bestaat niet`,
      hourTooLong: (length) => `de boog van een uur (${length} mm) is langer dan de hele cirkel van de aandrijfarmsector`,
      fields: {
        SECTOR_NOORD: "de doorsnee van de noordelijke sector",
        SECTOR_ZUID: "de doorsnee van de zuidelijke sector",
        SECTOR_AANDRIJFARM: "de doorsnee van de aandrijfarm sector",
        SECT_DEEL: "de lengte van de sectordelen onder het platform",
        KOORDE_NOORD: "de breedte van de noordelijke sector bij het platform",
        KOORDE_ZUID: "de breedte van de zuidelijke sector bij het platform",
        AANDRIJFARM_MINUUT: "de aandrijfarm per minuut",
      },
    },
  },
  en: {
    title: "sectorplan: design an equatorial platform with two sectors",
    description: "sectorplan works out an equatorial platform (Poncet) with two sectors for a Dobsonian telescope: " +
      "the sectors, the drive, a report and a side view to scale.",
    heading: "sectorplan: an equatorial platform with two sectors",
    help: "The program asks for the platform's sizes in centimetres and the latitude in degrees. " +
      "Type numbers with a point, as in 52.5: a comma ends the program. The program speaks Dutch.",
    helpTouch: "On a touch screen: tap the terminal for the keyboard, or use the keys below it.",
    helpTurn: "Turn the phone sideways for larger letters.",
    helpOffline: "Without a network the page works after one visit over https or localhost, and as a file from disk.",
    notKeptOffline: "This page comes over plain http from an address other than localhost: the browser will not " +
      "keep it for use without a network.",
    manual: "The manual",
    manualTitle: "The manual of sectorplan",
    manualSwitch: (lang) => lang === "en" ? "In English" : "In Dutch",
    close: "Close",
    terminal: "sectorplan's terminal",
    keys: "keys",
    point: "point",
    minus: "minus",
    backspace: "Backspace",
    enter: "Enter",
    keyboardLost: "Click in the terminal to go on typing",
    restart: "New run",
    canvas: "the side view",
    sideviewNote: "A key typed here or in the terminal answers the question on the drawing: n ends " +
      "the program, any other key starts a new pass.",
    done: "Done.",
    interrupted: "Stopped with Ctrl-C.",
    noSideView: "The side view could not be shown (error 1).",
    error: (code) => `Stopped with error ${code}; the terminal shows the message.`,
    cannotRun: (reason) => `The program cannot run in this browser: ${reason}`,
    results: "Results of this pass",
    copy: "Copy",
    copied: "The lines are on the clipboard.",
    copyFailed: "Copying failed: select the lines and copy them yourself.",
    save: "Save as a file",
    print: "Print the workshop sheet",
    png: "Save the drawing as PNG",
    offered: (name) => `The report file was offered to the browser as “${name}”; the browser may still adjust that name.`,
    offerAgain: "Download it again",
    sheetTitle: "sectorplan: workshop sheet for a two-sector Poncet platform",
    date: (when) => "Made on " + formatDate("en-GB", when),
    drawingLabel: "Side view of this design",
    cannotDraw: (code) => `This design cannot be drawn: its drawing stops with run-time error ${code}.`,
    linesFile: "sectorplan-results.txt",
    pngFile: "sectorplan-side-view.png",
    templateButton: "Template as SVG",
    templateCannot: (why) => `No template for this design: ${why}.`,
    template: {
      title: (name) => `sectorplan: full-size template, ${name}`,
      trueSize: "At full size: sizes in mm. Print at 100 % (actual size) and measure the bar at the bottom.",
      fromProgram: "Every size is sectorplan's; only the arc of an hour is worked out here (see the drive-arm sector).",
      north: "North sector (B): the piece under the platform",
      south: "South sector (A): the piece under the platform",
      arm: "Drive-arm sector (C): the arc of an hour",
      sizes: (radius, width, height) => `radius ${radius} mm, width ${width} mm, height ${height} mm`,
      standing: (angle) => `stands at ${angle}° to the platform`,
      centreOffPiece: (distance) => `centre ${distance} mm beyond the chord, on the centre line (arrow)`,
      centreOnPiece: (distance) => `centre on the piece (cross), ${distance} mm below the chord`,
      centreLine: "centre line",
      chordEdge: "chord: against the platform's underside",
      armSizes: (radius, band, width, height) =>
        `radius ${radius} mm (outer edge), band ${band} mm wide; width ${width} mm, height ${height} mm`,
      hourFromSky: (length, angle) =>
        `an hour of tracking: ${length} mm along the outer edge, ${angle}° = 360° × 60 / 1436 (the sky turns in 1436 minutes)`,
      hourFromDrive: (length, angle, perMinute) =>
        `an hour of tracking: ${length} mm along the outer edge = 60 × ${perMinute} mm (the drive arm a minute), ${angle}°`,
      armCentre: (radius, inner) => `centre ${radius} mm beyond the outer edge (${inner} mm beyond the inner edge), on the centre line`,
      minutes: (every) => `a mark every ${every} minutes`,
      checkBar: (length) => `Check: once printed, this bar must be exactly ${length} mm long.`,
      notPositive: (what, value, unit) => `${what} is ${value} ${unit}, and a piece of zero or less cannot exist`,
      hourTooLong: (length) => `the arc of an hour (${length} mm) is longer than the drive-arm sector's whole circle`,
      fields: {
        SECTOR_NOORD: "the north sector's diameter",
        SECTOR_ZUID: "the south sector's diameter",
        SECTOR_AANDRIJFARM: "the drive-arm sector's diameter",
        SECT_DEEL: "the length of the sector parts under the platform",
        KOORDE_NOORD: "the north sector's width at the platform",
        KOORDE_ZUID: "the south sector's width at the platform",
        AANDRIJFARM_MINUUT: "the drive arm's travel a minute",
      },
    },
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

// data-text names an element's text, data-label its aria-label, data-content a meta element's
// content. Only what differs is set, so that the page's own changes end the observer's work.
const NAMED = "[data-text], [data-label], [data-content]";
function fill(element, texts) {
  const { text, label, content } = element.dataset;
  if (text && element.textContent !== texts[text]) element.textContent = texts[text];
  if (label && element.getAttribute("aria-label") !== texts[label]) element.setAttribute("aria-label", texts[label]);
  if (content && element.getAttribute("content") !== texts[content]) element.setAttribute("content", texts[content]);
}

// Puts the texts of the first of `languages` the page has into `document`: what it holds now and
// what the parser adds until dispose(), also where the parser adds an element's text after the
// element. A mutation observer's records come in a microtask, ahead of the browser's next paint.
// Returns that language's texts for the page's other parts.
export function activate({ document, languages }) {
  const lang = language(languages);
  const texts = TEXTS[lang];
  document.documentElement.lang = lang;
  const fillAll = () => { for (const element of document.querySelectorAll(NAMED)) fill(element, texts); };
  fillAll();
  const observer = new MutationObserver((records) => {
    for (const { target, addedNodes } of records) {
      const named = (target.nodeType === 1 ? target : target.parentElement)?.closest(NAMED);
      if (named) fill(named, texts);
      for (const node of addedNodes) {
        if (node.nodeType !== 1) continue;
        if (node.matches(NAMED)) fill(node, texts);
        for (const element of node.querySelectorAll(NAMED)) fill(element, texts);
      }
    }
  });
  observer.observe(document, { childList: true, subtree: true, characterData: true });
  return {
    texts,
    dispose() {
      fillAll();
      observer.disconnect();
    },
  };
}
