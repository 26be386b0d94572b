// The site served over HTTP on this machine only, as a static host would
// serve it: the one server for a person trying the page (serve.mjs) and for
// the page's tests (tests/web/browser.mjs).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
// Formats that are compressed already: sent as they are.
const compressed = new Set(['.woff2', '.png', '.zip']);

// The encoding a request accepts that the server gives: brotli if asked,
// else gzip, else none ("gzip;q=0" refuses gzip).
function encodingFor(request, file) {
  if (compressed.has(extname(file))) return null;
  const accepted = new Set();
  for (const part of (request.headers['accept-encoding'] ?? '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!params.some((p) => /^\s*q=0(\.0*)?\s*$/.test(p))) accepted.add(name);
  }
  return ['br', 'gzip'].find((name) => accepted.has(name)) ?? null;
}
const encoders = {
  br: (body) => brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }),
  gzip: (body) => gzipSync(body, { level: 9 }),
};

// Serves the folder `root` at http://127.0.0.1:PORT/ (a free port unless
// given). Resolves to { url, requests, close }: `requests` lists the paths
// asked for, in order, for a test to count.
export async function serve(root, port = 0) {
  const top = resolve(root);
  const requests = [];
  // Each file compressed once per version, as a host keeps it compressed:
  // brotli's best takes longer than sending the file on localhost.
  const kept = new Map();
  const server = createServer(async (request, response) => {
    let url;
    let path;
    try {
      url = new URL(request.url, 'http://localhost');
      path = decodeURIComponent(url.pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    requests.push(path);
    let file = normalize(join(top, path));
    if (file !== top && !file.startsWith(top + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      let info = await stat(file);
      if (info.isDirectory()) {
        // A folder asked for without its slash: its page's own addresses
        // (sw.js, the face) are relative to the folder, so send the browser
        // there, as static hosts do.
        if (!path.endsWith('/')) {
          response.writeHead(301, { Location: `${url.pathname}/${url.search}` }).end();
          return;
        }
        file = join(file, 'index.html');
        info = await stat(file);
      }
      const encoding = encodingFor(request, file);
      const headers = {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        // Asked again each time, so that a rebuilt site is what the browser
        // (and its service worker's update check) gets.
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
      };
      const key = `${encoding} ${file} ${info.mtimeMs} ${info.size}`;
      let body = kept.get(key);
      if (!body) {
        body = await readFile(file);
        if (encoding) body = encoders[encoding](body);
        kept.set(key, body);
      }
      if (encoding) headers['Content-Encoding'] = encoding;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', done);
  });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    requests,
    // Closes the server and the connections that browsers keep open, so
    // that the site is gone at once (the offline test relies on it).
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}
