// The workshop sheet as WebKitGTK prints it, where its driver can print (W3C WebDriver's Print
// Page): one page with the cutting table's numbers and no question of the screen. Debian's
// WebKitWebDriver has no print command yet; the test then says so and skips. Run by engines.sh,
// under its Xvfb.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { PAGE_DIR, singleFileUrl } from "./browser.mjs";
import { WebKitPage, webkitMissing } from "./webkit.mjs";

const missing = (!PAGE_DIR || !existsSync(join(PAGE_DIR, "sectorplan.html")) ? "the page is not built (scripts/web build)" : null)
  || webkitMissing() || (!existsSync("/usr/bin/pdftotext") ? "pdftotext is missing (Debian's poppler-utils)" : null);
if (missing) console.log(`skipped: the sheet printed in WebKit: ${missing}`);

describe("the workshop sheet printed in WebKit", { skip: missing || false }, () => {
  test("the worked example's sheet is one A4 page with the cutting table", async (t) => {
    const page = await WebKitPage.open(singleFileUrl(), { form: true });
    const folder = mkdtempSync(join(tmpdir(), "sectorplan-webkit-print-"));
    try {
      await page.waitFor(() => document.getElementById("result-SECTOR_ZUID") !== null);
      let printed;
      try {
        printed = await page.call("POST", `${page.session}/print`, { orientation: "portrait", page: { width: 21, height: 29.7 } });
      } catch (error) {
        if (!/unknown command/i.test(error.message)) throw error;
        // Said as a note: "skipped: " would mark the engines' whole test skipped.
        console.log("note: the sheet is not printed in WebKit: WebKitWebDriver has no print command (W3C WebDriver's Print Page)");
        t.skip("WebKitWebDriver has no print command");
        return;
      }
      const pdf = join(folder, "sheet.pdf");
      writeFileSync(pdf, Buffer.from(printed, "base64"));
      const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
      assert.equal(Number(/^Pages:\s+(\d+)/m.exec(info)[1]), 1, "one page");
      const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
      for (const figure of ["640.3", "347.15", "852.3", "587.8", "162.4", "769.55"]) assert.ok(text.includes(figure), `the sheet holds ${figure}`);
      assert.doesNotMatch(text, /wilt u nieuwe waarden invoeren/i, "no question of the screen");
    } finally {
      await page.close();
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
