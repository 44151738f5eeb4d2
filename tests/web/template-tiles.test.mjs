// The template's tiling over sheets (web/template-tiles.js) in node: how many rows and columns a
// template's size takes on A4 and Letter, exactly at the edges where one more millimetre takes a
// tile more; the tiles' names; and neighbours that share 10 mm of the template with their
// crosses at the same places of it.
import { test } from "node:test";
import assert from "node:assert/strict";

import { tileLayout, tileName, tileSvg } from "../../web/template-tiles.js";

const A4 = { name: "A4", width: 210, height: 297 };
const LETTER = { name: "Letter", width: 215.9, height: 279.4 };
const template = (width, height) => `<svg xmlns="http://www.w3.org/2000/svg" width="${width}mm" height="${height}mm" viewBox="0 0 ${width} ${height}"/>`;

test("a template takes as many rows and columns as its size needs, with 10 mm shared between neighbours", () => {
  // A4's window is 190 by 263 mm, one tile's step from the next 180 by 253; Letter's 195.9 by 245.4.
  for (const [paper, width, height, rows, columns] of [
    [A4, 100, 100, 1n, 1n], [A4, 190, 263, 1n, 1n], [A4, 191, 263, 1n, 2n], [A4, 190, 264, 2n, 1n],
    [A4, 370, 516, 2n, 2n], [A4, 370.1, 516.1, 3n, 3n], [A4, 873, 651, 3n, 5n],
    [LETTER, 195.9, 245.4, 1n, 1n], [LETTER, 381.8, 480.8, 2n, 2n], [LETTER, 381.9, 480.9, 3n, 3n],
  ]) {
    const layout = tileLayout(template(width, height), paper);
    assert.deepEqual([layout.rows, layout.columns, layout.count], [rows, columns, rows * columns], `${width} by ${height} mm on ${paper.name}`);
  }
  // Far beyond any printer, still counted exactly.
  const huge = tileLayout(template("1" + "0".repeat(36), "180"), A4);
  assert.equal(huge.columns, (10n ** 37n - 100n + 1799n) / 1800n);
});

test("rows are letters from the top, columns digits from the left", () => {
  for (const [row, column, name] of [[0, 0, "A1"], [1, 2, "B3"], [25, 9, "Z10"], [26, 0, "AA1"], [701, 0, "ZZ1"], [702, 0, "AAA1"]]) {
    assert.equal(tileName(row, column), name);
  }
});

test("neighbouring tiles share 10 mm of the template and their crosses lie at the same places of it", () => {
  const layout = tileLayout(template(500, 600), A4);
  assert.deepEqual([layout.rows, layout.columns], [3n, 3n]);
  const tile = (row, column) => {
    const svg = tileSvg(layout, row, column, "drawing", "says");
    const window = /<svg x="10" y="10" width="190" height="263" viewBox="(\S+) (\S+) 190 263"/.exec(svg).slice(1).map(Number);
    const crosses = [...svg.matchAll(/<circle cx="([\d.]+)" cy="([\d.]+)"/g)].map(([, x, y]) => [Number(x), Number(y)]);
    return { svg, window, crosses };
  };
  const middle = tile(1, 1), right = tile(1, 2), below = tile(2, 1), corner = tile(0, 0);
  assert.deepEqual([middle.window, right.window, below.window], [[180, 253], [360, 253], [180, 506]]);
  const within = ([x, y], { window: [left, top] }) => x >= left && x <= left + 190 && y >= top && y <= top + 263;
  const shared = (a, b) => a.crosses.filter((cross) => within(cross, b)).sort();
  // Two crosses a side, each at the same place on both tiles, in the middle of the shared strip.
  assert.deepEqual(shared(middle, right), shared(right, middle));
  assert.deepEqual(shared(middle, right).map(([x]) => x), [365, 365]);
  assert.deepEqual(shared(middle, below), shared(below, middle));
  assert.deepEqual(shared(middle, below).map(([, y]) => y), [511, 511]);
  // A tile marks only the sides it has neighbours on.
  assert.equal(middle.crosses.length, 8);
  assert.equal(corner.crosses.length, 4);
  assert.ok(middle.svg.includes('<use href="#drawing"/>'));
  assert.ok(/>B2<\/text>/.test(middle.svg) && />100 mm<\/text>/.test(middle.svg));
});
