// A small static file server for the browser build's site folder:
//   node scripts/web/serve.js FOLDER [PORT]
// PORT 0 takes a free port. Prints "Serving FOLDER on http://127.0.0.1:PORT/"
// once it listens. Only files inside FOLDER are served, with the types a
// browser needs (application/wasm for the game's code); nothing is cached,
// so a rebuilt page is what the next reload gets. Listens on 127.0.0.1 only.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const root = path.resolve(process.argv[2] || ".");
const port = Number(process.argv[3] || 8080);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".json": "application/json", ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".css": "text/css",
};

// Serves `folder` on 127.0.0.1:`port` (0: a free one); resolves to the
// server once it listens (server.address().port says where).
function start(folder, port) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch (e) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(root, "." + name);
    if (file !== root && !file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      response.writeHead(200, {
        "Content-Type": types[path.extname(file)] || "application/octet-stream",
        "Content-Length": stat.size,
        "Cache-Control": "no-cache",
      });
      if (request.method === "HEAD") response.end();
      else fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

module.exports = { start };

if (require.main === module) {
  const folder = process.argv[2] || ".";
  start(folder, Number(process.argv[3] || 8080)).then(
    (server) => console.log("Serving " + path.resolve(folder) + " on http://127.0.0.1:" + server.address().port + "/"),
    (error) => {
      console.error("serve.js: " + error.message);
      process.exit(1);
    });
}
