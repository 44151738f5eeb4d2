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
    foldHide: "Verberg de dialoog",
    foldShow: "Toon de dialoog",
    waitingState: "Wacht op een toets.",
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
    tilesButton: "Mal op ware grootte afdrukken",
    count: (n) => n.toLocaleString("nl-NL"),
    // The template tiled over sheets of paper (web/template-print.js, web/template-tiles.js).
    tiles: {
      sheets: (count, paper, rows, columns, last) => `De mal beslaat ${count} ${count === "1" ? "blad" : "bladen"} ${paper}: ` +
        `${rows} ${rows === 1 ? "rij" : "rijen"} van ${columns} (A1 tot ${last}), die elkaar 10\u00a0mm overlappen.`,
      actualSize: "Druk af op 100\u00a0% (werkelijke grootte), niet passend op de pagina, en meet op elk blad de balk van 100\u00a0mm na.",
      lineUp: "Knip elk blad bij langs het kader en leg die rand op de stippellijn van het buurblad, de kruisjes op elkaar.",
      tooMany: (count, paper, most) => `De mal zou ${count} bladen ${paper} beslaan, meer dan ${most}: sla hem op als SVG ` +
        "en laat hem groot afdrukken, met een plotter of bij een drukkerij.",
      print: "Afdrukken",
      cancel: "Annuleren",
      close: "Sluiten",
      tile: (which, count, paper) => `blad ${which} van ${count} · ${paper} op 100\u00a0% · rij A, B ... van boven, kolom 1, 2 ... van links`,
    },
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
    paper: "Papier",
    // The cutting table under the results (results-table.js), in mm, also on the sheet.
    cutting: {
      head: "Zaagtabel (mm)", north: "Noord (B)", south: "Zuid (A)", arm: "Aandrijfarm (C)",
      diameter: "Doorsnee", radius: "Straal stokpasser", height: "Hoogte van het stuk (D)",
      width: "Breedte bij het platform (E, F)", angle: "Staat op het platform onder", hour: "Boog van een uur",
      hourFromSky: "De boog van een uur rekent deze pagina uit, niet het programma: 360° × 60 / 1436 van de straal " +
        "van de aandrijfarmsector (de hemel draait in 1436 minuten).",
      hourFromDrive: (perMinute) => `De boog van een uur rekent deze pagina uit, niet het programma: 60 × ${perMinute} mm, ` +
        "het tempo van de aandrijfarm per minuut.",
      noHour: "Geen boog van een uur: de aandrijfarmsector van dit ontwerp kan niet bestaan.",
    },
    // The printed workshop sheet (sheet.js).
    sheet: {
      design: (name) => `Ontwerp: ${name}`,
      inputHead: ["Invoer", "Waarde", "Eenheid"], resultHead: ["Uitkomst", "Waarde", "Eenheid", "Straal"],
      drawing: "Zijaanzicht, van noord (links) naar zuid (rechts)",
      scale: (n) => `Schaal 1:${n}`,
      notToScale: "Niet op schaal: het zijaanzicht past zelfs op 1:100 niet op het blad.",
      bar: "10 cm",
      key: {
        axis: "dun zwart: virtuele poolas",
        radii: "dun rood: stralen van de sectoren (links aandrijfarm, midden noord, rechts zuid)",
        parts: "dik rood: sectordelen onder het platform",
        platform: "bruin doorgetrokken: platform",
        box: "bruin gestreept: rockerbox",
        arm: "oker: aandrijfarm",
        gravity: "groen: hoogte tot het zwaartepunt",
        ground: "blauw gestreept: grens tussen platform en onderstel",
        inputs: "blauwgroen: invoer 1 tot 7",
        results: "paars: uitkomsten A tot F",
      },
    },
    form: "Het ontwerp",
    formHelp: "Vul de maten in: elke wijziging laat het programma zelf een nieuwe ronde rekenen, alsof u het " +
      "typte. Een komma of een punt is het decimaalteken.",
    byHand: "Zelf typen in de terminal",
    formRun: "Nieuwe ronde met de waarden van het formulier; de terminal toont wat er getypt is.",
    formWaits: "Nog niet gerekend: een veld is niet in orde.",
    name: "Naam",
    nameAbout: "De naam van dit ontwerp: hoogstens 40 letters, cijfers, spaties, - of _.",
    badName: "Hoogstens 40 tekens: letters, cijfers, spaties, - of _.",
    badNumber: "Dit is geen getal: typ cijfers met hoogstens één komma of punt, zoals 52,5.",
    badTpi: "Het aantal gangen per inch moet groter dan nul zijn.",
    badChoice: (allowed) => `Alleen ${allowed.join(" of ")}.`,
    keepGroup: "het ontwerp bewaren of openen",
    designNew: "Nieuw ontwerp",
    designSave: "Ontwerp bewaren",
    designOpen: "Ontwerp openen",
    cannotKeep: "Deze browser laat de pagina niets bewaren: het ontwerp komt bij een volgend bezoek niet terug. " +
      "Een bladwijzer van dit adres of \u201eOntwerp bewaren\u201d houdt het vast.",
    refused: { link: "Het ontwerp in het adres is niet geopend", stored: "Het bewaarde ontwerp is niet geopend",
      file: "Het bestand is niet geopend", save: "Het ontwerp is niet bewaard" },
    because: (what, why) => `${what}: ${why}`,
    unknownName: (name) => `\u201e${name}\u201d is geen naam van het formulier.`,
    twice: (name) => `${name} staat er twee keer in.`,
    wrongValue: (name, sentence) => `${name}: ${sentence}`,
    tooLarge: "het is groter dan 4 KB.",
    notDesign: "het is geen ontwerp van sectorplan (de eerste regel is niet \u201esectorplan-ontwerp 1\u201d).",
    noPair: "een regel is geen NAAM=waarde.",
    notYet: "een veld is niet in orde.",
    opened: "Het ontwerp is geopend.",
    offeredDesign: (name) => `Het ontwerp is aan de browser aangeboden als \u201e${name}\u201d.`,
    newDesign: "Het rekenvoorbeeld; het bewaarde ontwerp is gewist.",
    units: "Lengtes in",
    cm: "cm",
    inch: "inch",
    hemisphere: "Halfrond",
    north: "N (noord)",
    south: "Z (zuid)",
    drive: "met aandrijving",
    pitchIn: "Spoed in",
    mm: "mm",
    tpi: "gangen per inch",
    fields: {
      HOOGTE_RBOX: ["Hoogte van het zwaartepunt", "Van de bovenkant van het platform tot het zwaartepunt van de telescoop (1)."],
      DIKTE_PLATVORM: ["Dikte van het platform", "De dikte van de plaat van het platform (2)."],
      HOOGTE_PLATVORM: ["Hoogte van het platform", "Van de grond tot de onderkant van het platform (3)."],
      ALTITUDE: ["Geografische breedte", "Uw breedtegraad in decimale graden: 52°22′ is 52,37 (4)."],
      LENGTE_AANDRIJFARM: ["Lengte van de aandrijfarm", "Hoe ver de aandrijfarm voorbij het noordeinde van het platform steekt (5)."],
      BREEDTE_PLATVORM: ["Noord-zuidmaat van het platform", "De lengte van het platform van noord naar zuid (6)."],
      UITSTEEK: ["Uitsteek", "Hoe ver het platform aan beide einden buiten de sectoren steekt (7)."],
      SPOED: ["Spoed van het draadeind", "Hoeveel het draadeind per omwenteling opschuift."],
      MOTOR_MINUUT: ["Toeren van de motor", "Het aantal omwentelingen per minuut van de motor."],
      PRIM_AS: ["Primaire as", "De doorsnee in mm, of het aantal tandjes, van de poelie of het tandwiel op de motoras."],
    },
    unitOf: { degrees: "graden", rpm: "omw./min", primary: "mm of tandjes" },
    table: "Uitkomsten",
    tableOf: (name) => `Uitkomsten van ${name}`,
    tableHead: ["Uitkomst", "Waarde", "Eenheid", "Straal stokpasser"],
    converted: "inch (omgerekend)",
    convertedNote: "De inches zijn omgerekend uit de centimeters van het programma, op twee decimalen.",
    resultNames: {
      SECTOR_ZUID: "Doorsnee van de zuidelijke sector", SECTOR_NOORD: "Doorsnee van de noordelijke sector",
      SECTOR_AANDRIJFARM: "Doorsnee van de aandrijfarmsector", SECT_DEEL: "Lengte van de sectordelen onder het platform",
      KOORDE_NOORD: "Breedte van de noordelijke sector bij het platform", KOORDE_ZUID: "Breedte van de zuidelijke sector bij het platform",
      MOTOR_MINUUT: "Toeren van de motor", DRAADEIND_MINUUT: "Tempo van het draadeind, onvertraagd",
      AANDRIJFARM_MINUUT: "Tempo van de aandrijfarm", VERTRAGING: "Vertraging", SEC_AS: "Doorsnee secundaire as",
    },
    resultUnits: { MOTOR_MINUUT: "omw./min", DRAADEIND_MINUUT: "mm/min", AANDRIJFARM_MINUUT: "mm/min", VERTRAGING: "op 1", SEC_AS: "mm of tandjes" },
    cannotBuild: "Nul of minder: zo'n sector kan niet gebouwd worden.",
    stale: "Deze uitkomsten horen bij eerdere waarden: het formulier heeft nu andere.",
    southNote: "Ten zuiden van de evenaar: het programma rekent met de breedte als positief getal; lees in zijn " +
      "uitkomsten \u201enoord\u201d als \u201enaar de pool\u201d en \u201ezuid\u201d als \u201enaar de evenaar\u201d. " +
      "De noordelijke sector en de aandrijfarm komen aan de kant van de zuidpool.",
    failedAt: (code, where) => `De ronde stopte met fout ${code} in ${where}.`,
    failedCauses: "Mogelijke oorzaken:",
    lookAt: "Kijk naar:",
    causes: {
      "200 BEREKENSECTORS": ["Een breedte van 0 graden: de berekening deelt door nul.", ["ALTITUDE"]],
      "207 BEREKENSECTORS": ["De breedte van een sector kan niet berekend worden, omdat zijn deel onder het platform " +
        "langer is dan de sector breed is: een uitsteek te groot voor het platform, een negatieve hoogte, een breedte van 90 " +
        "graden; of een breedte van 0 met alle hoogtes 0.", ["UITSTEEK", "BREEDTE_PLATVORM", "HOOGTE_PLATVORM", "ALTITUDE"]],
      "205 BEREKENSECTORS": ["Een uitkomst te groot voor het programma: een breedte heel dicht bij 0, of maten heel groot.",
        ["ALTITUDE", "HOOGTE_RBOX", "DIKTE_PLATVORM", "HOOGTE_PLATVORM"]],
      "205 SECTORPLAN": ["Een getal groter dan ongeveer 1,7e38.", ["HOOGTE_RBOX", "DIKTE_PLATVORM", "HOOGTE_PLATVORM", "ALTITUDE",
        "LENGTE_AANDRIJFARM", "BREEDTE_PLATVORM", "UITSTEEK"]],
      "200 STAPPENMOTOR": ["De aandrijfarmsector is 0: de aandrijving deelt door nul.", ["LENGTE_AANDRIJFARM", "HOOGTE_PLATVORM", "ALTITUDE"]],
      "207 STAPPENMOTOR": ["De aandrijfarmsector is 0 en de spoed of de toeren van de motor ook.", ["SPOED", "MOTOR_MINUUT", "LENGTE_AANDRIJFARM"]],
      "205 STAPPENMOTOR": ["Een getal of een uitkomst van de aandrijving te groot voor het programma.", ["SPOED", "MOTOR_MINUUT", "PRIM_AS"]],
      "201 ZIJAANZICHT": ["Het zijaanzicht valt buiten het bereik van de tekening: een breedte heel dicht bij 0, of maten heel groot.",
        ["ALTITUDE", "BREEDTE_PLATVORM", "HOOGTE_RBOX"]],
      "207 ZIJAANZICHT": ["Een punt van het zijaanzicht ligt ver buiten de tekening: een breedte heel dicht bij 0, of maten heel groot.",
        ["ALTITUDE", "BREEDTE_PLATVORM", "HOOGTE_RBOX"]],
    },
    // The figure of the design under the form (web/figure.js).
    figure: {
      heading: "Zijaanzicht",
      caption: "Op schaal, noord links, zuid rechts: de kleuren en de maten",
      key: "Het ontwerp zoals het programma het tekent. Lichtcyaan zijn de " +
        "invoerwaarden 1 tot 7, lichtmagenta de uitkomsten A tot F; rood de drie sectoren, wit de virtuele poolas, " +
        "bruin het platform (doorgetrokken) en de rockerbox (gebroken), geel de aandrijfarm, groen de hoogte tot het " +
        "zwaartepunt, blauw de grens tussen platform en onderstel. Een veld van het formulier met de focus of een " +
        "rij van de uitkomsten onder de muis licht zijn maat op.",
      alt: (f) => `Zijaanzicht van het ontwerp op schaal: de zuidelijke sector ${f.SECTOR_ZUID} cm, de noordelijke ` +
        `${f.SECTOR_NOORD} cm en de aandrijfarmsector ${f.SECTOR_AANDRIJFARM} cm doorsnee, voor een breedte van ${f.ALTITUDE}°.`,
      failed: (code) => `Geen zijaanzicht: deze ronde stopt met fout ${code} voordat er een ontwerp te tekenen is.`,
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
    foldHide: "Hide the dialogue",
    foldShow: "Show the dialogue",
    waitingState: "Waiting for a key.",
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
    tilesButton: "Print full-size template",
    count: (n) => n.toLocaleString("en-GB"),
    tiles: {
      sheets: (count, paper, rows, columns, last) => `The template takes ${count} ${paper} ${count === "1" ? "page" : "pages"}: ` +
        `${rows} ${rows === 1 ? "row" : "rows"} of ${columns} (A1 to ${last}), overlapping by 10\u00a0mm.`,
      actualSize: "Print at 100\u00a0% (actual size), not fit to page, and measure the 100\u00a0mm bar on each page.",
      lineUp: "Trim each page along its frame and lay that edge on the neighbouring page's dashed line, crosses on crosses.",
      tooMany: (count, paper, most) => `The template would take ${count} ${paper} pages, more than ${most}: save it as SVG ` +
        "and have it printed large, on a plotter or at a print shop.",
      print: "Print",
      cancel: "Cancel",
      close: "Close",
      tile: (which, count, paper) => `page ${which} of ${count} · ${paper} at 100\u00a0% · row A, B ... from the top, column 1, 2 ... from the left`,
    },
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
    paper: "Paper",
    cutting: {
      head: "Cutting table (mm)", north: "North (B)", south: "South (A)", arm: "Drive arm (C)",
      diameter: "Diameter", radius: "Trammel radius", height: "Height of the piece (D)",
      width: "Width at the platform (E, F)", angle: "Stands on the platform at", hour: "Arc of an hour",
      hourFromSky: "The arc of an hour is worked out by this page, not by the program: 360° × 60 / 1436 of the " +
        "drive-arm sector's radius (the sky turns in 1436 minutes).",
      hourFromDrive: (perMinute) => `The arc of an hour is worked out by this page, not by the program: 60 × ${perMinute} mm, ` +
        "the drive arm's travel a minute.",
      noHour: "No arc of an hour: this design's drive-arm sector cannot exist.",
    },
    sheet: {
      design: (name) => `Design: ${name}`,
      inputHead: ["Input", "Value", "Unit"], resultHead: ["Result", "Value", "Unit", "Radius"],
      drawing: "Side view, from north (left) to south (right)",
      scale: (n) => `Scale 1:${n}`,
      notToScale: "Not to scale: the side view does not fit the sheet even at 1:100.",
      bar: "10 cm",
      key: {
        axis: "thin black: virtual polar axis",
        radii: "thin red: the sectors' radii (left drive arm, middle north, right south)",
        parts: "thick red: sector parts under the platform",
        platform: "solid brown: platform",
        box: "dashed brown: rocker box",
        arm: "ochre: drive arm",
        gravity: "green: height of the centre of gravity",
        ground: "dashed blue: boundary between platform and base",
        inputs: "teal: inputs 1 to 7",
        results: "purple: results A to F",
      },
    },
    form: "The design",
    formHelp: "Fill in the sizes: each change has the program compute a fresh run itself, as if you typed it. " +
      "A comma or a point is the decimal mark.",
    byHand: "Type in the terminal yourself",
    formRun: "A fresh run with the form's values; the terminal shows what was typed.",
    formWaits: "Not computed yet: a field is not right.",
    name: "Name",
    nameAbout: "This design's name: at most 40 letters, digits, blanks, - or _.",
    badName: "At most 40 characters: letters, digits, blanks, - or _.",
    badNumber: "This is no number: type digits with at most one comma or point, as in 52.5.",
    badTpi: "The threads per inch must be more than zero.",
    badChoice: (allowed) => `Only ${allowed.join(" or ")}.`,
    keepGroup: "keep or open the design",
    designNew: "New design",
    designSave: "Save design",
    designOpen: "Open design",
    cannotKeep: "This browser lets the page keep nothing: the design will not come back at the next visit. " +
      "A bookmark of this address or \u201cSave design\u201d keeps it.",
    refused: { link: "The design in the address was not opened", stored: "The kept design was not opened",
      file: "The file was not opened", save: "The design was not saved" },
    because: (what, why) => `${what}: ${why}`,
    unknownName: (name) => `\u201c${name}\u201d is no name of the form.`,
    twice: (name) => `${name} is in it twice.`,
    wrongValue: (name, sentence) => `${name}: ${sentence}`,
    tooLarge: "it is larger than 4 KB.",
    notDesign: "it is no sectorplan design (its first line is not \u201csectorplan-ontwerp 1\u201d).",
    noPair: "a line is no NAME=value.",
    notYet: "a field is not right.",
    opened: "The design is open.",
    offeredDesign: (name) => `The design was offered to the browser as \u201c${name}\u201d.`,
    newDesign: "The worked example; the kept design is cleared.",
    units: "Lengths in",
    cm: "cm",
    inch: "inch",
    hemisphere: "Hemisphere",
    north: "N (north)",
    south: "S (south)",
    drive: "with drive",
    pitchIn: "Pitch in",
    mm: "mm",
    tpi: "threads per inch",
    fields: {
      HOOGTE_RBOX: ["Height of the centre of gravity", "From the top of the platform up to the telescope's centre of gravity (1)."],
      DIKTE_PLATVORM: ["Thickness of the platform", "The thickness of the platform's board (2)."],
      HOOGTE_PLATVORM: ["Height of the platform", "From the ground up to the underside of the platform (3)."],
      ALTITUDE: ["Latitude", "Your latitude in decimal degrees: 52°22′ is 52.37 (4)."],
      LENGTE_AANDRIJFARM: ["Length of the drive arm", "How far the drive arm sticks out beyond the platform's north end (5)."],
      BREEDTE_PLATVORM: ["North-south size of the platform", "The platform's length from north to south (6)."],
      UITSTEEK: ["Overhang", "How far the platform reaches beyond the sectors at either end (7)."],
      SPOED: ["Pitch of the threaded rod", "How far the threaded rod advances in one turn."],
      MOTOR_MINUUT: ["Motor speed", "The motor's turns a minute."],
      PRIM_AS: ["Primary shaft", "The diameter in mm, or the number of teeth, of the pulley or gear on the motor's shaft."],
    },
    unitOf: { degrees: "degrees", rpm: "turns/min", primary: "mm or teeth" },
    table: "Results",
    tableOf: (name) => `Results of ${name}`,
    tableHead: ["Result", "Value", "Unit", "Trammel radius"],
    converted: "inch (converted)",
    convertedNote: "The inches are converted from the program's centimetres, to two decimals.",
    resultNames: {
      SECTOR_ZUID: "Diameter of the south sector", SECTOR_NOORD: "Diameter of the north sector",
      SECTOR_AANDRIJFARM: "Diameter of the drive-arm sector", SECT_DEEL: "Length of the sector parts under the platform",
      KOORDE_NOORD: "Width of the north sector at the platform", KOORDE_ZUID: "Width of the south sector at the platform",
      MOTOR_MINUUT: "Motor speed", DRAADEIND_MINUUT: "Threaded rod's rate, undriven",
      AANDRIJFARM_MINUUT: "Drive arm's rate", VERTRAGING: "Reduction", SEC_AS: "Secondary shaft's diameter",
    },
    resultUnits: { MOTOR_MINUUT: "turns/min", DRAADEIND_MINUUT: "mm/min", AANDRIJFARM_MINUUT: "mm/min", VERTRAGING: "to 1", SEC_AS: "mm or teeth" },
    cannotBuild: "Zero or less: such a sector cannot be built.",
    stale: "These results belong to earlier values: the form holds others now.",
    southNote: "South of the equator: the program takes the latitude as a positive number; in its results read " +
      "\u201cnoord\u201d (north) as \u201ctowards the pole\u201d and \u201czuid\u201d (south) as \u201ctowards the equator\u201d. " +
      "The north sector and the drive arm go on the side towards the south pole.",
    failedAt: (code, where) => `The run stopped with run-time error ${code} in ${where}.`,
    failedCauses: "What can cause it:",
    lookAt: "Look at:",
    causes: {
      "200 BEREKENSECTORS": ["A latitude of 0 degrees: the calculation divides by zero.", ["ALTITUDE"]],
      "207 BEREKENSECTORS": ["A sector's width cannot be computed because its part under the platform is longer than " +
        "the sector is wide: an overhang too large for the platform, a negative height, a latitude of 90; or a latitude of 0 " +
        "with every height 0.", ["UITSTEEK", "BREEDTE_PLATVORM", "HOOGTE_PLATVORM", "ALTITUDE"]],
      "205 BEREKENSECTORS": ["A result too large for the program: a latitude very close to 0, or very large sizes.",
        ["ALTITUDE", "HOOGTE_RBOX", "DIKTE_PLATVORM", "HOOGTE_PLATVORM"]],
      "205 SECTORPLAN": ["A number larger than about 1.7e38.", ["HOOGTE_RBOX", "DIKTE_PLATVORM", "HOOGTE_PLATVORM", "ALTITUDE",
        "LENGTE_AANDRIJFARM", "BREEDTE_PLATVORM", "UITSTEEK"]],
      "200 STAPPENMOTOR": ["The drive-arm sector is 0: the drive divides by zero.", ["LENGTE_AANDRIJFARM", "HOOGTE_PLATVORM", "ALTITUDE"]],
      "207 STAPPENMOTOR": ["The drive-arm sector is 0, and so is the pitch or the motor speed.", ["SPOED", "MOTOR_MINUUT", "LENGTE_AANDRIJFARM"]],
      "205 STAPPENMOTOR": ["A number or a result of the drive too large for the program.", ["SPOED", "MOTOR_MINUUT", "PRIM_AS"]],
      "201 ZIJAANZICHT": ["The side view falls outside the drawing's range: a latitude very close to 0, or very large sizes.",
        ["ALTITUDE", "BREEDTE_PLATVORM", "HOOGTE_RBOX"]],
      "207 ZIJAANZICHT": ["A point of the side view lies far outside the drawing: a latitude very close to 0, or very large sizes.",
        ["ALTITUDE", "BREEDTE_PLATVORM", "HOOGTE_RBOX"]],
    },
    figure: {
      heading: "Side view",
      caption: "To scale, north on the left, south on the right: the colours and the marks",
      key: "The design as the program draws it. Light cyan are " +
        "the inputs 1 to 7, light magenta the results A to F; red the three sectors, white the virtual polar axis, " +
        "brown the platform (solid) and the rocker box (dashed), yellow the drive arm, green the height to the " +
        "centre of gravity, blue the border between platform and base. A field of the form with the focus, or a " +
        "row of the results under the pointer, lights up its dimension.",
      alt: (f) => `Side view of the design to scale: the south sector ${f.SECTOR_ZUID} cm, the north sector ` +
        `${f.SECTOR_NOORD} cm and the drive-arm sector ${f.SECTOR_AANDRIJFARM} cm across, for a latitude of ${f.ALTITUDE}°.`,
      failed: (code) => `No side view: this run stops with run-time error ${code} before there is a design to draw.`,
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
