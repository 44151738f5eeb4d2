// The native program as the page is compared with it: its screens in a real 80x25 terminal
// (tmux, as the tmux tests read them), its report file through pipes, and its canvas as palette
// indices (canvas_indices).
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export const NATIVE_BUILD = process.env.SECTORPLAN_NATIVE_BUILD;
export const NATIVE_PROGRAM = NATIVE_BUILD && join(NATIVE_BUILD, "sectorplan");
export const CANVAS_INDICES = NATIVE_BUILD && join(NATIVE_BUILD, "tests", "web", "canvas_indices");

// Why the native side cannot be had, or null.
export function nativeMissing() {
  for (const file of [NATIVE_PROGRAM, CANVAS_INDICES]) {
    if (!file || !existsSync(file)) return `${file || "SECTORPLAN_NATIVE_BUILD"} is missing: build the native program and its tests first`;
  }
  return null;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// One SGR sequence applied to the colours; the ANSI order, defaults as 7 on 0.
function applySgr(parameters, colours) {
  const codes = parameters === "" ? [0] : parameters.split(";").map(Number);
  for (let i = 0; i < codes.length; ++i) {
    const code = codes[i];
    if (code === 0) { colours.fg = 7; colours.bg = 0; }
    else if (code >= 30 && code <= 37) colours.fg = code - 30;
    else if (code >= 90 && code <= 97) colours.fg = code - 90 + 8;
    else if (code === 39) colours.fg = 7;
    else if (code >= 40 && code <= 47) colours.bg = code - 40;
    else if (code >= 100 && code <= 107) colours.bg = code - 100 + 8;
    else if (code === 49) colours.bg = 0;
    else if ((code === 38 || code === 48) && codes[i + 1] === 5) {
      colours[code === 38 ? "fg" : "bg"] = codes[i + 2];
      i += 2;
    }
  }
}

// tmux's capture-pane -e of one row as 80 cells, like SectorplanPage.screen's rows.
export function parseCapturedRow(line) {
  const row = { text: "", fg: [], bg: [] };
  const colours = { fg: 7, bg: 0 };
  for (let i = 0; i < line.length && row.text.length < 80;) {
    const match = /^\x1b\[([0-9;]*)m/.exec(line.slice(i));
    if (match) {
      applySgr(match[1], colours);
      i += match[0].length;
      continue;
    }
    row.text += line[i++];
    row.fg.push(colours.fg);
    row.bg.push(colours.bg);
  }
  while (row.text.length < 80) {
    row.text += " ";
    row.fg.push(7);
    row.bg.push(0);
  }
  return row;
}

// The native program in tmux at 80x25: `steps` are [bytes to type, text to wait for]; the screen
// is read after each. The run's exit status comes last.
export async function nativeScreens(steps) {
  const socket = `sectorplan-web-${process.pid}-${Date.now()}`;
  const work = mkdtempSync(join(tmpdir(), "sectorplan-native-"));
  const t = (...args) => execFileSync("tmux", ["-L", socket, ...args], { encoding: "utf8" });
  const status = join(work, "status");
  try {
    t("-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25",
      `env TERM=xterm-256color sh -c '${NATIVE_PROGRAM}; echo $? > ${status}; sleep 600'`);
    t("set-option", "-g", "status", "off");
    const capture = () => t("capture-pane", "-p", "-e", "-S", "0", "-E", "24").split("\n").slice(0, 25).map(parseCapturedRow);
    const plain = () => t("capture-pane", "-p");
    const screens = [];
    for (const [bytes, waitFor] of steps) {
      for (const c of bytes) {
        t("send-keys", "-H", c.charCodeAt(0).toString(16));
        await sleep(5);
      }
      for (let i = 0; ; ++i) {
        if (waitFor === null ? existsSync(status) && readFileSync(status, "utf8").trim() !== "" : plain().includes(waitFor)) break;
        if (i > 200) throw new Error(`the native program never showed: ${waitFor}\n${plain()}`);
        await sleep(50);
      }
      await sleep(100);  // the rest of the same output
      screens.push(capture());
    }
    for (let i = 0; !existsSync(status) && i < 100; ++i) await sleep(50);
    screens.exitStatus = existsSync(status) ? Number(readFileSync(status, "utf8")) : null;
    return screens;
  } finally {
    try { t("kill-server"); } catch { /* gone already */ }
    rmSync(work, { recursive: true, force: true });
  }
}

// The native program through pipes in a fresh folder: its exit status, what it wrote and the
// files it left.
export function nativePipeRun(input, fileName) {
  const work = mkdtempSync(join(tmpdir(), "sectorplan-native-"));
  try {
    const run = spawnSync(NATIVE_PROGRAM, [], { input, cwd: work, env: { PATH: process.env.PATH } });
    const file = fileName && existsSync(join(work, fileName)) ? readFileSync(join(work, fileName)) : null;
    return { status: run.status, stdout: run.stdout.toString("latin1"), file };
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

// The native canvas of a design: the palette (16 "rrggbb"), "drawn" or "error CODE", and its
// pixels as palette indices.
export function nativeCanvas(inputs) {
  const lines = execFileSync(CANVAS_INDICES, inputs.map(String), { encoding: "utf8" }).trimEnd().split("\n");
  return { palette: lines[0].split(" ").slice(1), outcome: lines[1], indices: lines.slice(2).join("") };
}
