// Packs the page into as few requests as it can take, and in the order that
// lets it show itself soonest. Its stylesheets go into index.html's head;
// its script, every module it imports bundled and minified into one classic
// script (esbuild), goes into the body after the form, where it runs as
// soon as the form is there; the core's WebAssembly goes last, as base64 in
// a data block that the browser neither runs nor holds the page up for,
// and that the script reads once the page has been read. A phone on a slow
// network then has the whole page, core included, after one round trip,
// and the page runs from a file:// address too, where browsers load
// neither module scripts nor a .wasm beside the page.
//
// The page's Content-Security-Policy stays strict: what is put into the
// page is allowed by its SHA-256 hash, not by 'unsafe-inline' (a data block
// is no script to it).
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';

// The script `entry` (an ES module) and all it imports, as one minified
// classic script. esbuild is Debian's (ESBUILD names another). A classic
// script has no import.meta: the core, which asks for its own address to
// find its WebAssembly beside it (it never looks: the page gives it the
// bytes), gets the page's.
export function bundle(entry) {
  return esbuild([entry, '--bundle', '--format=iife', '--target=es2020',
    '--define:import.meta.url=document.baseURI']);
}

function esbuild(args, input) {
  return execFileSync(process.env.ESBUILD ?? 'esbuild',
    [...args, '--minify', '--legal-comments=none', '--log-level=warning'],
    { encoding: 'utf8', input, maxBuffer: 64 << 20 });
}

const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// Adds `source` (a CSP source expression) to the directive `name` of the
// page's Content-Security-Policy.
function allow(html, name, source) {
  let found = false;
  const out = html.replace(/(<meta http-equiv="Content-Security-Policy" content=")([^"]*)(")/,
    (_, open, policy, close) => open + policy.split(';').map((directive) => {
      const [directiveName] = directive.trim().split(/\s+/);
      if (directiveName !== name) return directive;
      found = true;
      return `${directive.trimEnd()} ${source}`;
    }).join(';') + close);
  if (!found) throw new Error(`index.html: its Content-Security-Policy has no ${name}`);
  return out;
}

// Puts `script` into `html` in place of its <script src="NAME">, allowed
// by its hash.
export function inlineScript(html, name, script) {
  const tag = `<script src="${name}"></script>`;
  if (!html.includes(tag)) throw new Error(`index.html loads no script ${name}`);
  const body = script.trimEnd();
  // "</script" inside the script would end it early.
  if (/<\/script/i.test(body)) throw new Error(`${name} holds "</script"`);
  return allow(html.replace(tag, () => `<script>${body}</script>`), 'script-src', sha256(body));
}

// Fills the page's empty data block <script type="application/octet-stream"
// id="ID"> with `bytes`, as base64 (which holds no "<").
export function inlineData(html, id, bytes) {
  const tag = `<script type="application/octet-stream" id="${id}"></script>`;
  if (!html.includes(tag)) throw new Error(`index.html has no data block ${id}`);
  return html.replace(tag, () => tag.replace('></', `>${Buffer.from(bytes).toString('base64')}</`));
}

// Puts each local stylesheet `html` links to into the page, minified (a
// <style> in place of the <link>), allowed by its hash, and removes its file
// from `dir`.
export function inlineStyles(html, dir) {
  const hashes = [];
  let out = html.replace(/<link rel="stylesheet" href="([\w.-]+\.css)">/g, (_, name) => {
    const css = esbuild(['--loader=css'], readFileSync(join(dir, name), 'utf8')).trimEnd();
    if (/<\/style/i.test(css)) throw new Error(`${name} holds "</style"`);
    rmSync(join(dir, name));
    hashes.push(sha256(css));
    return `<style>${css}</style>`;
  });
  for (const hash of hashes) out = allow(out, 'style-src', hash);
  return out;
}
