// The page's side of sectorplan in a browser: the terminal (xterm.js) and the canvas the program
// draws on, the queue of typed bytes it reads, the report file as a download, and how a run
// ended, with the page's other modules (texts.js, palette-image.js, layout.js, touch-keys.js,
// offline.js, panel.js) handed what they need. Each run is a fresh instance of the program
// (createSectorplan), so nothing of one run reaches the next. The page reads no URL parameter, cookie or storage: like the program, it
// reads no settings.
(function () {
  "use strict";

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
  const CANVAS_WIDTH = 640, CANVAS_HEIGHT = 480;

  const texts = sectorplanTexts.apply(document, navigator.languages || [navigator.language]);

  const terminal = new Terminal({
    cols: 80, rows: 25, theme: THEME, fontFamily: FONT, fontSize: 15, cursorBlink: false,
    scrollback: 100,
  });
  terminal.open(document.getElementById("terminal"));

  const canvas = document.getElementById("canvas");
  const sideview = document.getElementById("sideview");
  const note = document.getElementById("sideview-note");
  const status = document.getElementById("status");
  const restart = document.getElementById("restart");
  const work = document.getElementById("work");

  const state = { terminal: terminal, canvas: canvas, exitStatus: null, waitingForKey: false };

  // The pass's report lines and the printed sheet (web/panel.js).
  const panel = SectorplanPanel.activate({ section: document.getElementById("results"), canvas: canvas });
  window.sectorplan = state;

  // What ends a run throws an ExitStatus out of the program's last wait: that is its end, not a
  // fault of the page.
  function isExit(reason) {
    return Boolean(reason) && reason.name === "ExitStatus";
  }
  window.addEventListener("unhandledrejection", function (event) { if (isExit(event.reason)) event.preventDefault(); });
  window.addEventListener("error", function (event) { if (isExit(event.error)) event.preventDefault(); });

  let run = null;  // the run in progress: its queue of bytes and its waiter

  // Typed or pasted text as the bytes a UTF-8 terminal sends.
  const encoder = new TextEncoder();
  function toBytes(text) {
    return encoder.encode(text);
  }

  function queue(bytes) {
    if (!run || run.ended) return;
    for (const b of bytes) run.bytes.push(b);
    wake();
  }

  function wake() {
    const waiter = run.waiter;
    if (!waiter || run.bytes.length === 0) return;
    run.waiter = null;
    clearTimeout(waiter.timer);
    state.waitingForKey = false;
    waiter.resolve(true);
  }

  terminal.onData(function (data) { queue(toBytes(data)); });
  // Tab moves the focus on from the terminal and the canvas, as on the rest of the page, so that
  // the keyboard reaches every control: no answer needs it, any other key does what it would.
  const TAB = "Tab";
  terminal.attachCustomKeyEventHandler(function (event) { return event.key !== TAB; });

  // A key on the canvas as the terminal would send it.
  const CANVAS_KEYS = {
    Enter: "\r", Escape: "\x1b", Backspace: "\x7f",
    ArrowUp: "\x1b[A", ArrowDown: "\x1b[B", ArrowRight: "\x1b[C", ArrowLeft: "\x1b[D",
    Home: "\x1b[H", End: "\x1b[F", Insert: "\x1b[2~", Delete: "\x1b[3~", PageUp: "\x1b[5~", PageDown: "\x1b[6~",
    F1: "\x1bOP", F2: "\x1bOQ", F3: "\x1bOR", F4: "\x1bOS", F5: "\x1b[15~", F6: "\x1b[17~",
    F7: "\x1b[18~", F8: "\x1b[19~", F9: "\x1b[20~", F10: "\x1b[21~", F11: "\x1b[23~", F12: "\x1b[24~",
  };
  canvas.addEventListener("keydown", function (event) {
    let text = CANVAS_KEYS[event.key];
    if (text === undefined && event.key.length === 1) {
      text = event.ctrlKey && /^[a-z]$/i.test(event.key)
        ? String.fromCharCode(event.key.toLowerCase().charCodeAt(0) - 96) : event.key;
    }
    if (text === undefined) return;
    event.preventDefault();
    queue(toBytes(text));
  });

  const layout = sectorplanLayout({
    terminal, view: window, header: document.querySelector("header"), work,
    keys: document.getElementById("keys"), sideview, canvas,
  });
  layout.activate();
  sectorplanTouchKeys({
    terminal, keys: document.getElementById("keys"), canvas, send: (text) => queue(toBytes(text)),
  }).activate();
  if (typeof sectorplanOffline === "function") sectorplanOffline({ view: window }).activate();

  // What the program calls (see console/text/browser_back_end.cpp, console/window/page_canvas.cpp
  // and console/run/text_file_download.cpp), for one run.
  function pageFor(thisRun) {
    const context = canvas.getContext("2d");
    const image = context.createImageData(CANVAS_WIDTH, CANVAS_HEIGHT);
    let palette = new Uint8Array(48);
    let pixels = null, framePending = false;

    function paint() {
      framePending = false;
      if (!pixels) return;
      sectorplanPaintIndices(image, pixels, palette);
      context.putImageData(image, 0, 0);
    }

    return {
      takeBytes: function (into) {
        const count = Math.min(into.length, thisRun.bytes.length);
        into.set(thisRun.bytes.splice(0, count));
        return count;
      },
      awaitBytes: function (timeoutMs) {
        return new Promise(function (resolve) {
          const waiter = { resolve: resolve, timer: 0 };
          if (timeoutMs >= 0) {
            waiter.timer = setTimeout(function () {
              if (thisRun.waiter !== waiter) return;
              thisRun.waiter = null;
              state.waitingForKey = false;
              resolve(false);
            }, timeoutMs);
          }
          thisRun.waiter = waiter;
          // Waiting for a key counts once the terminal shows all that came before it.
          terminal.write("", function () { if (thisRun.waiter === waiter) state.waitingForKey = true; });
        });
      },
      terminalWrite: function (bytes) { terminal.write(bytes); },
      openCanvas: function (colours) {
        palette = colours;
        sideview.hidden = false;
        note.hidden = true;
        layout.fit();
        layout.bringIntoView();
        panel.drawingShown();
      },
      paintCanvas: function (view, now) {
        pixels = view;
        if (now) paint();
        else if (!framePending) {
          framePending = true;
          requestAnimationFrame(paint);
        }
      },
      canvasWaits: function (waiting) {
        note.hidden = !waiting;
        if (waiting) layout.bringIntoView();
      },
      closeCanvas: function () {
        pixels = null;
        sideview.hidden = true;
        note.hidden = true;
        layout.fit();
        terminal.focus();
      },
      offerDownload: function (name, bytes) {
        SectorplanPanel.save(name, new Blob([bytes], { type: "application/octet-stream" }));
        panel.downloadOffered(name, bytes);
      },
      passReport: panel.passReport,
      passDrawing: panel.passDrawing,
      paintNow: paint,
    };
  }

  // How the run ended, in words, outside the terminal, which keeps what the program left on it.
  function describe(code) {
    if (code === 0) return texts.done;
    if (code === 255) return texts.interrupted;
    if (code === 1) return texts.noSideView;
    return texts.error(code);
  }

  function ended(thisRun, code) {
    if (thisRun.ended) return;
    thisRun.ended = true;
    if (thisRun.waiter) clearTimeout(thisRun.waiter.timer);
    thisRun.waiter = null;
    terminal.write("", function () {
      if (run !== thisRun) return;
      note.hidden = true;
      if (thisRun.page) thisRun.page.paintNow();
      state.waitingForKey = false;
      state.exitStatus = code;
      status.textContent = describe(code);
      status.hidden = false;
      restart.hidden = false;
      // The keyboard goes on from the dead terminal to the new run: Enter or Space starts it.
      restart.focus();
    });
  }

  function start() {
    const thisRun = { bytes: [], waiter: null, ended: false, page: null };
    run = thisRun;
    state.exitStatus = null;
    state.waitingForKey = false;
    status.hidden = true;
    restart.hidden = true;
    sideview.hidden = true;
    layout.fit();
    panel.newRun();
    terminal.reset();
    terminal.focus();
    thisRun.page = pageFor(thisRun);
    createSectorplan({
      sectorplanPage: thisRun.page,
      onExit: function (code) { ended(thisRun, code); },
      print: function () {},
      printErr: function (text) { console.error(text); },
    }).catch(function (reason) {
      if (isExit(reason)) ended(thisRun, reason.status);
      else {
        console.error(reason);
        status.textContent = texts.cannotRun(reason);
        status.hidden = false;
      }
    });
  }

  restart.addEventListener("click", start);
  start();
})();
