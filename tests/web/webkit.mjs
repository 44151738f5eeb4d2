// The page in Debian's WebKitGTK: MiniBrowser driven by WebKitWebDriver, which speaks W3C
// WebDriver over HTTP (node's fetch). It needs an X display (the test's own Xvfb, in DISPLAY).
// MiniBrowser writes downloads to the XDG download folder (user-dirs.dirs) of a HOME of the test's own, and
// WebKit hands no console messages to the driver, so the page's errors are gathered in the page
// itself. The same questions as SectorplanPage in browser.mjs, the same answers.
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { BY_HAND, READ_CANVAS, READ_SCREEN, downloadIn } from "./browser.mjs";

export const WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver";

// MiniBrowser's path, from the package that ships it.
export function miniBrowser() {
  try {
    const files = execFileSync("dpkg", ["-L", "libwebkit2gtk-4.1-0"], { encoding: "utf8" }).split("\n");
    return files.find((file) => file.endsWith("/MiniBrowser")) || null;
  } catch {
    return null;
  }
}

const freePort = () => new Promise((resolve) => {
  const server = createServer().listen(0, "127.0.0.1", () => {
    const { port } = server.address();
    server.close(() => resolve(port));
  });
});
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WebDriver's key codes for the keys the tests name.
const KEYS = { Enter: "\uE007", Escape: "\uE00C", Backspace: "\uE003", ArrowLeft: "\uE012", ArrowUp: "\uE013", Control: "\uE009" };

// Errors in the page, kept where the tests can read them: uncaught ones and console.error's.
const HOOK_ERRORS = () => {
  window.sectorplanErrors = [];
  window.addEventListener("error", (event) => window.sectorplanErrors.push(String(event.message)));
  window.addEventListener("unhandledrejection", (event) => { if (!event.defaultPrevented) window.sectorplanErrors.push(String(event.reason)); });
  const error = console.error.bind(console);
  console.error = (...args) => { window.sectorplanErrors.push(args.join(" ")); error(...args); };
};

export class WebKitPage {
  static async open(url, { form = false } = {}) {
    const home = mkdtempSync(join(tmpdir(), "sectorplan-webkit-"));
    const downloads = join(home, "Downloads");
    mkdirSync(downloads);
    mkdirSync(join(home, ".config"));
    writeFileSync(join(home, ".config", "user-dirs.dirs"), 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n');
    const port = await freePort();
    const env = { ...process.env, HOME: home, XDG_DOWNLOAD_DIR: downloads, XDG_CONFIG_HOME: join(home, ".config") };
    const driver = spawn(WEBKIT_DRIVER, [`--port=${port}`], { env, stdio: "ignore" });
    const page = new WebKitPage(`http://127.0.0.1:${port}`, driver, home, downloads);
    for (let i = 0; ; ++i) {
      try {
        await fetch(page.base + "/status");
        break;
      } catch (error) {
        if (i > 100) throw error;
        await sleep(50);
      }
    }
    const session = await page.call("POST", "/session", {
      capabilities: { alwaysMatch: { "webkitgtk:browserOptions": { binary: miniBrowser(), args: ["--automation"] } } },
    });
    page.session = `/session/${session.sessionId}`;
    await page.call("POST", `${page.session}/url`, { url });
    await page.script(HOOK_ERRORS);
    await page.waitForKeyWait();
    // As SectorplanPage.open: the terminal, unless the form's own run is asked for.
    if (!form) {
      await page.script(BY_HAND);
      await page.waitForKeyWait();
    }
    return page;
  }

  constructor(base, driver, home, downloads) {
    Object.assign(this, { base, driver, home, downloads, session: null });
  }

  async call(method, path, body) {
    const response = await fetch(this.base + path, {
      method, headers: { "Content-Type": "application/json" }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  }

  // Runs a function of the tests' in the page and returns its value.
  script(fn, ...args) {
    return this.call("POST", `${this.session}/execute/sync`, { script: `return (${fn})(...arguments);`, args });
  }

  async waitFor(fn, ...args) {
    for (let i = 0; i < 200; ++i) {
      if (await this.script(fn, ...args)) return;
      await sleep(50);
    }
    throw new Error(`waited in vain for ${fn}`);
  }

  waitForKeyWait() {
    return this.waitFor(() => window.sectorplan && (window.sectorplan.waitingForKey || window.sectorplan.exitStatus !== null));
  }

  async waitForText(text) {
    await this.waitFor((wanted) => {
      const buffer = window.sectorplan.terminal.buffer.active;
      for (let y = 0; y < buffer.length; ++y) if (buffer.getLine(y).translateToString(true).includes(wanted)) return true;
      return false;
    }, text);
    await this.waitForKeyWait();
  }

  // The same pieces as SectorplanPage.type: text key by key, or a named key with its modifier.
  async type(...pieces) {
    const actions = [];
    for (const piece of pieces) {
      if (typeof piece === "string") {
        for (const c of piece) {
          const value = c === "\r" ? KEYS.Enter : c;
          actions.push({ type: "keyDown", value }, { type: "keyUp", value });
        }
      } else {
        const value = KEYS[piece.name] || piece.name;
        if (piece.modifier) actions.push({ type: "keyDown", value: KEYS[piece.modifier] });
        actions.push({ type: "keyDown", value }, { type: "keyUp", value });
        if (piece.modifier) actions.push({ type: "keyUp", value: KEYS[piece.modifier] });
      }
    }
    await this.call("POST", `${this.session}/actions`, { actions: [{ type: "key", id: "keyboard", actions }] });
    await this.waitForKeyWait();
  }

  async exitStatus() {
    await this.waitFor(() => window.sectorplan.exitStatus !== null);
    return this.script(() => window.sectorplan.exitStatus);
  }

  screen() {
    return this.script(READ_SCREEN);
  }

  async text() {
    return (await this.screen()).map((row) => row.text.trimEnd()).join("\n");
  }

  canvasPixels() {
    return this.script(READ_CANVAS);
  }

  pageErrors() {
    return this.script(() => window.sectorplanErrors);
  }

  // The window's outer size, as a user would drag it.
  async resize(width, height) {
    await this.call("POST", `${this.session}/window/rect`, { width, height });
  }

  // The page as shown, a PNG.
  async screenshot() {
    return Buffer.from(await this.call("GET", `${this.session}/screenshot`), "base64");
  }

  download(waitMs) {
    return downloadIn(this.downloads, waitMs);
  }

  // The session ends before the driver does, or MiniBrowser stays behind.
  async close() {
    if (this.session) await this.call("DELETE", this.session).catch(() => {});
    this.driver.kill();
    await new Promise((resolve) => this.driver.exitCode !== null ? resolve() : this.driver.once("exit", resolve));
    rmSync(this.home, { recursive: true, force: true });
  }
}

export const webkitMissing = () => !existsSync(WEBKIT_DRIVER) ? `${WEBKIT_DRIVER} is missing (Debian's webkit2gtk-driver)`
  : !miniBrowser() ? "MiniBrowser is missing (Debian's libwebkit2gtk-4.1-0)"
  : !process.env.DISPLAY ? "no X display for WebKitGTK (run under tests/web/engines.sh)" : null;
