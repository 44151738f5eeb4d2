// The program's pictures are palette indices, a canvas takes red, green, blue and alpha: one
// conversion for the side view's canvas and the sheet's, a 32-bit word a pixel from a table of
// the 16 colours, so that a whole picture takes one pass of single stores.
function sectorplanPaintIndices(image, pixels, palette) {
  "use strict";
  // The words are laid in memory as the machine orders bytes; the canvas wants R, G, B, A there.
  const littleEndian = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;
  const colours = new Uint32Array(16);
  for (let c = 0; c < 16; ++c) {
    const r = palette[3 * c], g = palette[3 * c + 1], b = palette[3 * c + 2];
    colours[c] = littleEndian ? ((255 << 24) | (b << 16) | (g << 8) | r) >>> 0 : ((r << 24) | (g << 16) | (b << 8) | 255) >>> 0;
  }
  const words = new Uint32Array(image.data.buffer, image.data.byteOffset, pixels.length);
  for (let i = 0; i < pixels.length; ++i) words[i] = colours[pixels[i] & 15];
}
