// How the site reaches a browser, without one: the server compresses what
// is worth compressing and sends a folder's address on to its slash, and
// the build names the service worker's cache after every file's name and
// content, so that any change in a new build reaches the browsers that keep
// the old one.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { after, before, test } from 'node:test';
import { serve } from '../../web/tools/static_server.mjs';

const work = mkdtempSync(join(tmpdir(), 'tovrin-web-serving-'));
after(() => rmSync(work, { recursive: true, force: true }));

// --- The server. -----------------------------------------------------------
const page = '<!doctype html><title>x</title>' + '<p>Total Cost</p>'.repeat(200);
const face = Buffer.from('wOF2 not really a face, but served as one '.repeat(40));
let server;
before(async () => {
  const root = join(work, 'served');
  mkdirSync(join(root, 'calculator'), { recursive: true });
  writeFileSync(join(root, 'calculator', 'index.html'), page);
  writeFileSync(join(root, 'calculator', 'face.woff2'), face);
  server = await serve(root);
});
after(() => server?.close());

// Asks the server for `path`; resolves to the status, the headers and the
// body as sent.
function get(path, headers = {}) {
  return new Promise((done, fail) => {
    request(new URL(path, server.url), { headers }, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => done({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', fail).end();
  });
}

const decode = { br: brotliDecompressSync, gzip: gunzipSync, none: (b) => b };
const encodings = [
  { path: 'calculator/', accept: 'gzip, deflate, br', sent: 'br', original: page },
  { path: 'calculator/index.html', accept: 'gzip, deflate', sent: 'gzip', original: page },
  { path: 'calculator/index.html', accept: 'br;q=0, gzip', sent: 'gzip', original: page },
  { path: 'calculator/index.html', accept: '', sent: 'none', original: page },
  // A WOFF2 face is compressed already.
  { path: 'calculator/face.woff2', accept: 'gzip, br', sent: 'none', original: face },
];
for (const { path, accept, sent, original } of encodings) {
  test(`${path} asked with "${accept}" is sent ${sent === 'none' ? 'as it is' : `as ${sent}`}`, async () => {
    const answer = await get(path, { 'Accept-Encoding': accept });
    assert.equal(answer.status, 200);
    assert.equal(answer.headers['content-encoding'], sent === 'none' ? undefined : sent);
    assert.match(answer.headers.vary ?? '', /Accept-Encoding/i);
    assert.equal(decode[sent](answer.body).toString(), original.toString());
    if (sent !== 'none') assert.ok(answer.body.length < original.length / 4);
  });
}

test('a folder asked for without its slash is sent on to it, its query kept', async () => {
  const answer = await get('calculator?lang=de');
  assert.equal(answer.status, 301);
  assert.equal(answer.headers.location, '/calculator/?lang=de');
  assert.equal((await get('nothing-here')).status, 404);
});

// --- The cache's name, from the build. -------------------------------------
const template = `<!doctype html>
<html lang="en">
<head>
<meta http-equiv="Content-Security-Policy" content="default-src 'self'; script-src 'self'; style-src 'self'">
<link rel="stylesheet" href="style.css">
<link rel="stylesheet" href="layout.css">
<script type="application/json" id="texts">/* TEXTS */</script>
</head>
<body><main><!-- FORM --></main>
<script src="app.js"></script>
<script type="application/octet-stream" id="core-wasm"></script>
</body>
</html>
`;
const sources = {
  'index.html': template,
  'style.css': 'body { color: #fff; }\n',
  'app.js': "document.body.dataset.ready = '';\n",
  'sw.js': "importScripts('site-cache.js');\n",
  'picture.svg': '<svg xmlns="http://www.w3.org/2000/svg"/>\n',
  'manifest.webmanifest': '{"name": "Small", "description": "A small site"}\n',
};

// Builds a small site from `sources` with `changes` applied; resolves to
// its site-cache.js's cache.
let builds = 0;
function build(changes = {}) {
  const dir = join(work, `build-${++builds}`);
  const [source, out, modules, catalogues] = ['source', 'site', 'modules', 'catalogues'].map((d) => join(dir, d));
  for (const d of [source, out, modules, catalogues]) mkdirSync(d, { recursive: true });
  for (const [name, text] of Object.entries({ ...sources, ...changes })) {
    writeFileSync(join(source, name), text);
  }
  // The core's WebAssembly, which the page carries: an empty module.
  writeFileSync(join(modules, 'core.wasm'), Uint8Array.of(0, 0x61, 0x73, 0x6d, 1, 0, 0, 0));
  // The store listing's summary, which the manifest's description must be.
  mkdirSync(join(dir, 'desktop'));
  writeFileSync(join(dir, 'desktop', 'desktop.pot'), 'msgid "A small site"\nmsgstr ""\n');
  const languages = join(dir, 'languages.tsv');
  writeFileSync(languages, '# English only\n');
  execFileSync(process.execPath, [new URL('../../web/tools/build_site.mjs', import.meta.url).pathname,
    process.env.TOVRIN_WEB_CONTROLS, languages, catalogues, source, out, modules]);
  const script = readFileSync(join(out, 'site-cache.js'), 'utf8');
  const self = {};
  new Function('self', script)(self);
  return self.siteCache;
}

test('the cache keeps the page under both its addresses and is named after every file', () => {
  const first = build();
  assert.deepEqual(first.files, ['./', 'index.html', 'manifest.webmanifest', 'picture.svg']);
  assert.equal(build().name, first.name, 'the same sources give the same name');
  const changes = [
    { 'style.css': 'body { color: #eee; }\n' }, // in the page, by content only
    { 'app.js': "document.body.dataset.ready = 'yes';\n" },
    { 'picture.svg': '<svg xmlns="http://www.w3.org/2000/svg" width="1"/>\n' }, // a file of the site
    { 'other.svg': sources['picture.svg'] }, // a file more
  ];
  for (const change of changes) {
    assert.notEqual(build(change).name, first.name, `a new name for ${Object.keys(change)}`);
  }
});

test('the build stops on a stylesheet that switches to the window\'s places at another width', () => {
  const at = (width) => ({ 'style.css': `@media (min-width: ${width}) { main { display: block; } }\n` });
  assert.doesNotThrow(() => build(at('44em')));
  for (const width of ['40em', '704px', '44.5em']) {
    assert.throws(() => build(at(width)), /is not the window's width/, width);
  }
});

test('the build stops on a page without its script or without the place for the core', () => {
  const without = [['<script src="app.js"></script>', /loads no script app\.js/],
    ['<script type="application/octet-stream" id="core-wasm"></script>', /has no data block core-wasm/]];
  for (const [tag, said] of without) {
    assert.throws(() => build({ 'index.html': template.replace(tag, '') }), said, tag);
  }
});
