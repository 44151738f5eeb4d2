// The layout: the terminal's 80 by 25 cells with the font as large as the room allows, and while
// the side view shows, its canvas beside or under the terminal, both in view at once where the
// screen has room for them. The canvas is enlarged by whole numbers with sharp pixels, or reduced
// smoothly, never below half, so that no line of it vanishes. It follows the window as it changes
// size or turns; the terminal keeps its cells and its keys meanwhile. A reduced canvas is shown
// by `picture` reduced by area averaging to its displayed size in device pixels, where the
// browser's own reduction would drop pixels. The room is `work`'s width, which the page's
// arrangement gives it (the whole window's, or a column beside the form), and the window's
// height less the rows that go with the terminal (`bar` above it, `keys` under it). While the
// terminal is folded away its font stays and the canvas has the room alone. activate() lays the
// page out and follows the window and `work`'s width until dispose(); its caller lays it out
// again when the side view shows or goes or the terminal shows again, and brings the side view
// into view.
const PAD = 8, GAP = 12;  // main's padding and the gap between terminal and canvas, as in the CSS
const SMALLEST_FONT = 6, LARGEST_FONT = 96;
// The font size the terminal's cell is taken at before it opens.
const PROBE_FONT = 15;

// A row's height with the gap under it, where it shows.
const rowHeight = (view, row) => view.getComputedStyle(row).display !== "none" ? row.getBoundingClientRect().height + GAP : 0;

// The room for the terminal alone: { width, height, keysHeight, alone }: `work`'s width, the
// window's height less the rows that go with the terminal (`bar` above it, `keys` under it), and
// the help above it counted while it takes little of the height.
function roomFor(view, header, work, bar, keys) {
  const width = work.clientWidth;
  const height = view.innerHeight - 2 * PAD;
  const keysHeight = rowHeight(view, keys) + rowHeight(view, bar);
  const headerHeight = header.getBoundingClientRect().height;
  return { width, height, keysHeight, alone: height - keysHeight - (headerHeight <= height / 4 ? headerHeight : 0) };
}

// The largest font whose terminal fits in width by height, by the cell (its size a pixel of font).
const fontIn = (cell, width, height) =>
  Math.min(LARGEST_FONT, Math.floor(Math.min(width / cell.width, height / cell.height)));

// The terminal's size a pixel of font before it is open, from its font's metrics as xterm.js
// takes them (the advance of a "W", the font's ascent and descent, on a canvas), or null where
// the canvas cannot tell them; and the font the window's room gives it. Opened at that size, the
// terminal measures its glyphs once, where a size changed after it opened has them measured
// again (about 10 ms each time).
export function openingFont({ view, header, work, bar, keys, fontFamily, cols, rows }) {
  const context = view.document.createElement("canvas").getContext("2d");
  if (!context) return null;
  context.font = `${PROBE_FONT}px ${fontFamily}`;
  const metrics = context.measureText("W");
  const height = Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
  if (!(metrics.width > 0 && height > 0)) return null;
  const cell = { width: cols * metrics.width / PROBE_FONT, height: rows * height / PROBE_FONT };
  const room = roomFor(view, header, work, bar, keys);
  return { cell, fontSize: Math.max(SMALLEST_FONT, fontIn(cell, room.width, room.alone)) };
}

// `opening` is openingFont's answer where the terminal was opened at its size: its cell is used
// until the terminal's own size shows it wrong.
export function activate({ terminal, view, header, work, bar, keys, sideview, canvas, picture, opening }) {
  const CANVAS_WIDTH = canvas.width, CANVAS_HEIGHT = canvas.height;
  const SMALLEST_REDUCTION = 0.5;
  // A terminal at 16 px weighs as the canvas at its own size when the room is shared.
  const FONT_AT_CANVAS_SIZE = 16;
  // A reduction blurs the program's pixels: it counts for less than its size, so that the canvas
  // keeps its own pixels where that costs the terminal only a little of its font.
  const REDUCTION_COST = 0.25;

  let cell = opening ? opening.cell : null;  // the terminal's size a pixel of font: { width, height }
  let foretold = Boolean(opening);  // cell is the metrics' and not yet the terminal's own

  function terminalBox() {
    const box = terminal.element.getBoundingClientRect();
    return { width: box.width, height: box.height };
  }

  function setFont(size) {
    if (terminal.options.fontSize !== size) terminal.options.fontSize = size;
  }

  // Folded away, the terminal has no box to measure.
  const folded = () => terminal.element.getClientRects().length === 0;

  function measureCell() {
    const size = terminal.options.fontSize;
    const box = terminalBox();
    if (box.width > 0) cell = { width: box.width / size, height: box.height / size };
  }

  const fontFor = (width, height) => fontIn(cell, width, height);

  // The canvas's scale in a room: whole numbers from 1 up, else a reduction down to a half.
  function scaleFor(width, height) {
    const room = Math.min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT);
    if (room >= 1) return Math.floor(room);
    return room >= SMALLEST_REDUCTION ? room : 0;
  }

  // Terminal and canvas side by side ("row") or one under the other ("column"): of the fonts that
  // leave the canvas a scale, the arrangement and font that give the larger of the smaller of the
  // two, by FONT_AT_CANVAS_SIZE. Null when neither fits in the window.
  function shareRoom(width, height, keysHeight) {
    let best = null;
    for (let font = SMALLEST_FONT; font <= LARGEST_FONT; ++font) {
      const term = { width: font * cell.width, height: font * cell.height };
      if (term.width > width || term.height + keysHeight > height) break;
      const arrangements = {
        row: scaleFor(width - GAP - term.width, height),
        column: scaleFor(width, height - term.height - keysHeight - GAP),
      };
      for (const [arrangement, scale] of Object.entries(arrangements)) {
        if (scale === 0) continue;
        const worth = Math.min(font / FONT_AT_CANVAS_SIZE, scale < 1 ? scale - REDUCTION_COST : scale);
        if (!best || worth > best.worth || worth === best.worth && font + scale > best.font + best.scale) {
          best = { arrangement, font, scale, worth };
        }
      }
    }
    return best;
  }

  let reduction = null;  // the canvas's size in device pixels while it is shown reduced
  function placeCanvas(scale) {
    reduction = null;
    let width = CANVAS_WIDTH * scale, height = CANVAS_HEIGHT * scale;
    if (scale < 1) {
      // Whole device pixels, which the averaged picture fills one for one.
      const ratio = view.devicePixelRatio || 1;
      const device = { width: Math.round(width * ratio), height: Math.round(height * ratio), ratio };
      width = device.width / ratio;
      height = device.height / ratio;
      if (device.width < CANVAS_WIDTH) reduction = device;
    }
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
    canvas.classList.toggle("reduced", scale < 1);
  }

  // Lays the page out for the window as it is now.
  function fit() {
    if (!cell) measureCell();
    if (!cell) return;
    reduction = null;
    const { width, height, keysHeight, alone: roomAlone } = roomFor(view, header, work, bar, keys);
    if (folded()) {
      // The terminal keeps its font for when it shows again; the canvas has the room alone.
      const barHeight = rowHeight(view, bar);
      if (!sideview.hidden) placeCanvas(scaleFor(width, height - barHeight) || Math.min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT));
      work.classList.remove("row");
      showPicture();
      return;
    }
    const alone = fontFor(width, roomAlone);
    let font = Math.max(SMALLEST_FONT, alone);
    let arrangement = "column";
    if (!sideview.hidden) {
      const shared = shareRoom(width, height, keysHeight);
      if (shared) {
        ({ arrangement, font } = shared);
        placeCanvas(shared.scale);
      } else {
        // No room for both: the canvas alone fills the window, under the terminal.
        placeCanvas(scaleFor(width, height) || Math.min(width / CANVAS_WIDTH, height / CANVAS_HEIGHT));
      }
    }
    work.classList.toggle("row", arrangement === "row");
    terminal.element.parentElement.classList.add("fitted");
    setFont(font);
    if (foretold) {
      // The terminal larger than its font's metrics foretold: its own size counts from now on.
      foretold = false;
      const box = terminalBox();
      if (box.width > font * cell.width + 1 || box.height > font * cell.height + 1) {
        measureCell();
        fit();
        return;
      }
    }
    // The measured terminal may come out a pixel larger than the cell foretold.
    const room = arrangement === "row" ? width - GAP - canvas.getBoundingClientRect().width : width;
    for (let tries = 0; tries < 4 && font > SMALLEST_FONT && terminalBox().width > room; ++tries) setFont(--font);
    showPicture();
  }

  // The averaged picture where the canvas now lies, or none.
  function showPicture() {
    snapSideView();
    if (reduction && !sideview.hidden) picture.reduceTo(reduction.width, reduction.height, reduction.ratio);
    else picture.reduceTo(0);
  }

  // The side view on whole device pixels of the page, where the text above it has left it
  // between two: the averaged picture is one for one in device pixels, and a browser that shows
  // it between them resamples it. Moved as a relatively positioned box is, so that nothing else
  // moves (a transform's fraction would have the picture resampled again).
  function snapSideView() {
    sideview.style.left = sideview.style.top = "";
    if (sideview.hidden) return;
    const ratio = view.devicePixelRatio || 1, box = canvas.getBoundingClientRect();
    const left = (box.left + view.scrollX) * ratio, top = (box.top + view.scrollY) * ratio;
    const dx = (Math.round(left) - left) / ratio, dy = (Math.round(top) - top) / ratio;
    if (dx) sideview.style.left = dx + "px";
    if (dy) sideview.style.top = dy + "px";
  }

  // Scrolls the side view whole into the window: with the terminal and the bar above it, or
  // beside it, where all fit in the window's height, else the canvas alone.
  function bringIntoView() {
    const drawing = canvas.getBoundingClientRect(), above = bar.getBoundingClientRect();
    const term = folded() ? above : terminal.element.getBoundingClientRect();
    const top = Math.min(above.top, term.top, drawing.top), bottom = Math.max(term.bottom, drawing.bottom);
    const from = bottom - top <= view.innerHeight - PAD ? top : drawing.top;
    view.scrollBy(0, Math.round(from - PAD / 2));
  }

  let frame = 0;
  function onResize() {
    if (frame) return;
    frame = view.requestAnimationFrame(() => {
      frame = 0;
      fit();
    });
  }

  let disposed = false;
  view.addEventListener("resize", onResize);
  // `work`'s width changes without the window's where a scroll bar comes or goes, or the page's
  // arrangement changes; its height follows the font, which is no reason to fit again. What
  // lies above the side view changes the page's height as it moves the side view.
  let workWidth = work.clientWidth;
  const resized = new view.ResizeObserver(() => {
    snapSideView();
    if (work.clientWidth === workWidth) return;
    workWidth = work.clientWidth;
    onResize();
  });
  resized.observe(work);
  resized.observe(view.document.body);
  // A font still loading measures the cell again once it is there; every change of the font
  // size has xterm.js measure its glyphs again, so a page whose fonts are in is not fitted twice.
  const fonts = view.document.fonts;
  if (fonts && fonts.status !== "loaded") fonts.ready.then(() => { if (!disposed) { cell = null; fit(); } });
  fit();
  return {
    fit,
    bringIntoView,
    dispose() {
      disposed = true;
      view.removeEventListener("resize", onResize);
      resized.disconnect();
      view.cancelAnimationFrame(frame);
    },
  };
}
