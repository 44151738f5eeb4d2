// The parts of sectorplan's page around the program, in headless chromium: the layout at phone,
// tablet, laptop and monitor sizes (screenshots kept in the build folder for a person to look
// at), the page's texts in the browser's language, the touch keys, the focus at the end, the
// offline copy after one visit, and axe-core's accessibility check of the page's own parts.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { appendFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { CHROMIUM, PAGE_DIR, SectorplanPage, key, launchBrowser, serveFolder, singleFileUrl } from "./browser.mjs";

const WORKED_EXAMPLE = "60\r2\r10\r52\r20\r60\r5\r";
const SCREENSHOTS = process.env.SECTORPLAN_SCREENSHOTS;
const missing = !existsSync(CHROMIUM) ? `${CHROMIUM} is missing (Debian's chromium)`
  : !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)" : null;
if (missing) console.log(`skipped: ${missing}`);

// Where an element is, against the window, and how wide the page is.
async function geometry(page, selector) {
  return page.page.evaluate((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return {
      box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom },
      width: document.documentElement.clientWidth, height: window.innerHeight,
      scrollWidth: document.documentElement.scrollWidth,
    };
  }, selector);
}

function assertInView({ box, width, height }, what) {
  const inside = box.left >= 0 && box.top >= -0.5 && box.right <= width + 0.5 && box.bottom <= height + 0.5;
  assert.ok(inside, `${what} is in view: ${JSON.stringify(box)} in ${width}x${height}`);
}

describe("the page around the program", { skip: missing || false }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
    if (SCREENSHOTS) mkdirSync(SCREENSHOTS, { recursive: true });
  });
  after(async () => {
    await browser?.close();
  });
  const open = (options, url = singleFileUrl()) => SectorplanPage.open(browser, url, options);

  // Sizes from phones to monitors, and whether the terminal's results must be in view beside or
  // above the drawing (from 1024x600 up): the whole canvas must be, everywhere.
  const VIEWPORTS = [
    ["phone", 360, 640, true],
    ["phone-tall", 390, 844, true],
    ["phone-sideways", 844, 390, true],
    ["tablet", 768, 1024, true],
    ["tablet-sideways", 1024, 768, true],
    ["small-laptop", 1024, 600, false],
    ["laptop-window", 1366, 650, false],
    ["laptop", 1366, 768, false],
    ["monitor", 1920, 1080, false],
    ["large-monitor", 2560, 1440, false],
  ];
  for (const [name, width, height, touch] of VIEWPORTS) {
    test(`at ${width}x${height} (${name}) the terminal and the drawing fit without sideways scroll`, async () => {
      const page = await open({ viewport: { width, height, hasTouch: touch, isMobile: touch } });
      const results = width >= 1024 && height >= 600;
      try {
        let shown = await geometry(page, "#terminal");
        assert.ok(shown.scrollWidth <= shown.width, `no sideways scroll at the first prompt (${shown.scrollWidth})`);
        assert.ok(shown.box.right <= shown.width, "all 80 columns are on the page");
        assert.ok(shown.box.bottom - shown.box.top <= height, "all 25 rows fit in the window");
        if (SCREENSHOTS) await page.page.screenshot({ path: join(SCREENSHOTS, `${name}-${width}x${height}-first.png`) });
        await page.type(WORKED_EXAMPLE, "nnj");
        assert.equal(await page.sideViewShown(), true);
        await page.page.waitForFunction(() => !document.getElementById("sideview-note").hidden);
        const canvas = await geometry(page, "#canvas");
        assert.ok(canvas.scrollWidth <= canvas.width, `no sideways scroll with the drawing (${canvas.scrollWidth})`);
        assertInView(canvas, "the canvas");
        const scale = (canvas.box.right - canvas.box.left) / 640;
        assert.ok(scale >= 0.5 && (scale < 1 || Number.isInteger(Math.round(scale * 1000) / 1000)), `scale ${scale}`);
        if (results) assertInView(await geometry(page, "#terminal"), "the terminal with the results");
        if (SCREENSHOTS) await page.page.screenshot({ path: join(SCREENSHOTS, `${name}-${width}x${height}-drawing.png`) });
      } finally {
        await page.close();
      }
    });
  }

  test("the layout follows a turned phone without losing a key", async () => {
    const page = await open({ viewport: { width: 390, height: 844, hasTouch: true, isMobile: true } });
    try {
      const font = () => page.page.evaluate(() => window.sectorplan.terminal.options.fontSize);
      const upright = await font();
      await page.type("6");
      await page.page.setViewport({ width: 844, height: 390, hasTouch: true, isMobile: true });
      await page.page.waitForFunction((before) => window.sectorplan.terminal.options.fontSize !== before, {}, upright);
      const shown = await geometry(page, "#terminal");
      assert.ok(shown.scrollWidth <= shown.width && shown.box.right <= shown.width);
      await page.type("0\r");
      await page.waitForText("geef de dikte van het platvorm");
      assert.match(await page.text(), /zwaartepunt vanaf het platvorm 60\n/);
    } finally {
      await page.close();
    }
  });

  // The page's own texts follow the first of the browser's languages it has; the terminal's
  // element stays Dutch, as the program is.
  const LANGUAGES = [
    [["nl-NL", "nl"], "nl", "Nieuwe ronde", "Klaar."],
    [["nl-BE", "en"], "nl", "Nieuwe ronde", "Klaar."],
    [["en-GB", "nl"], "en", "New run", "Done."],
    [["de-DE", "fr"], "nl", "Nieuwe ronde", "Klaar."],
    [["fr-FR", "en-US", "nl"], "en", "New run", "Done."],
  ];
  for (const [languages, lang, button, done] of LANGUAGES) {
    test(`a browser asking for ${languages.join(", ")} gets the page's texts in ${lang}`, async () => {
      const page = await open({ languages });
      try {
        await page.type(WORKED_EXAMPLE, "nnnn");
        assert.equal(await page.exitStatus(), 0);
        const texts = await page.page.evaluate(() => ({
          lang: document.documentElement.lang,
          terminal: document.getElementById("terminal").lang,
          button: document.getElementById("restart").textContent,
          status: document.getElementById("status").textContent,
        }));
        assert.deepEqual(texts, { lang, terminal: "nl", button, status: done });
      } finally {
        await page.close();
      }
    });
  }

  // A slow connection paints what has come: the served page's heading and help, with the rest
  // held back, are already in the browser's language.
  test("the heading and help paint in the browser's language while the rest of the page is on its way", async () => {
    const html = readFileSync(join(PAGE_DIR, "index.html"), "utf8");
    const cut = html.indexOf("</header>") + "</header>".length;
    let rest;
    const server = createServer((request, response) => {
      if (request.url !== "/") return response.writeHead(404).end();
      response.writeHead(200, { "Content-Type": "text/html" });
      response.write(html.slice(0, cut));
      rest = () => response.end(html.slice(cut));
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    const page = await browser.newPage();
    try {
      await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, "languages", { get: () => ["en-GB", "nl"] }));
      const loaded = page.goto(`http://127.0.0.1:${server.address().port}/`);
      const parsed = () => page.evaluate(() => document.querySelector("header #manual") !== null).catch(() => false);
      for (let i = 0; i < 200 && !(await parsed()); ++i) await new Promise((resolve) => setTimeout(resolve, 25));
      const shown = await page.evaluate(() => ({
        loading: document.readyState, lang: document.documentElement.lang,
        heading: document.querySelector("h1").textContent, manual: document.getElementById("manual").textContent,
      }));
      assert.deepEqual(shown, {
        loading: "loading", lang: "en", heading: "sectorplan: an equatorial platform with two sectors", manual: "The manual",
      });
      rest();
      await loaded;
    } finally {
      await page.close();
      server.close();
    }
  });

  test("the help before the first question says how numbers are typed, and offers the manual", async () => {
    const page = await open({ viewport: { width: 360, height: 640, hasTouch: true, isMobile: true } });
    try {
      const help = await page.page.$eval("#help", (element) => element.innerText);
      for (const words of ["centimeters", "graden", "52.5", "komma", "aanraakscherm", "Draai de telefoon"]) {
        assert.ok(help.includes(words), `the help says ${words}`);
      }
      const manual = await page.page.$eval("#manual", (button) => [button.textContent, button.getAttribute("aria-haspopup")]);
      assert.deepEqual(manual, ["De handleiding", "dialog"]);
      const viewport = await page.page.$eval("meta[name=viewport]", (meta) => meta.content);
      assert.doesNotMatch(viewport, /user-scalable|maximum-scale/);
    } finally {
      await page.close();
    }
  });

  // The row of keys under the terminal: each sends its key into the queue that typing fills, as
  // the line it leaves at the first prompt shows, and the focus stays in the terminal for the
  // on-screen keyboard. Typed pieces are strings, tapped keys are named by their labels.
  const tap = (label) => ({ tap: label });
  const TOUCH_KEYS = [
    ["the point", ["6", tap("."), "5", tap("Enter")], "6.5"],
    ["Backspace", ["61", tap("Backspace"), "0", tap("Enter")], "60"],
    ["the minus", [tap("-"), "5", tap("Enter")], "-5"],
  ];
  async function tapOn(page, selector, label) {
    const handle = label === undefined ? await page.page.$(selector) : await page.page.evaluateHandle(
      (selector, label) => [...document.querySelectorAll(`${selector} button`)].find((button) => button.textContent === label),
      selector, label);
    // The terminal and its keys lie under the form on a phone: scrolled to, as a finger does.
    await handle.evaluate((element) => element.scrollIntoView({ block: "center" }));
    const box = await handle.boundingBox();
    await page.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  }
  const focused = (page) => page.page.evaluate(() => document.activeElement.className);
  const touchPhone = { viewport: { width: 390, height: 844, hasTouch: true, isMobile: true } };

  for (const [what, pieces, line] of TOUCH_KEYS) {
    test(`the touch keys: ${what} goes into the line as a typed key does`, async () => {
      const page = await open(touchPhone);
      try {
        await tapOn(page, "#terminal");
        assert.match(await focused(page), /xterm-helper-textarea/);
        for (const piece of pieces) {
          if (typeof piece === "string") await page.type(piece);
          else await tapOn(page, "#keys", piece.tap);
        }
        await page.waitForText("geef de dikte van het platvorm");
        assert.equal((await page.text()).split("\n")[5].trim(), `geef de hoogte van het zwaartepunt vanaf het platvorm ${line}`);
        assert.match(await focused(page), /xterm-helper-textarea/, "the keys leave the focus in the terminal");
      } finally {
        await page.close();
      }
    });
  }

  test("the touch keys answer j and n; a tap on the canvas answers nothing and keeps the keyboard", async () => {
    const page = await open(touchPhone);
    try {
      const labels = await page.page.$$eval("#keys button", (buttons) => buttons.map((b) => b.textContent));
      assert.deepEqual(labels, ["j", "n", ".", "-", "Backspace", "Enter"]);
      await tapOn(page, "#terminal");
      await page.type(WORKED_EXAMPLE);
      for (const label of ["n", "n", "j"]) {
        await tapOn(page, "#keys", label);
        await page.waitForKeyWait();
      }
      assert.equal(await page.sideViewShown(), true);
      await tapOn(page, "#canvas");
      assert.match(await focused(page), /xterm-helper-textarea/);
      assert.equal(await page.sideViewShown(), true);
      assert.equal(await page.page.evaluate(() => window.sectorplan.exitStatus), null);
      await tapOn(page, "#keys", "n");
      assert.equal(await page.exitStatus(), 0);
    } finally {
      await page.close();
    }
  });

  test("at the end the new-run button has the focus, Enter starts a new run, Tab goes through the controls in order", async () => {
    const page = await open({ viewport: { width: 800, height: 900 } });
    try {
      await page.type(WORKED_EXAMPLE, "nnj", "n");
      assert.equal(await page.exitStatus(), 0);
      await page.page.waitForFunction(() => document.activeElement.id === "restart");
      // Tab from the manual's link goes to the form, which comes first: the keep group at its head,
      // then its first field; from the dialogue's fold, through each control of the dialogue
      // once, in the page's order.
      await page.page.focus("#manual");
      const head = [];
      for (let i = 0; i < 4; ++i) {
        await page.page.keyboard.press("Tab");
        head.push(await page.page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(head, ["design-new", "design-save", "design-open", "field-Naam"]);
      await page.page.focus("#fold");
      const order = [];
      for (let i = 0; i < 9; ++i) {
        await page.page.keyboard.press("Tab");
        order.push(await page.page.evaluate(() => {
          const element = document.activeElement;
          return element.id || element.dataset.sends || element.className;
        }));
      }
      assert.deepEqual(order, ["xterm-helper-textarea", "j", "n", ".", "-", "\x7f", "\r", "restart", "canvas"]);
      await page.page.focus("#restart");
      await page.page.keyboard.press("Enter");
      await page.waitForText("geef de hoogte van het zwaartepunt");
      assert.equal(await page.page.evaluate(() => window.sectorplan.exitStatus), null);
      assert.match(await page.page.evaluate(() => document.activeElement.className), /xterm-helper-textarea/);
      await page.type("6", key("c", "Control"));
      await page.page.waitForFunction(() => document.activeElement.id === "restart");
      await page.page.keyboard.press("Space");
      await page.waitForText("geef de hoogte van het zwaartepunt");
      assert.equal(await page.page.evaluate(() => window.sectorplan.exitStatus), null);
    } finally {
      await page.close();
    }
  });

  // The worker's cache after a visit: its one name and what it holds of a file.
  const cacheOf = (page, file) => page.page.evaluate(async (file) => {
    const names = await caches.keys();
    const cached = await (await caches.open(names[0])).match(file);
    return { names, text: cached ? await cached.text() : null };
  }, file);
  const controlled = (page) => page.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
    }
  });

  test("served over http, the page runs with no network after one visit, from its own files", async () => {
    const server = await serveFolder(PAGE_DIR);
    const requests = [];
    let page;
    try {
      page = await open({}, server.url);
      page.page.on("requestfailed", (request) => requests.push(request.url()));
      await controlled(page);
      const cached = await page.page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        return { names, files: (await cache.keys()).map((request) => new URL(request.url).pathname) };
      });
      assert.equal(cached.names.length, 1);
      assert.match(cached.names[0], /^sectorplan-[0-9a-f]{16} /);
      assert.ok(cached.names[0].endsWith(" " + server.url), "named by its folder");
      assert.ok(cached.files.includes("/sectorplan.wasm") && cached.files.includes("/"));
      assert.ok(cached.files.every((file) => file === "/" || existsSync(join(PAGE_DIR, file))), "only the page's files");
      await server.close();
      await page.page.setOfflineMode(true);
      await page.page.reload();
      await page.byHand();
      await page.waitForText("geef de hoogte van het zwaartepunt");
      await page.type(WORKED_EXAMPLE, "nnnn");
      assert.equal(await page.exitStatus(), 0);
      assert.deepEqual(page.errors, []);
      assert.deepEqual(requests, []);
    } finally {
      await page?.close();
      await server.close().catch(() => {});
    }
  });

  // The page's sources copied and changed by `change` (given the copy's folder), built by their
  // own make-page.mjs into `folder`, as a new build on a web host would be.
  const webSources = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "web");
  function buildChanged(work, folder, change) {
    const sources = join(work, "web");
    if (!existsSync(sources)) {
      cpSync(webSources, sources, { recursive: true, filter: (path) => !path.includes("node_modules") });
      symlinkSync(join(webSources, "node_modules"), join(sources, "node_modules"));
      cpSync(join(webSources, "..", "desktop"), join(work, "desktop"), { recursive: true });
    }
    change(sources);
    execFileSync(process.execPath, [join(sources, "make-page.mjs"), dirname(PAGE_DIR), folder, process.env.SECTORPLAN_VERSION]);
  }
  // A change in the page's HTML: a comment in a script would not reach the minified page.
  const A_NEW_BUILD = "<!-- a new build -->";
  const changePage = (sources) => appendFileSync(join(sources, "index.html"), A_NEW_BUILD + "\n");

  test("a new build of the page replaces the worker's cache, files and name, at the next visit", async () => {
    const work = mkdtempSync(join(tmpdir(), "sectorplan-rebuild-"));
    const folder = join(work, "page");
    cpSync(PAGE_DIR, folder, { recursive: true });
    const server = await serveFolder(folder);
    let page;
    try {
      page = await open({}, server.url);
      await controlled(page);
      const first = await cacheOf(page, "index.html");
      buildChanged(work, folder, changePage);
      // The visit after the build finds the new worker, which takes over and drops the old cache.
      await page.page.reload();
      await page.page.waitForFunction(async (old) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] !== old;
      }, { timeout: 10000 }, first.names[0]);
      const second = await cacheOf(page, "index.html");
      assert.equal(first.names.length, 1);
      assert.notEqual(second.names[0], first.names[0]);
      assert.ok(second.text.includes(A_NEW_BUILD) && !first.text.includes(A_NEW_BUILD));
      assert.deepEqual(page.errors, []);
    } finally {
      await page?.close();
      await server.close();
      rmSync(work, { recursive: true, force: true });
    }
  });

  // Two builds of the page side by side on one origin, a/ and b/ (two versions, say): a visit to
  // b/ leaves a/'s offline copy whole, and a copy that has gone is filled again at the next visit.
  test("two folders of the page on one origin keep an offline copy each", async () => {
    const work = mkdtempSync(join(tmpdir(), "sectorplan-folders-"));
    const root = join(work, "site");
    cpSync(PAGE_DIR, join(root, "a"), { recursive: true });
    buildChanged(work, join(root, "b"), changePage);
    const server = await serveFolder(root);
    const [a, b] = [server.url + "a/", server.url + "b/"];
    // The caches that hold a folder's index.html, and whether each holds every file of its worker.
    const cachesOf = (folder) => page.page.evaluate(async (index) => {
      const found = [];
      for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        if (await cache.match(index)) found.push({ name, files: (await cache.keys()).length });
      }
      return found;
    }, folder + "index.html");
    const runsOffline = async (folder) => {
      await page.page.setOfflineMode(true);
      try {
        await page.page.goto(folder);
        await page.byHand();
        await page.waitForText("geef de hoogte van het zwaartepunt");
      } finally {
        await page.page.setOfflineMode(false);
      }
    };
    let page;
    try {
      page = await open({}, a);
      await controlled(page);
      const [aCache] = await cachesOf(a);
      assert.ok(aCache && aCache.files > 5, `a/ has its offline copy: ${JSON.stringify(aCache)}`);
      await page.page.goto(b);
      await page.waitForKeyWait();
      await controlled(page);
      assert.equal((await cachesOf(b)).length, 1, "b/ has its offline copy");
      assert.deepEqual(await cachesOf(a), [aCache], "a visit to b/ leaves a/'s copy as it was");
      await runsOffline(a);
      // A copy that has gone (another page's worker or the browser took it) comes back online.
      await page.page.evaluate((name) => caches.delete(name), aCache.name);
      await page.page.goto(a);
      await page.waitForKeyWait();
      await page.page.waitForFunction(async (name, files) => {
        const cache = await caches.open(name);
        return (await cache.keys()).length === files;
      }, { timeout: 10000 }, aCache.name, aCache.files);
      await runsOffline(a);
      assert.deepEqual(page.errors.filter((error) => !error.includes("ERR_INTERNET_DISCONNECTED")), []);
    } finally {
      await page?.close();
      await server.close();
      rmSync(work, { recursive: true, force: true });
    }
  });

  // A service worker runs only over https or from localhost (127.0.0.0/8 counts as that): a host
  // name mapped to 127.0.0.1 is plain http from another address, as a phone that opens a PC's
  // address sees it. The help says where the page works without a network, in every form.
  test("over plain http from another address the page says it will not be kept offline, and the help says where it is", async () => {
    const server = await serveFolder(PAGE_DIR);
    const elsewhere = await launchBrowser("chromium", { args: ["--host-resolver-rules=MAP sectorplan.test 127.0.0.1"] });
    const FORMS = [
      ["from disk", browser, singleFileUrl(), false],
      ["from 127.0.0.1", browser, server.url, false],
      ["from sectorplan.test", elsewhere, server.url.replace("127.0.0.1", "sectorplan.test"), true],
    ];
    try {
      for (const [form, inBrowser, url, notKept] of FORMS) {
        const page = await SectorplanPage.open(inBrowser, url);
        try {
          const shown = await page.page.evaluate(() => ({
            help: document.getElementById("help").innerText,
            notKept: document.getElementById("help-not-offline")?.checkVisibility() ?? false,
            secure: window.isSecureContext,
          }));
          assert.equal(shown.secure, !notKept, form);
          for (const words of ["Zonder netwerk", "https", "localhost", "bestand van schijf"]) {
            assert.ok(shown.help.includes(words), `${form}: the help says ${words}`);
          }
          assert.equal(shown.notKept, notKept, `${form}: the page says it will not be kept offline`);
          if (notKept) assert.match(shown.help, /over gewoon http van een ander adres dan localhost: de browser bewaart haar niet/);
          assert.deepEqual(page.errors, []);
        } finally {
          await page.close();
        }
      }
    } finally {
      await elsewhere.close();
      await server.close();
    }
  });

  // The served page names its worker for the page's script to register; the page from disk has none.
  test("the page from disk links no manifest and registers no service worker", async () => {
    const page = await open();
    try {
      const found = await page.page.evaluate(async () => ({
        manifest: document.querySelector("link[rel=manifest]") !== null,
        worker: document.querySelector("meta[name=service-worker]") !== null,
        icon: document.querySelector("link[rel=icon]").href.startsWith("data:image/svg+xml"),
      }));
      assert.deepEqual(found, { manifest: false, worker: false, icon: true });
    } finally {
      await page.close();
    }
  });

  // What the page's own script leaves in the window beside xterm.js's and the program's: its state
  // (puppeteer's own helpers start with "__" or "puppeteer").
  test("the page's script adds one global, window.sectorplan", async () => {
    const page = await open();
    try {
      const added = await page.page.evaluate(() => {
        const blank = document.body.appendChild(document.createElement("iframe"));
        const own = new Set(Object.getOwnPropertyNames(blank.contentWindow));
        blank.remove();
        return Object.getOwnPropertyNames(window).filter((name) => !own.has(name) && !/^(__|puppeteer)/.test(name)).sort();
      });
      assert.deepEqual(added, ["Terminal", "createSectorplan", "sectorplan"]);
    } finally {
      await page.close();
    }
  });

  // axe-core on the page's own parts, at the first prompt and at the end: the terminal's colours
  // are the program's, so the terminal is left out.
  for (const [when, typed] of [["at the first prompt", ""], ["with the drawing, at the end", WORKED_EXAMPLE + "nnjn"]]) {
    test(`axe-core finds no violation outside the terminal, ${when}`, async () => {
      const require = createRequire(new URL("../../web/package.json", import.meta.url));
      const axe = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
      const page = await open({ viewport: { width: 1366, height: 768 } });
      try {
        if (typed) await page.type(typed);
        await page.page.evaluate(axe);
        const violations = await page.page.evaluate(async () => {
          const result = await window.axe.run({ exclude: [["#terminal"]] });
          return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
        });
        assert.deepEqual(violations, []);
      } finally {
        await page.close();
      }
    });
  }
});
