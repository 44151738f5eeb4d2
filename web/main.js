// sectorplan in a browser: the terminal (xterm.js) and the canvas the program draws on, how a run
// ended, and the page's parts, each activated with what it needs and disposed when its time is
// over. The texts go into the page as it is parsed (this script is in its head); the rest starts
// once the page is there with xterm.js and the program. Each run is a fresh instance of the
// program (createSectorplan) with parts of its own, the hand-off (sectorplan-page.js), the
// results panel and the keyboard's notice, disposed when the next run starts. The form beside the
// terminal (form.js) starts a run of its own on each change, typing its answers into the program
// as a user would, the results table (results-table.js) shows each pass's figures and the figure
// (figure.js) its side view with the marks; all three stay across runs. The form's design is kept
// in the address's fragment and in the browser's storage (design-link.js) and in a file the user
// saves (design-file.js), each read back through the form's check; the page keeps nothing else
// and reads no settings, cookie or query. Its one global is window.sectorplan, the state that
// scripts and tests read.
import { activate as activateTexts } from "./texts.js";
import { activate as activatePicture } from "./palette-image.js";
import { activate as activateLayout, openingFont } from "./layout.js";
import { activate as activateKeys } from "./keys.js";
import { activate as activateOffline } from "./offline.js";
import { activate as activatePanel } from "./panel.js";
import { activate as activateKeyboardNotice } from "./keyboard-notice.js";
import { activate as activateProgram } from "./sectorplan-page.js";
import { activate as activateManual } from "./manual.js";
import { activate as activateForm } from "./form.js";
import { activate as activateTable } from "./results-table.js";
import { activate as activateFigure } from "./figure.js";
import { activate as activateLink } from "./design-link.js";
import { activate as activateFile } from "./design-file.js";
import { activate as activateFold } from "./fold.js";
import { activate as activateExplanations } from "./explanations.js";
import { activate as activateCode } from "./program-code.js";

// The terminal back end's colours in the order of the ANSI colours (SGR 30-37, then 90-97):
// the graphics palette's, so that text and drawing agree. Brown is ANSI's yellow.
const THEME = {
  foreground: "#aaaaaa", background: "#000000", cursor: "#aaaaaa", cursorAccent: "#000000",
  black: "#000000", red: "#aa0000", green: "#00aa00", yellow: "#aa5500",
  blue: "#0000aa", magenta: "#aa00aa", cyan: "#00aaaa", white: "#aaaaaa",
  brightBlack: "#555555", brightRed: "#ff5555", brightGreen: "#55ff55", brightYellow: "#ffff55",
  brightBlue: "#5555ff", brightMagenta: "#ff55ff", brightCyan: "#55ffff", brightWhite: "#ffffff",
};
const FONT = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, "Courier New", monospace';
// Tab moves the focus on from the terminal and the canvas, as on the rest of the page, so that
// the keyboard reaches every control: no answer needs it, any other key does what it would.
const TAB = "Tab";
// The codes a run from the form can end with whose causes the results table explains.
const EXPLAINED = [200, 201, 205, 207];
// The run-time error's report on the terminal, with the procedure it names.
const REPORT = /Runtime error (\d{3}) at (\w+)\./;

const pageTexts = activateTexts({ document, languages: navigator.languages || [navigator.language] });
const texts = pageTexts.texts;

// What ends a run throws an ExitStatus out of the program's last wait: that is its end, not a
// fault of the page.
const isExit = (reason) => Boolean(reason) && reason.name === "ExitStatus";
window.addEventListener("unhandledrejection", function (event) { if (isExit(event.reason)) event.preventDefault(); });
window.addEventListener("error", function (event) { if (isExit(event.error)) event.preventDefault(); });

function startPage() {
  pageTexts.dispose();
  // First, so that the program compiles while the page builds its form and terminal.
  const programCode = activateCode({ document });
  const byId = (id) => document.getElementById(id);
  const canvas = byId("canvas"), sideview = byId("sideview"), note = byId("sideview-note");
  const status = byId("status"), restart = byId("restart"), keys = byId("keys");

  const table = activateTable({
    section: byId("results-table-section"), texts, fieldLabel: (name) => texts.fields[name][0],
  });
  const figure = activateFigure({
    section: byId("figure-section"), form: byId("design"), table: byId("results-table-section"), texts,
  });
  const stale = () => {
    table.stale(true);
    figure.stale(true);
  };
  const form = activateForm({
    section: byId("design"), texts,
    changed: start,
    waiting: stale,
    invalid: stale,
    byHand: () => start(null),
  });
  // The kept design is in the form before the first run.
  const said = byId("design-said");
  const link = activateLink({ view: window, form, texts, button: byId("design-new"), said });
  const file = activateFile({
    document, form, texts, save: byId("design-save"), open: byId("design-open"), input: byId("design-file"), said,
  });
  const explanations = activateExplanations({ form: byId("design-form") });

  const terminal = new Terminal({
    cols: 80, rows: 25, theme: THEME, fontFamily: FONT, fontSize: 15, cursorBlink: false, scrollback: 100,
  });
  terminal.attachCustomKeyEventHandler(function (event) { return event.key !== TAB; });

  // runs counts the runs started, by hand or by the form.
  const state = { terminal: terminal, canvas: canvas, exitStatus: null, waitingForKey: false, runs: 0 };
  window.sectorplan = state;

  let run = null;  // the run in progress: its hand-off, panel and notice
  // Typed or pasted text as the bytes a UTF-8 terminal sends.
  const encoder = new TextEncoder();
  const send = (text) => { if (run) run.program.queue(encoder.encode(text)); };
  terminal.onData(send);

  const picture = activatePicture({ canvas });
  const screen = byId("terminal");
  const keyRow = activateKeys({ terminal, screen, row: keys, canvas, texts, send });
  // The terminal opens at the font size the window's room gives it, taken with the form and the
  // keys in the page (the form's height may bring the page's scroll bar).
  const header = document.querySelector("header");
  const work = byId("work"), bar = byId("run-bar");
  const opening = openingFont({ view: window, header, work, bar, keys, fontFamily: FONT, cols: 80, rows: 25 });
  if (opening) terminal.options.fontSize = opening.fontSize;
  terminal.open(screen);
  const layout = activateLayout({ terminal, view: window, header, work, bar, keys, sideview, canvas, picture, opening });
  // Shown again, the terminal is fitted to the room it has now and drawn afresh.
  const fold = activateFold({
    button: byId("fold"), fold: byId("dialogue"), state: byId("run-state"), texts,
    shown() {
      layout.fit();
      terminal.refresh(0, terminal.rows - 1);
    },
  });
  const offline = activateOffline({ view: window, notice: byId("help-not-offline") });
  const manual = activateManual({
    document, button: byId("manual"), dialog: byId("manual-dialog"), lang: document.documentElement.lang, texts,
  });

  // How the run ended, in words, outside the terminal, which keeps what the program left on it.
  function describe(code) {
    if (code === 0) return texts.done;
    if (code === 255) return texts.interrupted;
    if (code === 1) return texts.noSideView;
    return texts.error(code);
  }

  // The procedure the terminal's run-time error report names, or null.
  function reportedAt(code) {
    const buffer = terminal.buffer.active;
    for (let y = buffer.length - 1; y >= 0; --y) {
      const match = REPORT.exec(buffer.getLine(y)?.translateToString(true) || "");
      if (match && Number(match[1]) === code) return match[2];
    }
    return null;
  }

  // The end is shown at once and told (state.exitStatus) after the run's late work, which the
  // causes of an error follow.
  function ended(thisRun, code) {
    thisRun.program.end(function () {
      fold.waiting(false);
      status.textContent = describe(code);
      status.hidden = false;
      restart.hidden = false;
      thisRun.program.later(function () {
        state.exitStatus = code;
        if (EXPLAINED.includes(code)) {
          const where = reportedAt(code);
          if (where) table.failed(code, where, !thisRun.shown);
          if (!thisRun.shown) figure.failed(code);
        }
      });
      // The keyboard goes on from the dead terminal to the new run: Enter or Space starts it;
      // a run of the form's leaves it in the form.
      // It moves at the next frame, where the page is laid out anyway: a focus here would lay out
      // the page at once, for the button just shown.
      if (!thisRun.design) {
        requestAnimationFrame(() => { if (run === thisRun && !restart.hidden) restart.focus(); });
      }
    });
  }

  function endRun() {
    if (!run) return;
    for (const part of [run.program, run.notice, run.panel]) part.dispose();
    run = null;
  }

  // A fresh run: typed by hand, or the form's `design` typed into it, which leaves the focus and
  // the page's scroll where they are (and the last side view shown until the new one comes). The
  // page's `opening` run finds the page laid out and the terminal fresh; its design is typed once
  // the program's first question shows, so that the page shows its first question as soon as it
  // can, and then the design's results.
  function start(design, { opening = false } = {}) {
    endRun();
    state.runs += 1;
    state.exitStatus = null;
    state.waitingForKey = false;
    status.hidden = true;
    restart.hidden = true;
    fold.waiting(false);
    if (!design) {
      sideview.hidden = true;
      fold.open();
    }
    if (!opening) {
      layout.fit();
      terminal.reset();
    }
    if (!design) terminal.focus();
    const panel = activatePanel({ section: byId("results"), canvas, terminal, texts });
    const notice = activateKeyboardNotice({ terminal, canvas, sideview, notice: byId("keyboard-notice"), view: window });
    const waiting = (now) => {
      state.waitingForKey = now;
      notice.waiting(now);
      fold.waiting(now);
    };
    const keepScroll = { fit: layout.fit, bringIntoView() {} };
    const designed = function (pass) {
      thisRun.shown = true;
      table.show(pass, design);
      figure.show(pass);
    };
    const program = activateProgram({ terminal, picture, sideview, note, layout: design ? keepScroll : layout, panel, designed, waiting });
    const thisRun = { program, notice, panel, design, shown: false };
    if (design && design.name) panel.designName(design.name);
    run = thisRun;
    if (design && opening) program.typeAtFirstQuestion(encoder.encode(design.typed));
    else if (design) program.queue(encoder.encode(design.typed));
    function cannotRun(reason) {
      console.error(reason);
      if (run !== thisRun) return;
      status.textContent = texts.cannotRun(reason);
      status.hidden = false;
    }
    createSectorplan({
      ...programCode.options(cannotRun),
      sectorplanPage: program.hooks,
      onExit: function (code) { ended(thisRun, code); },
      print: function () {},
      printErr: function (text) { console.error(text); },
    }).catch(function (reason) {
      if (isExit(reason)) ended(thisRun, reason.status);
      else cannotRun(reason);
    });
  }

  restart.addEventListener("click", () => start(null));
  // A page left for good takes its parts with it; one kept for the back button keeps them.
  window.addEventListener("pagehide", function (event) {
    if (event.persisted) return;
    endRun();
    for (const part of [programCode, file, link, manual, explanations, form, table, figure, fold, offline, layout, keyRow, picture, terminal]) part.dispose();
  });
  // A first visit opens with the worked example computed, a later one with the kept design.
  start(form.design(), { opening: true });
}

if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", startPage);
else startPage();
