// Serves the built site for a person to try: node serve.mjs SITE_DIR [PORT]
// at http://127.0.0.1:PORT/ (8080 unless given), on this machine only.
import { resolve } from 'node:path';
import { serve } from './static_server.mjs';

const root = resolve(process.argv[2] ?? '.');
const { url } = await serve(root, Number(process.argv[3] ?? 8080));
console.log(`Serving ${root} at ${url} (Ctrl+C stops)`);
