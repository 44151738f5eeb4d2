// The design kept and shared, in headless chromium (the fragment's round trip in firefox too): the
// address's fragment opens the same design computed in a fresh page, typing adds no history
// entry; the browser's storage brings the last design back, the fragment beats it and "Nieuw
// ontwerp" clears it; a page whose storage is refused works on and says so; a design file saved
// and opened back; and what a link or a file may hold that the form's check refuses, each
// refused with its sentence, as text, with nothing typed into the program.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { CHROMIUM, FIREFOX, FORM_CHANGE, PAGE_DIR, SectorplanPage, launchBrowser, singleFileUrl } from "./browser.mjs";

const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)" : null;
if (missing) console.log(`skipped: ${missing}`);

const KEY = "sectorplan.ontwerp";
const WORKED = { Naam: "", HOOGTE_RBOX: "60", DIKTE_PLATVORM: "2", HOOGTE_PLATVORM: "10", ALTITUDE: "52", LENGTE_AANDRIJFARM: "20",
  BREEDTE_PLATVORM: "60", UITSTEEK: "5", SPOED: "1.25", MOTOR_MINUUT: "60", PRIM_AS: "10",
  unit: "cm", hemisphere: "N", pitch: "mm", drive: true };
// A design unlike the worked example in every kind of value: a name, commas, inches, the south,
// threads per inch.
const DESIGN = { fields: { Naam: "plaat 1", HOOGTE_RBOX: "23,5", ALTITUDE: "34,5", UITSTEEK: "2", SPOED: "13" },
  choices: { unit: "inch", hemisphere: "Z", pitch: "tpi" } };


// The form's values, as WORKED names them. Run in the page.
const FORM = () => {
  const form = document.getElementById("design-form");
  const values = {};
  for (const input of form.querySelectorAll("input:not([type]), input[inputmode]")) values[input.name] = input.value;
  for (const name of ["unit", "hemisphere", "pitch"]) values[name] = form.querySelector(`input[name="${name}"]:checked`).value;
  values.drive = document.getElementById("with-drive").checked;
  return values;
};

// The results table's values once this run's results are in, the form's values, the runs and
// the address's fragment.
async function shown(page) {
  await page.page.waitForFunction(() => document.getElementById("results-stale").hidden && document.querySelector("#results-rows tr"));
  return {
    form: await page.page.evaluate(FORM),
    ...await page.page.evaluate(() => ({
      table: [...document.querySelectorAll("#results-rows tr")].map((row) => row.id + "=" + row.querySelector(".value").firstChild.textContent),
      runs: window.sectorplan.runs,
      hash: location.hash,
    })),
  };
}

const runs = (page) => page.page.evaluate(() => window.sectorplan.runs);
async function runAfter(page, before) {
  await page.page.waitForFunction((n) => window.sectorplan.runs > n && (window.sectorplan.waitingForKey || window.sectorplan.exitStatus !== null),
    { timeout: 10000 }, before);
}
async function change(page, fields, choices = {}) {
  const first = await runs(page);
  await page.page.evaluate(FORM_CHANGE, fields, choices);
  await runAfter(page, first);
  return shown(page);
}
const said = (page) => page.page.$eval("#design-said", (element) => element.textContent);
const stored = (page) => page.page.evaluate((key) => localStorage.getItem(key), KEY);

describe("the design kept and shared", { skip: missing || false }, () => {
  let browser;
  before(async () => { browser = await launchBrowser(); });
  after(async () => { await browser?.close(); });
  const open = (options, hash = "") => SectorplanPage.open(browser, singleFileUrl() + hash, { form: true, ...options });

  for (const engine of ["chromium", "firefox"]) {
    test(`in ${engine}: the fragment opens the same design, computed, in a fresh page; typing adds no history entry`,
      { skip: engine === "firefox" && !existsSync(FIREFOX) && `${FIREFOX} is missing` }, async () => {
        const inEngine = engine === "chromium" ? browser : await launchBrowser("firefox");
        try {
          const first = await SectorplanPage.open(inEngine, singleFileUrl(), { form: true });
          let made;
          try {
            await shown(first);
            const entries = await first.page.evaluate(() => history.length);
            made = await change(first, DESIGN.fields, DESIGN.choices);
            // Key by key: each valid value replaces the address, none adds to the history.
            await first.page.evaluate(() => document.getElementById("field-UITSTEEK").select());
            const before = await runs(first);
            await first.page.keyboard.type("2,25", { delay: 400 });
            await first.page.waitForFunction(() => location.hash.includes("&UITSTEEK=2,25&"));
            await runAfter(first, before);
            made = await shown(first);
            assert.equal(await first.page.evaluate(() => history.length), entries);
            assert.match(made.hash, /^#Naam=plaat%201&EENHEID=inch&HOOGTE_RBOX=23,5&/);
            assert.match(made.hash, /&UITSTEEK=2,25&/);
            assert.deepEqual(first.errors, []);
          } finally {
            await first.close();
          }
          const second = await SectorplanPage.open(inEngine, singleFileUrl() + made.hash, { form: true });
          try {
            const opened = await shown(second);
            assert.deepEqual(opened.form, { ...WORKED, ...DESIGN.fields, ...DESIGN.choices, UITSTEEK: "2,25" });
            assert.deepEqual(opened.table, made.table);
            assert.equal(opened.runs, 1, "the design is the first run's");
            assert.equal(opened.hash, made.hash);
            assert.equal(await said(second), "");
            assert.deepEqual(second.errors, []);
          } finally {
            await second.close();
          }
        } finally {
          if (inEngine !== browser) await inEngine.close();
        }
      });
  }

  // The visits are loads of the same tab: a tab closed at once may take its last write to the
  // storage with it, which no user's pause would.
  test("the storage brings the last design back; the fragment beats it; \"Nieuw ontwerp\" gives the worked example and clears it", async () => {
    const page = await open();
    const visit = async (hash = "") => {
      await page.page.goto("about:blank");
      await page.page.goto(singleFileUrl() + hash);
      await page.waitForKeyWait();
      return shown(page);
    };
    try {
      await shown(page);
      assert.equal(await stored(page), null, "the worked example is kept as nothing");
      const made = await change(page, DESIGN.fields, DESIGN.choices);
      assert.equal("#" + await stored(page), made.hash);

      const back = await visit();
      assert.deepEqual(back.form, made.form);
      assert.deepEqual(back.table, made.table);
      assert.equal(back.runs, 1, "the design is the first run's");
      assert.equal(back.hash, made.hash, "the address shows the kept design");
      await page.page.reload();
      await page.waitForKeyWait();
      assert.deepEqual((await shown(page)).form, made.form);

      const linked = await visit("#ALTITUDE=40");
      assert.deepEqual(linked.form, { ...WORKED, ALTITUDE: "40" }, "the fragment's design, the worked example's elsewhere");
      assert.equal(await stored(page), "ALTITUDE=40", "the last design shown is kept");

      const first = await runs(page);
      await page.page.click("#design-new");
      await runAfter(page, first);
      const fresh = await shown(page);
      assert.deepEqual(fresh.form, WORKED);
      assert.ok(fresh.table.includes("result-SECTOR_ZUID=69.43"));
      assert.equal(fresh.hash, "");
      assert.equal(await stored(page), null);
      assert.match(await said(page), /Het rekenvoorbeeld; het bewaarde ontwerp is gewist\./);
      assert.deepEqual((await visit()).form, WORKED, "nothing kept for the next visit");
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

  // The storage refused as browsers refuse it: a getter that throws (chromium with site data
  // blocked, a file:// page in an engine that refuses), none at all (firefox with storage
  // disabled), and a storage whose every call throws.
  for (const [what, init] of [
    ["localStorage throws", () => Object.defineProperty(window, "localStorage", { get() { throw new DOMException("refused", "SecurityError"); } })],
    ["localStorage is null", () => Object.defineProperty(window, "localStorage", { get: () => null })],
    ["every call of the storage throws", () => {
      for (const name of ["getItem", "setItem", "removeItem"]) {
        Storage.prototype[name] = () => { throw new DOMException("refused", "SecurityError"); };
      }
    }],
  ]) {
    test(`storage refused (${what}): the page runs, computes each change and says it cannot keep the design`, async () => {
      const page = await open({ init });
      try {
        assert.ok((await shown(page)).table.includes("result-SECTOR_ZUID=69.43"));
        assert.match(await said(page), /Deze browser laat de pagina niets bewaren/);
        const made = await change(page, DESIGN.fields, DESIGN.choices);
        assert.match(made.hash, /^#Naam=plaat%201&/, "the address keeps the design still");
        await page.page.click("#design-new");
        await page.page.waitForFunction(() => document.getElementById("field-Naam").value === "");
        assert.match(await said(page), /Deze browser laat de pagina niets bewaren/);
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });
  }

  test("a design saved as a file opens back into a fresh page", async () => {
    const folder = mkdtempSync(join(tmpdir(), "sectorplan-design-"));
    const page = await open();
    let made, file;
    try {
      await shown(page);
      await page.page.click("#design-save");
      const example = await page.download();
      assert.equal(example.name, "ontwerp.txt", "an unnamed design's file");
      rmSync(join(page.downloads, example.name));
      made = await change(page, DESIGN.fields, DESIGN.choices);
      await page.page.click("#design-save");
      file = await page.download();
      assert.equal(file.name, "plaat 1.txt");
      assert.match(await said(page), /aangeboden als „plaat 1\.txt”/);
    } finally {
      await page.close();
    }
    try {
      const text = file.bytes.toString("utf8");
      assert.ok(file.bytes.length <= 4096);
      assert.deepEqual(text.split("\n"), ["sectorplan-ontwerp 1", "Naam=plaat 1", "EENHEID=inch", "HOOGTE_RBOX=23,5",
        "DIKTE_PLATVORM=2", "HOOGTE_PLATVORM=10", "ALTITUDE=34,5", "HALFROND=Z", "LENGTE_AANDRIJFARM=20", "BREEDTE_PLATVORM=60",
        "UITSTEEK=2", "AANDRIJVING=j", "SPOED=13", "SPOED_IN=tpi", "MOTOR_MINUUT=60", "PRIM_AS=10", ""]);
      writeFileSync(join(folder, file.name), file.bytes);
      const fresh = await open();
      try {
        await shown(fresh);
        const first = await runs(fresh);
        const input = await fresh.page.$("#design-file");
        await input.uploadFile(join(folder, file.name));
        await runAfter(fresh, first);
        const opened = await shown(fresh);
        assert.deepEqual(opened.form, made.form);
        assert.deepEqual(opened.table, made.table);
        assert.equal(opened.hash, made.hash);
        assert.equal(await said(fresh), "Het ontwerp is geopend.");
        assert.deepEqual(fresh.errors, []);
      } finally {
        await fresh.close();
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  // Each: how it comes (a link's fragment, or a file's bytes), and the sentence that refuses it.
  const header = "sectorplan-ontwerp 1\n";
  const PNG = Buffer.from("89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d4944415478da63f8cfc0f01f0005000201a1d4a7d80000000049454e44ae426082", "hex");
  const REFUSED = [
    ["an unknown name in a link", { link: "#HOOGTE_RBOX=60&KLEUR=rood" }, /^Het ontwerp in het adres is niet geopend: „KLEUR” is geen naam van het formulier\.$/],
    ["markup as a name in a link, shown as text", { link: "#%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E=1" },
      /^Het ontwerp in het adres is niet geopend: „<img src=x onerror=alert\(1\)>” is geen naam van het formulier\.$/],
    ["a bad value in a link", { link: "#HOOGTE_RBOX=60&ALTITUDE=5.2.1" }, /^Het ontwerp in het adres is niet geopend: ALTITUDE: Dit is geen getal/],
    ["a name with <script> in a link", { link: "#Naam=%3Cscript%3Ealert(1)%3C%2Fscript%3E" },
      /^Het ontwerp in het adres is niet geopend: Naam: Hoogstens 40 tekens/],
    ["a choice the form has not in a link", { link: "#EENHEID=furlong" }, /^Het ontwerp in het adres is niet geopend: EENHEID: Alleen cm of inch\.$/],
    ["a name twice in a link", { link: "#UITSTEEK=6&UITSTEEK=7" }, /^Het ontwerp in het adres is niet geopend: UITSTEEK staat er twee keer in\.$/],
    ["a link over 4 KB", { link: "#UITSTEEK=" + "6".repeat(5000) }, /^Het ontwerp in het adres is niet geopend: het is groter dan 4 KB\.$/],
    ["an unknown name in a file", { file: header + "KLEUR=rood\n" }, /^Het bestand is niet geopend: „KLEUR” is geen naam van het formulier\.$/],
    ["a bad value in a file", { file: header + "UITSTEEK=abc\n" }, /^Het bestand is niet geopend: UITSTEEK: Dit is geen getal/],
    ["a 5 KB file", { file: header + "Naam=x\n".repeat(5 * 1024 / 7) }, /^Het bestand is niet geopend: het is groter dan 4 KB\.$/],
    ["a file of another kind", { file: PNG }, /^Het bestand is niet geopend: het is geen ontwerp van sectorplan/],
    ["a name with <script> in a file", { file: header + "Naam=<script>alert(1)</script>\n" }, /^Het bestand is niet geopend: Naam: Hoogstens 40 tekens/],
    ["a line with no value's name in a file", { file: header + "=60\n" }, /^Het bestand is niet geopend: een regel is geen NAAM=waarde\.$/],
  ];
  test("what a link or a file may hold that the form refuses: refused with its sentence, as text; nothing typed", async () => {
    const folder = mkdtempSync(join(tmpdir(), "sectorplan-design-"));
    try {
      for (const [what, { link, file }, sentence] of REFUSED) {
        const page = await open({ init: () => { window.alert = () => { window.alerted = true; }; } }, link || "");
        try {
          const opened = await shown(page);
          const terminal = await page.text();
          if (file) {
            writeFileSync(join(folder, "ontwerp.txt"), file);
            await (await page.page.$("#design-file")).uploadFile(join(folder, "ontwerp.txt"));
            await page.page.waitForFunction(() => document.getElementById("design-said").textContent !== "");
            // A change of the form would start its run after 300 ms.
            await new Promise((resolve) => setTimeout(resolve, 700));
          }
          assert.match(await said(page), sentence, what);
          assert.equal(await page.page.$eval("#design-said", (element) => element.childElementCount), 0, `${what}: text only`);
          const now = await shown(page);
          assert.deepEqual(now.form, WORKED, `${what}: the form keeps the worked example`);
          assert.equal(now.runs, 1, `${what}: no run but the worked example's`);
          assert.ok(now.table.includes("result-SECTOR_ZUID=69.43"));
          assert.equal(await page.text(), terminal, `${what}: nothing typed`);
          assert.equal(opened.hash, link || "", `${what}: the address as it came`);
          assert.equal(await stored(page), null, `${what}: nothing kept`);
          assert.deepEqual(await page.page.evaluate(() => [document.querySelectorAll("img").length, Boolean(window.alerted)]), [0, false],
            `${what}: no element made, no script run`);
          assert.deepEqual(page.errors, []);
        } finally {
          await page.close();
        }
      }
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test("a #manual-... fragment leaves the worked example and the address as they are; a design's, opened in the tab, is taken", async () => {
    const page = await open({}, "#manual-south-of-the-equator");
    try {
      const opened = await shown(page);
      assert.deepEqual(opened.form, WORKED);
      assert.equal(opened.runs, 1);
      assert.equal(opened.hash, "#manual-south-of-the-equator");
      assert.equal(await said(page), "");
      await page.page.evaluate(() => { location.hash = "#manual-files"; });
      await new Promise((resolve) => setTimeout(resolve, 700));
      assert.equal(await runs(page), 1, "another manual place: no run");
      await page.page.evaluate(() => { location.hash = "#UITSTEEK=7"; });
      await runAfter(page, 1);
      const linked = await shown(page);
      assert.deepEqual(linked.form, { ...WORKED, UITSTEEK: "7" });
      assert.equal(linked.runs, 2);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
});
