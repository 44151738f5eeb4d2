// The page in Debian's chromium or firefox-esr, headless, through puppeteer-core (the DevTools
// protocol for chromium, WebDriver BiDi for firefox): the browser started as the tests need it, a page of sectorplan opened from disk or over http, its keys typed one by one,
// and its state read back from window.sectorplan (the terminal's cells and colours, the canvas,
// how the run ended) and from the downloads it makes.
import { createRequire } from "node:module";
import { createServer } from "node:http";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { pathToFileURL } from "node:url";

const require = createRequire(new URL("../../web/package.json", import.meta.url));
const puppeteer = require("puppeteer-core");

export const CHROMIUM = "/usr/bin/chromium";
export const FIREFOX = "/usr/bin/firefox-esr";
export const PAGE_DIR = process.env.SECTORPLAN_PAGE;

// A fresh profile each time; no sandbox only where chromium refuses one (as root). `args` are
// chromium's further flags.
export async function launchBrowser(engine = "chromium", { args: more = [] } = {}) {
  if (engine === "firefox") {
    return puppeteer.launch({ browser: "firefox", protocol: "webDriverBiDi", executablePath: FIREFOX, headless: true });
  }
  const profile = mkdtempSync(join(tmpdir(), "sectorplan-chromium-"));
  const args = ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", `--user-data-dir=${profile}`, ...more];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A folder served on 127.0.0.1 at a port of the system's choosing (the page's, or one holding
// several builds of it); `missed` lists
// each path asked for that the folder lacks, for the engines whose drivers tell no failed request.
export async function serveFolder(folder) {
  const missed = [];
  const types = {
    ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
    ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json",
  };
  const server = createServer((request, response) => {
    // A folder's address gives its index.html, as a web host's does.
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname).replace(/^\/+/, "").replace(/(^|\/)$/, "$1index.html");
    const path = join(folder, name);
    if (name.includes("..") || !existsSync(path) || !statSync(path).isFile()) {
      missed.push(request.url);
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(path)] || "application/octet-stream" });
    response.end(readFileSync(path));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, missed, close: () => new Promise((r) => server.close(r)) };
}

export const singleFileUrl = () => pathToFileURL(join(PAGE_DIR, "sectorplan.html")).href;

// The one file downloaded into a folder, once the browser has finished writing it (chromium
// writes a .crdownload first, firefox an empty file beside a .part); null when none came within
// the wait.
export async function downloadIn(folder, waitMs = 5000) {
  for (let i = 0; i < waitMs / 50; ++i) {
    const names = readdirSync(folder);
    const done = names.filter((name) => !/\.(crdownload|part)$/.test(name) && !names.includes(name + ".part"))
      .map((name) => ({ name, bytes: readFileSync(join(folder, name)) })).filter((file) => file.bytes.length > 0);
    if (done.length > 0) return done[0];
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return null;
}

// Keys as the page's tests type them: text key by key ("\r" is Enter), or a named key.
export const key = (name, modifier) => ({ name, modifier });

// The terminal's 25 rows as they show: the text, and each cell's colours as palette indices in
// the ANSI order (the default foreground counted as 7, the default background as 0). Run in the
// page.
export const READ_SCREEN = () => {
  const buffer = window.sectorplan.terminal.buffer.active;
  const cell = buffer.getNullCell();
  const rows = [];
  for (let y = 0; y < 25; ++y) {
    const line = buffer.getLine(buffer.baseY + y);
    const row = { text: "", fg: [], bg: [] };
    for (let x = 0; x < 80; ++x) {
      line.getCell(x, cell);
      row.text += cell.getChars() || " ";
      row.fg.push(cell.isFgDefault() ? 7 : cell.getFgColor());
      row.bg.push(cell.isBgDefault() ? 0 : cell.getBgColor());
    }
    rows.push(row);
  }
  return rows;
};

// The canvas's 640 by 480 pixels as "rrggbb" strings, row after row. Run in the page.
export const READ_CANVAS = () => {
  const canvas = window.sectorplan.canvas;
  const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  const hex = (v) => v.toString(16).padStart(2, "0");
  const pixels = [];
  for (let i = 0; i < data.length; i += 4) pixels.push(hex(data[i]) + hex(data[i + 1]) + hex(data[i + 2]));
  return pixels;
};

// The form's button that starts a run to type by hand in the terminal. Run in the page.
export const BY_HAND = () => document.getElementById("by-hand").click();

export class SectorplanPage {
  constructor(page, downloads, context) {
    this.page = page;
    this.downloads = downloads;
    this.context = context;
    this.errors = [];
    page.on("pageerror", (error) => this.errors.push(error.message));
    page.on("console", (message) => { if (message.type() === "error") this.errors.push(message.text()); });
    // A request of the page's that fails, or is answered with an error, is an error of the page's
    // too; a download's blob: URL ends as the browser takes it over, which is no failure.
    page.on("requestfailed", (request) => {
      if (!request.url().startsWith("blob:")) this.errors.push(`request failed: ${request.url()}`);
    });
    page.on("response", (response) => { if (response.status() >= 400) this.errors.push(`${response.status()}: ${response.url()}`); });
  }

  // The browser's languages are the tests' choice: Dutch unless a test asks otherwise. The page
  // opens with the form's worked example computed; unless `form` is asked for, the tests then
  // take the terminal as a user does who types there ("Zelf typen in de terminal"): a fresh run,
  // waiting for its first answer. A page opened here is a first visit, with no design kept by an
  // earlier page of the same browser, unless `keepStored`; its own reloads keep what it keeps.
  // `init` runs in the page before the page's own script.
  static async open(browser, url, { languages = ["nl-NL", "nl"], viewport = { width: 1400, height: 1200 }, form = false,
    keepStored = false, init = null } = {}) {
    // Downloads into a folder of the page's own: in firefox through a context of its own (which
    // takes a download folder there), in chromium through the DevTools protocol, the page in the
    // default context, whose permissions a test may set.
    const downloads = mkdtempSync(join(tmpdir(), "sectorplan-downloads-"));
    const firefox = browser.protocol === "webDriverBiDi";
    const context = firefox ? await browser.createBrowserContext({ downloadBehavior: { policy: "allow", downloadPath: downloads } }) : null;
    const page = await (context || browser).newPage();
    if (!firefox) {
      const session = await page.createCDPSession();
      await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    }
    await page.evaluateOnNewDocument((preferred) => {
      Object.defineProperty(navigator, "languages", { get: () => preferred });
    }, languages);
    // Once a tab: the tab's session storage remembers that its first document forgot (a script
    // taken off again after the first load may still run on a later one).
    if (!keepStored) {
      await page.evaluateOnNewDocument(() => {
        try {
          if (sessionStorage.getItem("sectorplan-tests-forgot")) return;
          sessionStorage.setItem("sectorplan-tests-forgot", "1");
          localStorage.removeItem("sectorplan.ontwerp");
        } catch {
          // A page whose storage is refused has nothing kept.
        }
      });
    }
    if (init) await page.evaluateOnNewDocument(init);
    await page.setViewport(viewport);
    const opened = new SectorplanPage(page, downloads, context);
    await page.goto(url);
    await opened.waitForKeyWait();
    if (!form) await opened.byHand();
    return opened;
  }

  async close() {
    await (this.context || this.page).close();
    rmSync(this.downloads, { recursive: true, force: true });
  }

  // Once the page has loaded: a fresh run to type in by hand, waiting for its first answer.
  async byHand() {
    await this.waitForKeyWait();
    await this.page.evaluate(BY_HAND);
    await this.waitForKeyWait();
  }

  // The program waits for a key with all its output on the terminal, or the run has ended.
  async waitForKeyWait() {
    await this.page.waitForFunction(() => window.sectorplan && (window.sectorplan.waitingForKey || window.sectorplan.exitStatus !== null),
      { timeout: 10000 });
  }

  async waitForText(text) {
    await this.page.waitForFunction((wanted) => {
      const buffer = window.sectorplan.terminal.buffer.active;
      for (let y = 0; y < buffer.length; ++y) if (buffer.getLine(y).translateToString(true).includes(wanted)) return true;
      return false;
    }, { timeout: 10000 }, text);
    await this.waitForKeyWait();
  }

  // Types each piece, then waits until the program waits again (or has ended).
  async type(...pieces) {
    for (const piece of pieces) {
      if (typeof piece === "string") {
        for (const c of piece) await this.page.keyboard.type(c);
      } else if (piece.modifier) {
        await this.page.keyboard.down(piece.modifier);
        await this.page.keyboard.press(piece.name);
        await this.page.keyboard.up(piece.modifier);
      } else {
        await this.page.keyboard.press(piece.name);
      }
    }
    await this.waitForKeyWait();
  }

  async pageErrors() {
    return this.errors;
  }

  async exitStatus() {
    await this.page.waitForFunction(() => window.sectorplan.exitStatus !== null, { timeout: 10000 });
    return this.page.evaluate(() => window.sectorplan.exitStatus);
  }

  async screen() {
    return this.page.evaluate(READ_SCREEN);
  }

  async text() {
    return (await this.screen()).map((row) => row.text.trimEnd()).join("\n");
  }

  async canvasPixels() {
    return this.page.evaluate(READ_CANVAS);
  }

  async sideViewShown() {
    return this.page.evaluate(() => !document.getElementById("sideview").hidden);
  }

  async download(waitMs = 5000) {
    return downloadIn(this.downloads, waitMs);
  }
}

// Sets the form's fields and choices (unit, hemisphere, pitch by their inputs' names; drive for
// the drive's switch) in one go, as one change of the form. Run in the page.
export const FORM_CHANGE = (fields, choices = {}) => {
  const form = document.getElementById("design-form");
  for (const [name, value] of Object.entries(fields)) form.elements[name].value = value;
  for (const [name, value] of Object.entries(choices)) {
    if (name === "drive") document.getElementById("with-drive").checked = value;
    else form.querySelector(`input[name="${name}"][value="${value}"]`).checked = true;
  }
  form.dispatchEvent(new Event("input", { bubbles: true }));
};
