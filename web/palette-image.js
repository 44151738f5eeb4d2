// The program's pictures are 640 by 480 palette indices with a palette of 16 colours; a canvas
// takes red, green, blue and alpha. activate() gives a canvas the picture's size and returns how
// to paint a picture on it: a 32-bit word a pixel from a table of the 16 colours, so that a whole
// picture takes one pass of single stores. The side view's canvas and the sheet's have one each.
const WIDTH = 640, HEIGHT = 480;

// The words are laid in memory as the machine orders bytes; the canvas wants R, G, B, A there.
const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

export function activate({ canvas }) {
  canvas.width = WIDTH;
  canvas.height = HEIGHT;
  const context = canvas.getContext("2d");
  let image = context.createImageData(WIDTH, HEIGHT);
  const colours = new Uint32Array(16);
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
    },
    dispose() {
      image = null;
    },
  };
}
