// The program's pictures are 640 by 480 palette indices with a palette of 16 colours; a canvas
// takes red, green, blue and alpha. activate() gives a canvas the picture's size and returns how
// to paint a picture on it: a 32-bit word a pixel from a table of the 16 colours, so that a whole
// picture takes one pass of single stores. The side view's canvas and the sheet's have one each.
//
// Shown smaller than its own pixels, a canvas is reduced by the browser, and some browsers pick
// pixels rather than average them (WebKitGTK drops whole lines of the legend's letters). Where
// the layout asks for it (reduceTo), the picture is also drawn reduced, by area averaging, on a
// second canvas of the displayed size in device pixels that lies over the first: each of its
// pixels the average of the program's pixels it covers, in proportion to how much of each.
// The first canvas keeps the program's pixels, the focus and the keys.
const WIDTH = 640, HEIGHT = 480;

// The words are laid in memory as the machine orders bytes; the canvas wants R, G, B, A there.
const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

// For each of `to` target pixels in a row (or column) of `from` source pixels: the first source
// pixel it may cover and, for that one and the next `stride` - 1, the share of each it covers,
// in whole numbers over `from` (target pixel i spans i*from to (i+1)*from, source pixel s spans
// s*to to (s+1)*to, both in units of 1/to); a share of a pixel it does not cover is 0. One
// stride for all, so that the loops below run over flat arrays.
function spans(from, to) {
  const stride = Math.ceil(from / to) + 1;
  const first = new Int32Array(to), shares = new Float64Array(to * stride);
  for (let i = 0; i < to; ++i) {
    const start = i * from, end = start + from;
    first[i] = Math.max(0, Math.min(Math.floor(start / to), from - stride));
    for (let k = 0; k < stride; ++k) {
      const s = first[i] + k;
      shares[i * stride + k] = Math.max(0, Math.min(end, (s + 1) * to) - Math.max(start, s * to));
    }
  }
  return { first, shares, stride };
}

// `pixels` (palette indices, WIDTH by HEIGHT) in the colours of `rgb` (16 times R, G, B), reduced
// to `image`'s size by area averaging: each source row reduced across first, then the rows down.
function reduce(pixels, rgb, image) {
  const width = image.width, height = image.height;
  const { first: left, shares: across, stride: wide } = spans(WIDTH, width);
  const { first: top, shares: down, stride: tall } = spans(HEIGHT, height);
  const red = new Float64Array(16), green = new Float64Array(16), blue = new Float64Array(16);
  for (let c = 0; c < 16; ++c) {
    red[c] = rgb[3 * c];
    green[c] = rgb[3 * c + 1];
    blue[c] = rgb[3 * c + 2];
  }
  const rows = width * HEIGHT;
  const r1 = new Float64Array(rows), g1 = new Float64Array(rows), b1 = new Float64Array(rows);
  for (let y = 0; y < HEIGHT; ++y) {
    const row = y * WIDTH, out = y * width;
    for (let x = 0; x < width; ++x) {
      let r = 0, g = 0, b = 0;
      const from = row + left[x], at = x * wide;
      for (let k = 0; k < wide; ++k) {
        const c = pixels[from + k] & 15, share = across[at + k];
        r += red[c] * share;
        g += green[c] * share;
        b += blue[c] * share;
      }
      r1[out + x] = r;
      g1[out + x] = g;
      b1[out + x] = b;
    }
  }
  const data = image.data, whole = WIDTH * HEIGHT;
  for (let y = 0; y < height; ++y) {
    const base = top[y] * width, at = y * tall, out = 4 * y * width;
    for (let x = 0; x < width; ++x) {
      let r = 0, g = 0, b = 0;
      for (let k = 0, from = base + x; k < tall; ++k, from += width) {
        const share = down[at + k];
        r += r1[from] * share;
        g += g1[from] * share;
        b += b1[from] * share;
      }
      const to = out + 4 * x;
      data[to] = Math.round(r / whole);
      data[to + 1] = Math.round(g / whole);
      data[to + 2] = Math.round(b / whole);
      data[to + 3] = 255;
    }
  }
}

export function activate({ canvas }) {
  canvas.width = WIDTH;
  canvas.height = HEIGHT;
  const context = canvas.getContext("2d");
  let image = context.createImageData(WIDTH, HEIGHT);
  const colours = new Uint32Array(16);
  let last = null;     // the picture on the canvas: { pixels, palette }
  let reduced = null;  // the second canvas while the layout shows the picture reduced
  const view = canvas.ownerDocument.defaultView;

  // The reduced picture is drawn once a frame, before the frame is shown: a pass paints the
  // picture and lays out the page more than once before it shows, and each reduction is a pass
  // over the whole picture.
  let frame = 0;
  function paintReduced() {
    if (frame || !reduced || !last) return;
    frame = view.requestAnimationFrame(function () {
      frame = 0;
      if (!reduced || !last) return;
      const shown = reduced.getContext("2d");
      const smaller = shown.createImageData(reduced.width, reduced.height);
      reduce(last.pixels, last.palette, smaller);
      shown.putImageData(smaller, 0, 0);
    });
  }

  return {
    // Puts `pixels` (palette indices) on the canvas in the colours of `palette` (16 times R, G, B).
    paint(pixels, palette) {
      for (let c = 0; c < 16; ++c) {
        const r = palette[3 * c], g = palette[3 * c + 1], b = palette[3 * c + 2];
        colours[c] = littleEndian ? ((255 << 24) | (b << 16) | (g << 8) | r) >>> 0 : ((r << 24) | (g << 16) | (b << 8) | 255) >>> 0;
      }
      const words = new Uint32Array(image.data.buffer, image.data.byteOffset, pixels.length);
      for (let i = 0; i < pixels.length; ++i) words[i] = colours[pixels[i] & 15];
      context.putImageData(image, 0, 0);
      last = { pixels, palette };
      paintReduced();
    },
    // Shows the picture reduced to `width` by `height` device pixels, `ratio` of them a CSS
    // pixel, over the canvas where it lies; no size shows the canvas itself again.
    reduceTo(width, height, ratio) {
      if (!width) {
        if (reduced) reduced.remove();
        reduced = null;
        return;
      }
      if (!reduced) {
        reduced = canvas.ownerDocument.createElement("canvas");
        reduced.className = "reduced-picture";
        reduced.setAttribute("aria-hidden", "true");
        canvas.after(reduced);
      }
      if (reduced.width !== width || reduced.height !== height) {
        // A canvas given a size is cleared: the picture is drawn on it again.
        reduced.width = width;
        reduced.height = height;
        paintReduced();
      }
      reduced.style.width = width / ratio + "px";
      reduced.style.height = height / ratio + "px";
      reduced.style.left = canvas.offsetLeft + "px";
      reduced.style.top = canvas.offsetTop + "px";
    },
    dispose() {
      view.cancelAnimationFrame(frame);
      frame = 0;
      image = null;
      last = null;
      if (reduced) reduced.remove();
      reduced = null;
    },
  };
}
