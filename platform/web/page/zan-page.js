// The page around the game (index.html): checks that the browser can run
// it, shows the loading bar, sizes the canvas, passes the page's own events
// (hidden tab, safe area, resizes) to the game and says clearly when
// something stops it. The game itself is zan.js / zan.wasm / zan.data; what
// runs inside zan.js before the game (the data folder in the browser's
// storage, the command line) is platform/web/zan-pre.js.
"use strict";

(function () {
  var canvas = document.getElementById("canvas");
  var loading = document.getElementById("loading");
  var barFill = document.getElementById("bar-fill");
  var bar = document.getElementById("bar");
  var statusLine = document.getElementById("status");
  var probe = document.getElementById("safe-area-probe");
  var started = false;
  var lastError = "";

  function showMessage(title, text, offerReload) {
    loading.hidden = true;
    document.getElementById("message-title").textContent = title;
    document.getElementById("message-text").textContent = text;
    var button = document.getElementById("message-button");
    button.hidden = !offerReload;
    button.onclick = function () { location.reload(); };
    document.getElementById("message").hidden = false;
  }

  // A note over the game, closed by its button or after 20 s.
  var noticeTimer = 0;
  function showNotice(text) {
    document.getElementById("notice-text").textContent = text;
    var notice = document.getElementById("notice");
    notice.hidden = false;
    notice.querySelector("button").onclick = function () { notice.hidden = true; };
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { notice.hidden = true; }, 20000);
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage("This browser cannot run the game",
                "Zan runs on WebAssembly, which this browser does not offer (or has switched off). " +
                "Any current Chrome, Edge, Firefox or Safari runs it.", false);
    return;
  }

  // --- The canvas: the largest 9:16 box the window holds --------------------
  var ratio = 9 / 16;
  function insets() {
    var style = getComputedStyle(probe);
    return { top: parseFloat(style.paddingTop) || 0, right: parseFloat(style.paddingRight) || 0,
             bottom: parseFloat(style.paddingBottom) || 0, left: parseFloat(style.paddingLeft) || 0 };
  }
  // The part of the canvas inside the window's safe area (CSS
  // env(safe-area-inset-*)), in canvas pixels from its bottom-left corner,
  // as the game's safe area; the whole canvas when nothing covers it.
  function sendSafeArea() {
    if (!started || !Module._ZanSetSafeArea) return;
    var rect = canvas.getBoundingClientRect();
    var safe = insets();
    var left = Math.max(rect.left, safe.left), top = Math.max(rect.top, safe.top);
    var right = Math.min(rect.right, window.innerWidth - safe.right);
    var bottom = Math.min(rect.bottom, window.innerHeight - safe.bottom);
    if (left <= rect.left && top <= rect.top && right >= rect.right && bottom >= rect.bottom) {
      Module._ZanSetSafeArea(0, 0, 0, 0);
      return;
    }
    var scale = window.devicePixelRatio || 1;
    Module._ZanSetSafeArea((left - rect.left) * scale, (rect.bottom - bottom) * scale,
                           Math.max(0, right - left) * scale, Math.max(0, bottom - top) * scale);
  }
  function layout() {
    var w = window.innerWidth, h = window.innerHeight;
    if (w / h > ratio) w = h * ratio; else h = w / ratio;
    canvas.style.width = Math.max(1, Math.floor(w)) + "px";
    canvas.style.height = Math.max(1, Math.floor(h)) + "px";
    sendSafeArea();
  }
  // Registered before the game's own resize handler (which reads the
  // canvas's CSS size to size its drawing surface), so it sees the new box.
  window.addEventListener("resize", layout);
  window.addEventListener("orientationchange", layout);
  layout();

  // --- A hidden tab holds the game, and its sound --------------------------
  document.addEventListener("visibilitychange", function () {
    if (!started) return;
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (document.hidden) {
      if (audio && audio.state === "running") { audio.zanWasRunning = true; audio.suspend(); }
    } else if (audio && audio.zanWasRunning) {
      audio.zanWasRunning = false;
      audio.resume();
    }
    Module._ZanPageHidden(document.hidden ? 1 : 0);
  });

  // --- Loading --------------------------------------------------------------
  function progress(fraction, text) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    barFill.style.width = percent + "%";
    bar.setAttribute("aria-valuenow", String(percent));
    if (text) statusLine.textContent = text;
  }

  window.addEventListener("error", function (event) {
    showMessage("The game stopped", "Something went wrong in the page: " + (event.message || event.error) +
                ". Reloading the page starts the game again; your progress is kept.", true);
  });

  var Module = window.Module = {
    canvas: canvas,
    print: function (line) {
      console.log(line);
      if (line.indexOf("[error] ") === 0) lastError = line.slice(8);
    },
    printErr: function (line) {
      console.warn(line);
      if (line.indexOf("zan: ") === 0) lastError = line.slice(5);
    },
    setStatus: function (text) {
      // The data package reports "Downloading data... (loaded/total)".
      var m = /\((\d+)\/(\d+)\)/.exec(text || "");
      if (m && +m[2] > 0) progress(+m[1] / +m[2] * 0.9, "Loading the game\u2026 " +
                                   (+m[1] / 1048576).toFixed(1) + " of " + (+m[2] / 1048576).toFixed(1) + " MB");
      else if (!text) progress(0.95, "Starting\u2026");
    },
    onAbort: function (what) {
      showMessage("The game stopped", "The game could not go on (" + what + "). Reloading the page starts it again.", true);
    },
    zanStorageStatus: function (problem, atStart) {
      if (atStart) {
        showNotice("This browser keeps no data for this page (a private window, or site data blocked?): " +
                   "you can play, but your progress will not be saved.");
      } else if (problem) {
        showNotice("The browser refused to keep your progress (" + problem + "). Free some space for this site.");
      }
    },
    zanRunStarted: function () {
      started = true;
      progress(1, "");
      sendSafeArea();
    },
    zanFirstFrame: function () {
      Module.zanFirstFrameAt = performance.now();
      loading.hidden = true;
      canvas.focus();
    },
    zanRunEnded: function (code) {
      Module.zanExitCode = code;
      started = false;
      if (code === 0) showMessage("Thanks for playing", "The game has ended. Your progress is kept in this browser.", true);
      else showMessage("The game stopped", (lastError || "An error ended the game.") +
                       " Reloading the page starts it again; your progress is kept.", true);
    },
  };

  progress(0.02, "Loading the game\u2026");
  var script = document.createElement("script");
  script.src = "zan.js";
  script.async = true;
  script.onerror = function () {
    showMessage("The game could not be loaded", "zan.js did not arrive. Check the connection and reload the page.", true);
  };
  document.body.appendChild(script);
})();
