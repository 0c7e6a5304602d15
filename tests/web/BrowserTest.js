// The browser test: the browser build (build-web/site) in headless
// Chromium, played by its named controls through the same script lines the
// desktop runner takes (the page passes ?script= to the game's --script).
//
//   node tests/web/BrowserTest.js [SITE_FOLDER]
//
// 1. First run, on a fresh browser profile: the whole tutorial, from PLAY to
//    the first upgrade in the Bootcamp. A real click on the page starts its
//    sound. Screenshots of the intro and of the block prompt are checked for
//    their colours.
// 2. The page reloaded: the saved progress is still there ("ftue" false, the
//    same coins, no tutorial prompt), and the second level's fight is
//    played: the summon panel's sign colours and the two monsters are
//    checked in screenshots as the desktop's pixel tests check them; a
//    phone's notch moves the HUD into the safe area; a hidden tab holds the
//    game; a landscape window letterboxes the canvas and the game's drawing
//    surface follows it.
// 3. A browser that keeps no site data (IndexedDB taken away): the page says
//    so, and the game says "Progress cannot be saved" and plays on.
// Every phase fails on an uncaught error, a console error or a failed
// request in the page, and on an error line of the game (but those the
// third phase expects).
//
// Screenshots are kept in $ZAN_WEB_SHOTS (default: build-web/shots). The
// figures (page weight, time to the first frame and to a ready PLAY, the
// fight frames' times, memory) are printed at the end. Exit code 0 when
// every check passed.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { Chromium } = require("./Chromium.js");
const Png = require("./Png.js");
const { start } = require("../../scripts/web/serve.js");

const site = path.resolve(process.argv[2] || "build-web/site");
const shotDir = path.resolve(process.env.ZAN_WEB_SHOTS || path.join(site, "..", "shots"));
const failures = [];
const figures = [];

function check(ok, what) {
  console.log((ok ? "  ok    " : "  FAIL  ") + what);
  if (!ok) failures.push(what);
  return ok;
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- One tab of the game, with what its console said ----------------------
class GamePage {
  constructor(browser, page, name) {
    this.browser = browser;
    this.page = page;
    this.name = name;
    this.lines = [];     // { at (ms since the epoch), text }
    this.problems = [];  // uncaught errors, console errors, failed requests
    this.waiters = [];
    page.on("Runtime.consoleAPICalled", (p) => {
      const text = p.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || "")).join(" ");
      if (p.type === "error" || p.type === "assert") this.problems.push("console." + p.type + ": " + text);
      this.lines.push({ at: p.timestamp, text });
      this.waiters = this.waiters.filter((w) => !(w.pattern.test(text) && (w.resolve({ at: p.timestamp, text }), true)));
    });
    page.on("Runtime.exceptionThrown", (p) => {
      const d = p.exceptionDetails;
      this.problems.push("uncaught: " + ((d.exception && d.exception.description) || d.text));
    });
    page.on("Log.entryAdded", (p) => {
      if (p.entry.level === "error") this.problems.push("browser: " + p.entry.text + (p.entry.url ? " (" + p.entry.url + ")" : ""));
    });
  }

  static async open(browser, name, { width = 540, height = 960, before = null } = {}) {
    const page = await browser.newPage();
    const game = new GamePage(browser, page, name);
    await game.resize(width, height);
    await page.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });
    if (before) await page.send("Page.addScriptToEvaluateOnNewDocument", { source: before });
    return game;
  }

  resize(width, height) {
    return this.page.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: false });
  }

  async go(url) {
    this.lines = [];
    this.loadedAt = Date.now();
    await this.page.send("Page.navigate", { url });
  }

  // The first console line matching `pattern` (said already, or to come).
  waitFor(pattern, seconds, what) {
    const seen = this.lines.find((l) => pattern.test(l.text));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`${this.name}: no "${what || pattern}" within ${seconds} s`)), seconds * 1000);
      this.waiters.push({ pattern, resolve: (l) => { clearTimeout(timer); resolve(l); } });
    });
  }
  // The moment the script reached line `number` (1-based).
  scriptLine(number, seconds) {
    return this.waitFor(new RegExp("^\\[info\\] Script " + number + ": "), seconds, "script line " + number);
  }
  said(pattern) { return this.lines.filter((l) => pattern.test(l.text)).map((l) => l.text); }

  evaluate(expression) { return this.page.evaluate(expression); }

  async shot(name) {
    const { data } = await this.page.send("Page.captureScreenshot", { format: "png" });
    const bytes = Buffer.from(data, "base64");
    fs.mkdirSync(shotDir, { recursive: true });
    fs.writeFileSync(path.join(shotDir, name + ".png"), bytes);
    return Png.decode(bytes);
  }

  // A real click (a user gesture for the browser) at page point (x, y).
  async click(x, y) {
    for (const type of ["mousePressed", "mouseReleased"])
      await this.page.send("Input.dispatchMouseEvent", { type, x, y, button: "left", clickCount: 1 });
  }
  // A finger on page point (x, y) for `ms` milliseconds.
  async touch(x, y, ms = 80) {
    await this.page.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await sleep(ms);
    await this.page.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  // A key of the keyboard, down and up (`code` as KeyboardEvent.code names it).
  async key(code, key, keyCode) {
    for (const type of ["keyDown", "keyUp"])
      await this.page.send("Input.dispatchKeyEvent", { type, code, key, windowsVirtualKeyCode: keyCode,
                                                        nativeVirtualKeyCode: keyCode, text: type === "keyDown" ? key : undefined });
  }
  // A button of the test gamepad (standard numbering), pressed for `ms`.
  async pad(button, ms = 200) {
    await this.evaluate(`window.zanTestPad.press(${button}, true)`);
    await sleep(ms);
    await this.evaluate(`window.zanTestPad.press(${button}, false)`);
  }

  // A file of the game's data folder, as the page's file system holds it.
  readSaved(name) {
    return this.evaluate(`(() => { try { return Module.FS.readFile(Module.zanDataFolder + "/${name}", { encoding: "utf8" }); }
                                 catch (e) { return null; } })()`);
  }

  async waitForStorage(seconds) {
    for (let i = 0; i < seconds * 20; ++i) {
      if (await this.evaluate("Module.zanStorageIdle && Module.zanStorageIdle()")) return true;
      await sleep(50);
    }
    return false;
  }

  async frameTimes() {
    return this.evaluate(`(() => {
      const countAt = Module._malloc(4);
      const at = Module._ZanFrameTimes(countAt);
      const n = Module.HEAP32[countAt >> 2];
      Module._free(countAt);
      return Array.from(Module.HEAPF32.subarray(at >> 2, (at >> 2) + n));
    })()`);
  }

  // Checks that nothing went wrong in the page; `expectedErrors` are game
  // error lines this phase provokes.
  checkClean(expectedErrors = []) {
    check(this.problems.length === 0, `${this.name}: no uncaught error, console error or failed request` +
          (this.problems.length ? ": " + this.problems.slice(0, 5).join(" | ") : ""));
    const errors = this.said(/^\[error\] /).filter((l) => !expectedErrors.some((p) => p.test(l)));
    check(errors.length === 0, `${this.name}: the game logged no error` + (errors.length ? ": " + errors.slice(0, 3).join(" | ") : ""));
  }
}

// --- The scripts -------------------------------------------------------------
// Lines are the desktop runner's script lines (README.md); `mark` names a
// wait during which the test takes a screenshot or plays a real input of
// the browser's own (a touch, a click, a key, a gamepad button), where the
// desktop's script has a `tap` or `press` line.
function script(lines) {
  const text = lines.map((l) => (typeof l === "string" ? l : l.line)).join("\n") + "\n";
  const marks = {};
  lines.forEach((l, i) => { if (typeof l !== "string") marks[l.mark] = i + 1; });
  return { text, marks };
}

const tutorial = script([
  "wait-for PlayButton 15",
  // The tutorial frames PLAY once it has grown in and stands still, then
  // moves its frame there: the shot comes after that.
  { line: "wait 1.5", mark: "ready" },
  { line: "wait 1.5", mark: "intro" },
  "tap PlayButton",
  "wait-for SignA 5", "wait 0.8", "tap SignA", "wait 0.5", "tap SignF",
  "wait-for AttackButton 8", "wait 1", "tap AttackButton",
  // The enemy's first attack: the game stops and only the block is offered.
  "wait-for DefendButton 10",
  { line: "wait 1.5", mark: "block" },
  // Held by a real touch: the tutorial goes on to the special only once the
  // player has blocked.
  { line: "wait 2.5", mark: "hold-block" },
  "wait-for SpecialButton 12", "wait 0.5", "tap SpecialButton",
  "wait-for NextButton 15", "wait 2.5", "tap NextButton",
  "wait-for ShopButton 2", "wait 1", "tap ShopButton",
  "wait-for Card_Emberwing 5", "wait 0.8", "tap Card_Emberwing",
  "wait-for UpgradeCoinButton 5", "wait 0.8", "tap UpgradeCoinButton",
  "wait 1",
]);

// PLAY by a touch, the A sign by a mouse click, the F sign by the gamepad's
// d-pad and an attack by the keyboard's Space: each must come through the
// browser for the next line to find what it waits for.
const afterReload = script([
  "wait-for PlayButton 15",
  { line: "wait 2", mark: "touch-play" },
  "wait-for SignA 5", "wait 0.5",
  { line: "wait 1", mark: "click-a" },
  { line: "wait 1", mark: "signs" },
  { line: "wait 1", mark: "pad-f" },
  "wait-for AttackButton 8",
  { line: "wait 1.5", mark: "fight" },
  { line: "wait 1.5", mark: "key-attack" },
  "key Space", "wait 0.4", "key Space",
  { line: "wait 2", mark: "safe-area" },
  { line: "wait 3", mark: "hidden" },
  { line: "wait 2", mark: "landscape" },
  "wait 0.5",
]);

const withoutStorage = script([
  "wait-for PlayButton 15", "wait 0.8", "tap PlayButton",
  "wait-for SignA 5",
  { line: "wait 1", mark: "notice" },
]);

// A standard gamepad, as navigator.getGamepads reports one; the test
// presses its buttons (window.zanTestPad.press(button, down)).
const testPad = `(() => {
  const pad = { id: "Zan test pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard",
                timestamp: 1, axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  navigator.getGamepads = () => [pad, null, null, null];
  window.zanTestPad = { press(button, down) {
    pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
    pad.timestamp = performance.now();
  } };
})();`;

const expectedPrompts = ["Tap PLAY to begin", "Switch on A", "Now F", "Tap to attack", "Hold to block!",
                         "Fire your special!", "You won! Tap NEXT", "Open the Bootcamp", "Pick your monster",
                         "Upgrade it with coins!"];

// --- The phases --------------------------------------------------------------
async function firstRun(browser, base) {
  console.log("First run: the tutorial");
  const game = await GamePage.open(browser, "first run", { before: testPad });
  await game.go(`${base}/?data=browsertest&script=${encodeURIComponent(tutorial.text)}`);

  // The line after the wait for PLAY starts as soon as PLAY can be tapped.
  const ready = await game.scriptLine(tutorial.marks.ready, 40);
  const intro = await game.scriptLine(tutorial.marks.intro, 40);
  const firstFrame = await game.evaluate("performance.timeOrigin + (Module.zanFirstFrameAt || NaN)");
  figures.push(["time to the first frame", ((firstFrame - game.loadedAt) / 1000).toFixed(2) + " s"]);
  figures.push(["time to a ready PLAY (after the splash clip)", ((ready.at - game.loadedAt) / 1000).toFixed(2) + " s"]);
  await sleep(400);
  const introShot = await game.shot("first-intro");
  check(Png.countNear(introShot, 100, 545, 440, 675, 0x2ecc71, 20) > 20000, "intro: the PLAY button in its green");
  check(Png.countNear(introShot, 95, 540, 445, 680, 0xffd23f, 30) > 1500, "intro: the tutorial's frame around PLAY");
  check(Png.colours(introShot, 0, 0, 540, 960) > 40, "intro: real content (many colours)");
  // Sound may only start with a gesture: a real click on an empty part of the intro.
  const before = await game.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
  await game.click(430, 930);
  await sleep(300);
  const after = await game.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
  check(before !== "running" && after === "running", `sound starts at the first tap (audio ${before} -> ${after})`);

  await game.scriptLine(tutorial.marks.block, 40);
  await sleep(700);
  const block = await game.shot("first-block-prompt");
  check(Png.colours(block, 0, 0, 540, 960) > 40, "block prompt: real content (many colours)");
  check(Png.countNear(block, 200, 770, 340, 910, 0x3498db, 20) > 5000, "block prompt: the BLOCK button shown in its blue");
  await game.scriptLine(tutorial.marks["hold-block"], 20);
  await game.touch(270, 840, 1500);  // the BLOCK button, held by a finger

  const end = await game.waitFor(/^\[info\] Run ended with exit code/, 60, "the end of the run");
  check(end.text.endsWith(" 0"), "the tutorial's script ran to its end: " + end.text);
  const prompts = game.said(/^\[info\] Tutorial prompt: /).map((l) => l.replace("[info] Tutorial prompt: ", ""));
  check(JSON.stringify(prompts) === JSON.stringify(expectedPrompts), "every tutorial prompt, in order: " + prompts.join(" / "));
  check(game.said(/^\[info\] Audio on the emscripten driver/).length === 1, "the game's audio runs on the browser's");
  check(game.said(/^\[info\] Sound: SignOn/).length >= 2, "the signs' sounds played");
  check(game.said(/^\[info\] Remote config: fetched 0 parameters/).length === 1,
        "the remote parameters came from the served settings/remote.json");
  check(await game.waitForStorage(5), "every change went out to the browser's storage");
  const saved = { ftue: await game.readSaved("save3/ftue"), money: await game.readSaved("save3/money") };
  check(saved.ftue === "false", `the tutorial is saved as played ("ftue" ${saved.ftue})`);
  check(saved.money !== null && Number(saved.money) >= 0, `the coins are saved (${saved.money})`);
  game.checkClean();
  return { game, saved };
}

async function afterTheReload(game, base, saved) {
  console.log("After a reload: the kept progress and a fight");
  game.name = "after the reload";
  game.problems = [];
  await game.go(`${base}/?data=browsertest&script=${encodeURIComponent(afterReload.text)}`);
  await game.scriptLine(1, 30);
  check(await game.readSaved("save3/ftue") === "false", "after the reload the tutorial is still played (\"ftue\" false)");
  check(await game.readSaved("save3/money") === saved.money, `after the reload the coins are the same (${saved.money})`);

  await game.scriptLine(afterReload.marks["touch-play"], 30);
  await sleep(200);
  await game.touch(270, 610);  // PLAY
  await game.scriptLine(afterReload.marks["click-a"], 30);
  await game.click(100, 810);  // the A sign
  await game.scriptLine(afterReload.marks.signs, 30);
  await sleep(400);
  const signs = await game.shot("reload-signs");
  // Signs sit at x 100, 270 and 440, y 810 on the 540x960 screen.
  check(Png.countNear(signs, 190, 730, 350, 890, 0xe8632b) > 2500, "signs: the F sign in its own orange");
  check(Png.countNear(signs, 360, 730, 520, 890, 0x3d8fd1) > 2500, "signs: the I sign in its own blue");
  check(Png.countNear(signs, 10, 720, 190, 900, 0xffe27a) > 1500, "signs: a lit ring around the switched-on A");
  check(Png.countNear(signs, 190, 720, 520, 900, 0xffe27a) < 100, "signs: no ring around the signs that are off");
  check(Png.countNear(signs, 20, 730, 180, 890, 0x1f5247, 24) > 2500, "signs: the A disc tinted from its own teal");

  await game.scriptLine(afterReload.marks["pad-f"], 30);
  await game.pad(12);  // d-pad up: the F sign
  const fightStart = await game.scriptLine(afterReload.marks.fight, 30);
  const framesBefore = (await game.frameTimes()).length;
  await sleep(700);
  const fight = await game.shot("reload-fight");
  check(Png.countNear(fight, 0, 250, 270, 690, 0xffb03a, 40) > 800, "fight: the player's monster in its yellow-orange");
  // After the tutorial's level the second one comes: its enemy, Pyreling, is orange.
  check(Png.countNear(fight, 270, 250, 540, 690, 0xff8a38, 30) > 800, "fight: the second level's enemy in its orange");
  void fightStart;

  await game.scriptLine(afterReload.marks["key-attack"], 30);
  const attacks = game.said(/^\[info\] Sound: Attack$/).length;
  await game.key("Space", " ", 32);
  await sleep(500);
  check(game.said(/^\[info\] Sound: Attack$/).length > attacks, "keyboard: Space attacks");

  // A notch and a home bar (CSS env(safe-area-inset-*)): the fight's HUD,
  // which keeps to the safe area, moves down below the notch.
  await game.scriptLine(afterReload.marks["safe-area"], 30);
  const hudBar = (image, y0, y1) => Png.countNear(image, 20, y0, 250, y1, 0x2ecc71, 20);
  const plain = await game.shot("reload-safe-area-none");
  await game.page.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: 48, bottom: 34, left: 0, right: 0 } });
  await game.evaluate("window.dispatchEvent(new Event('resize'))");
  await sleep(500);
  const notched = await game.shot("reload-safe-area-notch");
  await game.page.send("Emulation.setSafeAreaInsetsOverride", { insets: {} });
  await game.evaluate("window.dispatchEvent(new Event('resize'))");
  check(hudBar(plain, 60, 95) > 3000 && hudBar(notched, 60, 95) < 300 && hudBar(notched, 108, 143) > 3000,
        `safe area: the HUD's health bar moves below a 48 px notch (rows 60-95: ${hudBar(plain, 60, 95)} -> ` +
        `${hudBar(notched, 60, 95)} green pixels, rows 108-143: ${hudBar(notched, 108, 143)})`);

  // A hidden tab holds the game as a lost focus does on the desktop.
  await game.scriptLine(afterReload.marks.hidden, 30);
  await game.evaluate(`Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
                       document.dispatchEvent(new Event("visibilitychange"))`);
  await sleep(600);
  await game.evaluate(`delete document.hidden; document.dispatchEvent(new Event("visibilitychange"))`);
  await sleep(300);
  check(game.said(/^\[info\] Focus lost: game held/).length === 1, "a hidden tab holds the game");
  check(game.said(/^\[info\] Focus back: game goes on/).length === 1, "the shown tab lets it go on");
  const frames = (await game.frameTimes()).slice(framesBefore);

  // A landscape window: the canvas keeps 9:16 between dark bars, and the
  // game's drawing surface follows it.
  await game.scriptLine(afterReload.marks.landscape, 30);
  await game.resize(960, 540);
  await sleep(700);
  const box = await game.evaluate(`(() => { const r = Module.canvas.getBoundingClientRect();
                                   return { x: r.x, w: r.width, h: r.height, pw: Module.canvas.width, ph: Module.canvas.height }; })()`);
  check(box.h === 540 && Math.abs(box.w - 303) <= 1 && Math.abs(box.x - 328) <= 1,
        `landscape: the canvas is the 9:16 box in the middle (${box.w}x${box.h} at x ${box.x})`);
  check(box.pw === Math.floor(box.w) && box.ph === 540, `landscape: the game draws at that size (${box.pw}x${box.ph})`);
  const wide = await game.shot("reload-landscape");
  check(Png.countNear(wide, 0, 0, 320, 540, 0x14161f, 3) > 320 * 540 * 0.98, "landscape: dark bars beside the canvas");
  check(Png.colours(wide, 330, 0, 630, 540) > 30, "landscape: the game in the canvas");
  await game.resize(540, 960);

  const end = await game.waitFor(/^\[info\] Run ended with exit code/, 60, "the end of the run");
  check(end.text.endsWith(" 0"), "the fight's script ran to its end: " + end.text);
  check(game.said(/^\[info\] Tutorial prompt: /).length === 0, "no tutorial prompt after the reload");
  game.checkClean();

  if (frames.length > 10) {
    const sorted = frames.slice().sort((a, b) => a - b);
    const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
    figures.push(["fight frame (logic and drawing calls), p50 / p99", at(0.5).toFixed(2) + " / " + at(0.99).toFixed(2) +
                  " ms over " + frames.length + " frames"]);
  }
  const metrics = await game.page.send("Performance.enable").then(() => game.page.send("Performance.getMetrics"));
  const metric = (name) => (metrics.metrics.find((m) => m.name === name) || {}).value;
  const wasm = await game.evaluate("Module.HEAP8 ? Module.HEAP8.length : 0");
  figures.push(["memory: the game's WebAssembly memory / the page's JavaScript heap / the tab's renderer process",
                (wasm / 1048576).toFixed(0) + " MB / " + (metric("JSHeapUsedSize") / 1048576).toFixed(1) + " MB / " +
                (game.browser.rendererMemory() / 1048576).toFixed(0) + " MB resident"]);
}

async function withoutSiteData(browser, base) {
  console.log("A browser that keeps no site data");
  const game = await GamePage.open(browser, "no storage", {
    before: "Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => undefined });",
  });
  await game.go(`${base}/?data=nostorage&script=${encodeURIComponent(withoutStorage.text)}`);
  await game.scriptLine(withoutStorage.marks.notice, 40);
  const shown = await game.evaluate("!document.getElementById('notice').hidden && document.getElementById('notice-text').textContent");
  check(typeof shown === "string" && /keeps no data/.test(shown), "the page says the browser keeps no data: " + shown);
  check(game.said(/^\[error\] Progress cannot be saved \(Storage: the browser may not keep/).length === 1,
        "the game says progress cannot be saved, with the browser's reason");
  check(game.said(/Telling the player that progress cannot be saved/).length === 1, "the game shows its notice");
  await game.shot("nostorage-notice");
  const end = await game.waitFor(/^\[info\] Run ended with exit code/, 30, "the end of the run");
  check(end.text.endsWith(" 0"), "the game played on: " + end.text);
  game.checkClean([/^\[error\] Progress cannot be saved/]);
}

function pageWeight() {
  let total = 0;
  const parts = [];
  for (const name of ["zan.wasm", "zan.data", "zan.js", "index.html", "zan-page.js"]) {
    const bytes = fs.readFileSync(path.join(site, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    total += packed;
    parts.push(`${name} ${(packed / 1048576).toFixed(2)}`);
  }
  figures.push(["page weight, gzip-compressed", (total / 1048576).toFixed(2) + " MB (" + parts.join(", ") + ")"]);
}

async function main() {
  const server = await start(site, 0);
  const base = "http://127.0.0.1:" + server.address().port;
  const browser = await Chromium.launch();
  try {
    const { game, saved } = await firstRun(browser, base);
    await afterTheReload(game, base, saved);
    await withoutSiteData(browser, base);
  } catch (error) {
    check(false, error.message);
  } finally {
    await browser.close();
    server.close();
  }
  pageWeight();
  console.log("Figures (headless Chromium on this machine):");
  for (const [what, value] of figures) console.log("  " + what + ": " + value);
  console.log("Screenshots in " + shotDir);
  if (failures.length) {
    console.log(`browser test: ${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log("browser test: every check passed");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
