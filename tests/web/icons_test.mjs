// The home-screen icons: each one the manifest and index.html name is a PNG
// of the size they say; Apple's has no transparent pixel (iOS would show
// it on black); the maskable one keeps the picture inside the circle of
// 80 % of its side that a phone's mask leaves, on the page's background.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { inflateSync } from 'node:zlib';

const site = process.env.TOVRIN_WEB_SITE;
const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
const html = readFileSync(join(site, 'index.html'), 'utf8');
const appleHref = /<link rel="apple-touch-icon" href="([^"]+)"/.exec(html)?.[1];

// A PNG's header and pixels (8 bits a channel, grey, RGB or RGBA, not
// interlaced: what the build writes), each pixel as [r, g, b, a].
function readPng(file) {
  const bytes = readFileSync(join(site, file));
  assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], `${file} is not a PNG`);
  let at = 8;
  let header;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8],
        colour: body[9], interlace: body[12] };
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 6: 4 }[header.colour];
  assert.ok(channels && header.depth === 8 && header.interlace === 0, `${file}: an unexpected PNG kind`);
  const raw = inflateSync(Buffer.concat(data));
  const stride = header.width * channels;
  const rows = [];
  let previous = new Uint8Array(stride);
  for (let y = 0; y < header.height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = Uint8Array.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? row[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      row[i] = (row[i] + [0, a, b, (a + b) >> 1, paeth][filter]) & 0xff;
    }
    rows.push(row);
    previous = row;
  }
  const pixel = (x, y) => {
    const v = [...rows[y].subarray(x * channels, (x + 1) * channels)];
    return channels === 1 ? [v[0], v[0], v[0], 255] : channels === 3 ? [...v, 255] : v;
  };
  return { ...header, pixel };
}

const hex = ([r, g, b]) => `#${[r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('')}`;

const pngIcons = manifest.icons.filter((icon) => icon.type === 'image/png');
const stated = [
  ...pngIcons.map((icon) => ({ file: icon.src, size: Number(icon.sizes.split('x')[0]), sizes: icon.sizes })),
  { file: appleHref, size: 180, sizes: '180x180' },
];

test('the manifest has PNG icons of 192 and 512 px and a maskable one, and the page an Apple one', () => {
  const purposes = (size) => pngIcons.filter((i) => i.sizes === size).map((i) => i.purpose);
  assert.ok(purposes('192x192').includes('any'));
  assert.ok(purposes('512x512').includes('any'));
  assert.ok(purposes('512x512').includes('maskable'));
  assert.ok(appleHref, 'index.html links an apple-touch-icon');
});

for (const { file, size, sizes } of stated) {
  test(`${file} is a PNG of ${sizes}`, () => {
    const png = readPng(file);
    assert.equal(`${png.width}x${png.height}`, `${size}x${size}`);
  });
}

test('the Apple icon has no transparent pixel', () => {
  const png = readPng(appleHref);
  for (let y = 0; y < png.height; ++y) {
    for (let x = 0; x < png.width; ++x) assert.equal(png.pixel(x, y)[3], 255, `(${x}, ${y})`);
  }
});

for (const icon of pngIcons.filter((i) => i.purpose.split(' ').includes('maskable'))) {
  test(`${icon.src} keeps the picture inside the safe circle, on the page's background`, () => {
    const png = readPng(icon.src);
    const centre = png.width / 2;
    const radius = 0.4 * png.width;
    const background = manifest.background_color.toLowerCase();
    const outside = [];
    let inside = 0;
    for (let y = 0; y < png.height; ++y) {
      for (let x = 0; x < png.width; ++x) {
        const p = png.pixel(x, y);
        const colour = p[3] === 255 ? hex(p) : 'transparent';
        // The pixel's nearest point to the centre: beyond the radius, the
        // whole pixel lies outside the circle.
        const far = Math.hypot(Math.max(0, Math.abs(x + 0.5 - centre) - 0.5),
          Math.max(0, Math.abs(y + 0.5 - centre) - 0.5));
        if (far > radius) {
          if (colour !== background && outside.length < 5) outside.push(`(${x}, ${y}) ${colour}`);
        } else if (colour !== background) {
          ++inside;
        }
      }
    }
    assert.deepEqual(outside, []);
    // The picture is there, and fills a good part of the circle.
    assert.ok(inside > 0.15 * Math.PI * radius * radius, `only ${inside} pixels of the picture`);
  });
}
