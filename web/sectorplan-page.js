// The page's side of the hand-off with the program, for one run: the object the program's
// Module["sectorplanPage"] calls (all through console/page/bridge.h, whose table names each
// function's callers), with the queue of typed bytes it reads. Each run is a
// fresh instance of the program and of this, so nothing of one run reaches the next.
//
//   takeBytes(into)          the bytes typed so far, as many as `into` holds; their count
//   awaitBytes(timeoutMs)    a promise of true once a byte is there, false after the wait
//                            (none when timeoutMs < 0)
//   terminalWrite(bytes)     the program's output to the terminal
//   openCanvas(palette)      shows the side view with its 16 colours (48 bytes R, G, B)
//   paintCanvas(pixels, now) the side view's palette indices, painted at once or at the next frame
//   canvasWaits(waiting)     the drawing's question waits for a key, or has one
//   closeCanvas()            hides the side view; the keyboard goes back to the terminal
//   offerDownload(name, bytes)          the report file as a download of that name
//   passReport(bytes)                   the pass's report lines (CR LF each)
//   passDesign(text)                    the pass's design as the program's JSON text: its
//                                       figures, its side view as vectors (or the code that
//                                       ended the drawing) and the marks
//
// `picture` paints the side view's canvas, `layout` fits the page around it, `panel` takes the
// pass's lines and design; `designed(pass)` hears of each pass's design too, read once
// from the program's JSON; `waiting(now)` hears when the program waits for a key with all its
// output on the terminal, and when it has one.
//
// What the page makes of a pass (its lines and design in the panel, the table and the figure,
// the report file's download) is late work: it waits until the frame that shows the program's
// next prompt has been painted, and the wait for a key is told once it is done. A run that is
// replaced meanwhile does its late work as it is disposed, before its parts go.
export function activate({ terminal, picture, sideview, note, layout, panel, designed, waiting }) {
  const bytes = [];     // typed and not yet taken
  let waiter = null;    // the program's wait for a byte: its resolve and its timer
  let ended = false, disposed = false;
  let palette = new Uint8Array(48);
  let pixels = null, frame = 0;
  // The program's terminal bytes go to xterm.js in one write each time the program stops (a wait,
  // its end, or its run handing back to the page): the first write after a key is parsed at once,
  // and what waits for the terminal to show it all then needs no timer of xterm.js's.
  let output = [], flushing = false;
  let unparsed = 0;     // writes xterm.js has not yet parsed
  let whenShown = [];   // what waits for them
  let atFirstQuestion = null;  // bytes typed once the program's first question shows
  let late = [], lateFrame = 0, lateTimer = 0;  // late work and its turn after a painted frame

  function doLate() {
    cancelAnimationFrame(lateFrame);
    clearTimeout(lateTimer);
    lateFrame = lateTimer = 0;
    // A job may add one: it runs in this turn too. A disposed run's parts take none.
    while (late.length > 0 && !disposed) late.shift()();
  }

  // `job` after the frame that is painted next, after the late work before it; at once where
  // there is none. A frame's paint comes after its animation callbacks and before the next task.
  function later(job, { waitForFrame = true } = {}) {
    if (!waitForFrame && late.length === 0) {
      job();
      return;
    }
    late.push(job);
    if (lateFrame || lateTimer) return;
    lateFrame = requestAnimationFrame(function () {
      lateFrame = 0;
      lateTimer = setTimeout(doLate, 0);
    });
  }

  function flush() {
    flushing = false;
    if (disposed || output.length === 0) return;
    let bytes = output[0];
    if (output.length > 1) {
      bytes = new Uint8Array(output.reduce((sum, part) => sum + part.length, 0));
      let at = 0;
      for (const part of output) {
        bytes.set(part, at);
        at += part.length;
      }
    }
    output = [];
    unparsed += 1;
    terminal.write(bytes, function () {
      unparsed -= 1;
      if (unparsed > 0 || disposed) return;
      const waiting = whenShown;
      whenShown = [];
      for (const then of waiting) then();
    });
  }

  // `then` once the terminal shows all the program wrote: at once where it does already.
  function afterShown(then) {
    flush();
    if (unparsed === 0) then();
    else whenShown.push(then);
  }

  function paint() {
    frame = 0;
    if (pixels) picture.paint(pixels, palette);
  }

  function stopWaiting(got) {
    const resolve = waiter.resolve;
    clearTimeout(waiter.timer);
    waiter = null;
    waiting(false);
    resolve(got);
  }

  const hooks = {
    takeBytes(into) {
      const count = Math.min(into.length, bytes.length);
      into.set(bytes.splice(0, count));
      return count;
    },
    awaitBytes(timeoutMs) {
      return new Promise(function (resolve) {
        const mine = { resolve: resolve, timer: 0 };
        waiter = mine;
        if (timeoutMs >= 0) mine.timer = setTimeout(function () { if (waiter === mine) stopWaiting(false); }, timeoutMs);
        // Waiting for a key counts once the terminal shows all that came before it.
        afterShown(function () {
          if (waiter !== mine) return;
          if (!atFirstQuestion) later(function () { if (waiter === mine) waiting(true); }, { waitForFrame: false });
          else {
            // Typed once the question is painted.
            later(function () {
              const typed = atFirstQuestion;
              atFirstQuestion = null;
              queue(typed);
            });
          }
        });
      });
    },
    terminalWrite(bytes) {
      output.push(bytes);
      if (!flushing) {
        flushing = true;
        queueMicrotask(flush);
      }
    },
    openCanvas(colours) {
      palette = colours;
      sideview.hidden = false;
      note.hidden = true;
      layout.fit();
      layout.bringIntoView();
      panel.drawingShown();
    },
    paintCanvas(view, now) {
      pixels = view;
      if (now) paint();
      else if (!frame) frame = requestAnimationFrame(paint);
    },
    canvasWaits(question) {
      note.hidden = !question;
      if (question) layout.bringIntoView();
    },
    closeCanvas() {
      pixels = null;
      sideview.hidden = true;
      note.hidden = true;
      layout.fit();
      terminal.focus();
    },
    offerDownload(name, report) {
      later(function () { panel.offerDownload(name, report); });
    },
    passReport(report) {
      later(function () { panel.passReport(report); });
    },
    passDesign(text) {
      later(function () {
        const pass = JSON.parse(text);
        panel.passDesign(pass);
        designed(pass);
      });
    },
  };

  // Typed bytes for the program, woken if it waits for them.
  function queue(typed) {
    if (ended) return;
    for (const b of typed) bytes.push(b);
    if (waiter && bytes.length > 0) stopWaiting(true);
  }

  return {
    hooks,
    queue,
    // Bytes typed as the program's first wait for a key has its question on the screen: that
    // wait is not told as one.
    typeAtFirstQuestion(typed) {
      atFirstQuestion = typed;
    },
    // `job` after the run's late work; at once where there is none.
    later(job) {
      if (!disposed) later(job, { waitForFrame: false });
    },
    // The program has ended: it takes no more bytes. `then` runs once the terminal shows all it
    // wrote, with the last picture on the canvas.
    end(then) {
      if (ended) return;
      ended = true;
      if (waiter) clearTimeout(waiter.timer);
      waiter = null;
      afterShown(function () {
        if (disposed) return;
        if (frame) cancelAnimationFrame(frame);
        paint();
        note.hidden = true;
        waiting(false);
        then();
      });
    },
    dispose() {
      if (disposed) return;
      ended = true;
      if (waiter) clearTimeout(waiter.timer);
      waiter = null;
      doLate();
      disposed = true;
      cancelAnimationFrame(frame);
      atFirstQuestion = null;
      pixels = null;
      output = [];
      whenShown = [];
    },
  };
}
