// The manual inside the page: sectorplan.html opened from a folder that holds nothing else, in
// headless chromium and firefox. The manual opens in a dialog in the page's language, switches to
// the other one, closes with Escape, and the run it interrupted is still at its prompt and takes
// the next key; no link in the page leaves it; in chromium also the manual's own links, axe-core's
// check of the open dialog and screenshots at a phone's and a laptop's size. And, in node, what
// the build lets into the page of a manual's HTML, and how it writes it in (web/manual-text.mjs).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

import { CHROMIUM, FIREFOX, PAGE_DIR, SectorplanPage, launchBrowser } from "./browser.mjs";
import { manualContent, manualData } from "../../web/manual-text.mjs";

const SCREENSHOTS = process.env.SECTORPLAN_SCREENSHOTS;
const pageMissing = !PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)" : null;

// A heading of each language's manual, and the first prompt's answer and the prompt after it.
const HEADING = { nl: "IN EEN BROWSER", en: "IN A BROWSER" };
const LANGUAGES = [
  ["a Dutch browser", ["nl-NL", "nl"], "nl", "en"],
  ["an English one", ["en-GB", "nl"], "en", "nl"],
];

const dialogState = (page) => page.page.evaluate(() => {
  const dialog = document.getElementById("manual-dialog"), text = document.getElementById("manual-text");
  return {
    open: dialog.open, lang: text.lang, text: text.textContent, switchTo: document.getElementById("manual-switch").dataset.lang,
    focus: document.activeElement.classList.contains("xterm-helper-textarea") ? "the terminal" : document.activeElement.id,
  };
});

const ENGINES = [
  ["chromium", () => !existsSync(CHROMIUM) && `${CHROMIUM} is missing`],
  ["firefox", () => !existsSync(FIREFOX) && `${FIREFOX} is missing (Debian's firefox-esr)`],
];

for (const [engine, engineMissing] of ENGINES) {
  const missing = pageMissing || engineMissing();
  if (missing) console.log(`skipped: ${engine}: ${missing}`);

  describe(`the manual in the one file, in ${engine}`, { skip: missing || false }, () => {
    let browser, folder, url;
    before(async () => {
      browser = await launchBrowser(engine);
      // The one file as it is mailed or installed: nothing beside it.
      folder = mkdtempSync(join(tmpdir(), "sectorplan-alone-"));
      copyFileSync(join(PAGE_DIR, "sectorplan.html"), join(folder, "sectorplan.html"));
      url = pathToFileURL(join(folder, "sectorplan.html")).href;
      if (SCREENSHOTS) mkdirSync(SCREENSHOTS, { recursive: true });
    });
    after(async () => {
      await browser?.close();
      if (folder) rmSync(folder, { recursive: true, force: true });
    });

    for (const [who, languages, lang, other] of LANGUAGES) {
      test(`for ${who} it opens in ${lang}, switches to ${other} and back, closes with Escape, and the run goes on`, async () => {
        const page = await SectorplanPage.open(browser, url, { languages });
        try {
          await page.type("60\r");
          await page.waitForText("geef de dikte van het platvorm");
          const screen = await page.text();
          await page.page.click("#manual");
          let shown = await dialogState(page);
          assert.equal(shown.open, true);
          assert.equal(shown.lang, lang);
          assert.ok(shown.text.includes(HEADING[lang]), `the ${lang} manual shows`);
          assert.equal(shown.focus, "manual-text", "the manual's text has the keyboard, to scroll it");
          await page.page.click("#manual-switch");
          shown = await dialogState(page);
          assert.deepEqual([shown.lang, shown.switchTo, shown.text.includes(HEADING[other])], [other, lang, true]);
          await page.page.click("#manual-switch");
          assert.equal((await dialogState(page)).lang, lang);
          await page.page.keyboard.press("Escape");
          shown = await dialogState(page);
          assert.deepEqual([shown.open, shown.focus], [false, "the terminal"]);
          assert.equal(await page.page.evaluate(() => window.sectorplan.exitStatus), null);
          assert.equal(await page.text(), screen, "the run is at its prompt as it was; Escape never reached it");
          await page.type("2\r");
          await page.waitForText("geef de hoogte van de onderkant");
          assert.equal(await page.page.evaluate(() => location.href), url, "the page never left its address");
          assert.deepEqual(await page.pageErrors(), []);
        } finally {
          await page.close();
        }
      });
    }

    test("its close button gives the keyboard back to the terminal, and nothing was fetched", async () => {
      const page = await SectorplanPage.open(browser, url);
      try {
        await page.page.click("#manual");
        await page.page.click("#manual-close");
        assert.deepEqual(await dialogState(page).then(({ open, focus }) => [open, focus]), [false, "the terminal"]);
        await page.type("60\r");
        await page.waitForText("geef de dikte van het platvorm");
        assert.deepEqual(readdirSync(folder), ["sectorplan.html"]);
        assert.deepEqual(await page.pageErrors(), []);
      } finally {
        await page.close();
      }
    });
  });
}

describe("the manual's links and looks, in chromium", { skip: pageMissing || (!existsSync(CHROMIUM) && `${CHROMIUM} is missing`) || false }, () => {
  let browser;
  before(async () => {
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
  });

  test("no link in the page points to a file: every href is a place in it, or a data: or blob: URL", async () => {
    const page = await SectorplanPage.open(browser, pathToFileURL(join(PAGE_DIR, "sectorplan.html")).href);
    try {
      const links = () => page.page.evaluate(() => {
        const all = [...document.querySelectorAll("[href], [src]")];
        for (const data of document.querySelectorAll('script[type="application/json"]')) {
          const parsed = document.createElement("template");
          parsed.innerHTML = JSON.parse(data.textContent);
          all.push(...parsed.content.querySelectorAll("[href], [src]"));
        }
        return all.map((element) => element.getAttribute("href") ?? element.getAttribute("src"));
      });
      const elsewhere = (found) => found.filter((link) => !/^(#|data:|blob:)/.test(link));
      assert.deepEqual(elsewhere(await links()), [], "as the page loads");
      await page.page.click("#manual");
      await page.page.click("#manual-switch");
      const shown = await links();
      const contents = await page.page.evaluate(() => [JSON.parse(document.getElementById("manual-en").textContent),
        document.getElementById("manual-text").innerHTML].map((html) => html.split('<a href="#manual-en-').length - 1));
      assert.ok(contents[0] > 10 && contents[1] === contents[0], `the English manual's contents, shown: ${contents}`);
      assert.deepEqual(elsewhere(shown), [], "with the manual open");
      const lost = await page.page.evaluate(() => [...document.querySelectorAll('#manual-text a[href^="#"]')]
        .map((link) => link.getAttribute("href")).filter((href) => !document.getElementById(href.slice(1))));
      assert.deepEqual(lost, [], "each of the shown manual's links has its place");
    } finally {
      await page.close();
    }
  });

  test("a link in the manual scrolls the dialog to its section; the address and the page stay", async () => {
    const page = await SectorplanPage.open(browser, pathToFileURL(join(PAGE_DIR, "sectorplan.html")).href,
      { viewport: { width: 800, height: 600 } });
    try {
      await page.page.evaluate(() => window.scrollTo(0, 40));
      const before = await page.page.evaluate(() => ({ href: location.href, scroll: window.scrollY }));
      await page.page.click("#manual");
      const link = await page.page.evaluateHandle((heading) => [...document.querySelectorAll("#manual-text a")]
        .find((a) => a.textContent === heading), HEADING.nl);
      await link.click();
      const place = await page.page.evaluate(() => {
        const text = document.getElementById("manual-text"), heading = document.activeElement;
        return {
          heading: heading.tagName + " " + heading.textContent.trim(), open: document.getElementById("manual-dialog").open,
          offset: Math.round(heading.getBoundingClientRect().top - text.getBoundingClientRect().top), scrolled: text.scrollTop > 0,
          href: location.href, scroll: window.scrollY,
        };
      });
      assert.deepEqual(place, { heading: `H2 ${HEADING.nl}`, open: true, offset: 0, scrolled: true, ...before });
    } finally {
      await page.close();
    }
  });

  // Screenshots for a person to look at: the dialog within the window, its buttons in view.
  for (const [width, height] of [[360, 640], [1366, 768]]) {
    test(`at ${width}x${height} the open manual is within the window, and axe-core finds no violation in it`, async () => {
      const require = createRequire(new URL("../../web/package.json", import.meta.url));
      const axe = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");
      const phone = width < 600;
      const page = await SectorplanPage.open(browser, pathToFileURL(join(PAGE_DIR, "sectorplan.html")).href,
        { viewport: { width, height, hasTouch: phone, isMobile: phone } });
      try {
        await page.page.click("#manual");
        const boxes = await page.page.evaluate(() => Object.fromEntries(["manual-dialog", "manual-switch", "manual-close", "manual-text"]
          .map((id) => [id, document.getElementById(id).getBoundingClientRect().toJSON()])));
        for (const [id, box] of Object.entries(boxes)) {
          const inside = box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height && box.width > 0;
          assert.ok(inside, `#${id} is in view: ${JSON.stringify(box)}`);
        }
        assert.ok(boxes["manual-text"].height > height / 2, "the manual's text has most of the window");
        if (SCREENSHOTS) await page.page.screenshot({ path: join(SCREENSHOTS, `manual-${width}x${height}.png`) });
        await page.page.evaluate(axe);
        const violations = await page.page.evaluate(async () => {
          const result = await window.axe.run({ include: [["#manual-dialog"]] });
          return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
        });
        assert.deepEqual(violations, []);
      } finally {
        await page.close();
      }
    });
  }
});

// What the build takes from a manual's HTML: text, its layout and places in the same manual;
// never a script, a handler, a style sheet or anything that loads or leads elsewhere.
const SANITIZED = [
  ["a script and a style sheet, with their contents", '<head><style>p{}</style></head><p>a<script>alert(1)</script>b</p>', "<p>ab</p>"],
  ["a handler and an id of its own", '<p onclick="x()" id="help">a</p>', "<p>a</p>"],
  ["an anchor, renamed, and a link to it", '<a href="#SEE ALSO">see</a><a name="SEE ALSO"></a>',
    '<a href="#manual-nl-SEE-ALSO">see</a><a id="manual-nl-SEE-ALSO"></a>'],
  ["links to a file, a site or a script, kept as text", '<a href="sectorplan.nl.html">x</a><a href="https://a.example/">y</a><a href="javascript:x()">z</a>',
    "<a>x</a><a>y</a><a>z</a>"],
  ["a style's margins, but what could load", '<p style="margin-left:11%; background:url(x.png); margin-top: 1em">a</p>',
    '<p style="margin-left:11%; margin-top: 1em">a</p>'],
  ["an attribute that is more than a word", '<td width="1%" align="left" valign="x y">a</td>', '<td width="1%" align="left">a</td>'],
  ["a stray angle bracket", "<p>a < b > c</p>", "<p>a &lt; b &gt; c</p>"],
  ["blanks: a run is one, but in <pre>", "<p>a\n\n  b</p>\n<pre>1\n  2</pre>", "<p>a b</p> <pre>1\n  2</pre>"],
];
for (const [what, html, content] of SANITIZED) {
  test(`a manual's HTML in the page: ${what}`, () => {
    assert.equal(manualContent(html, "nl"), content);
  });
}

test("a manual's data block holds no \"<\" but its own tags, and gives back its HTML", () => {
  const block = manualData({ nl: "<p>a &lt;/script&gt; b</p>" });
  const [, inside] = /^<script type="application\/json" id="manual-nl">(.*)<\/script>$/.exec(block);
  assert.equal(inside.includes("<"), false);
  assert.equal(JSON.parse(inside), "<p>a &lt;/script&gt; b</p>");
});

test("a manual's HTML with an element the page does not carry ends the build", () => {
  for (const html of ['<p><img src="grohtml-1.png"></p>', "<p>a</template><script>x()</script>", "<p><iframe></iframe></p>", "<script>"]) {
    assert.throws(() => manualContent(html, "en"), /the en manual's HTML/, html);
  }
});
