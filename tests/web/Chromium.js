// Chromium: Debian's chromium, headless, driven through its DevTools
// protocol over a pipe (--remote-debugging-pipe: JSON messages, each ended by
// a NUL byte, written to its fd 3 and read from its fd 4). No library and no
// network port: the browser test needs nothing but node and the browser.
//
//   const browser = await Chromium.launch({ width: 540, height: 960 });
//   const page = await browser.newPage();     // a tab, with its session
//   await page.send("Page.navigate", { url });
//   page.on("Runtime.consoleAPICalled", (params) => ...);
//   await browser.close();
"use strict";
const { spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

class Session {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.listeners = new Map();
  }
  send(method, params = {}) { return this.browser.call(method, params, this.sessionId); }
  on(method, listener) {
    if (!this.listeners.has(method)) this.listeners.set(method, []);
    this.listeners.get(method).push(listener);
  }
  emit(method, params) { for (const l of this.listeners.get(method) || []) l(params); }
  // The value of a JavaScript expression in the page (awaited when a promise).
  async evaluate(expression) {
    const r = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error("evaluating " + expression + ": " + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  }
}

class Chromium {
  static async launch({ width = 540, height = 960, executable = "/usr/bin/chromium", extraArgs = [] } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zan-chromium-"));
    const args = [
      "--headless", "--remote-debugging-pipe", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
      "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
      "--disable-backgrounding-occluded-windows", "--mute-audio",
      `--window-size=${width},${height}`, `--user-data-dir=${profile}`, ...extraArgs, "about:blank",
    ];
    const child = spawn(executable, args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new Chromium(child, profile);
    await browser.call("Target.setDiscoverTargets", { discover: true });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.sessions = new Map();
    this.stderr = "";
    this.exited = new Promise((resolve) => child.on("exit", (code, signal) => resolve({ code, signal })));
    child.stderr.on("data", (d) => { this.stderr = (this.stderr + d).slice(-20000); });
    let buffer = "";
    child.stdio[4].on("data", (chunk) => {
      buffer += chunk.toString("utf8");
      let end;
      while ((end = buffer.indexOf("\0")) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        this.dispatch(message);
      }
    });
    this.exited.then(() => {
      for (const { reject, method } of this.pending.values())
        reject(new Error("the browser exited during " + method + "; its last words:\n" + this.stderr.slice(-2000)));
      this.pending.clear();
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const call = this.pending.get(message.id);
      if (!call) return;
      this.pending.delete(message.id);
      if (message.error) call.reject(new Error(call.method + ": " + message.error.message));
      else call.resolve(message.result);
      return;
    }
    const session = message.sessionId && this.sessions.get(message.sessionId);
    if (session) session.emit(message.method, message.params);
  }

  call(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  // A new tab with its session; the Page, Runtime and Log domains on.
  async newPage(url = "about:blank") {
    const { targetId } = await this.call("Target.createTarget", { url });
    const { sessionId } = await this.call("Target.attachToTarget", { targetId, flatten: true });
    const session = new Session(this, sessionId);
    session.targetId = targetId;
    this.sessions.set(sessionId, session);
    await Promise.all([session.send("Page.enable"), session.send("Runtime.enable"), session.send("Log.enable")]);
    return session;
  }

  async closePage(session) {
    await this.call("Target.closeTarget", { targetId: session.targetId });
    this.sessions.delete(session.sessionId);
  }

  async close() {
    try {
      await Promise.race([this.call("Browser.close"), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) {
      // already gone
    }
    const timer = setTimeout(() => this.child.kill("SIGKILL"), 3000);
    await this.exited;
    clearTimeout(timer);
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = { Chromium };
