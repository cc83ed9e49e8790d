// A small static file server for the built client (no dependencies). Paths
// missing from the client build are looked up in the generated media folder
// (build/Velmora-Assets), which the page requests at the empty asset base.
// CLI: node scripts/serve-static.mjs <root> [port]; prints the address.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const MIME = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.jpeg': 'image/jpeg',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.mp3': 'audio/mpeg',
  '.ogg': 'audio/ogg',
  '.wav': 'audio/wav',
  '.glb': 'model/gltf-binary',
  '.woff2': 'font/woff2',
};

export const DEFAULT_MEDIA_DIR = fileURLToPath(new URL('../build/Velmora-Assets', import.meta.url));

// The file a request path names inside a folder, or null when it climbs out of it.
function inside(root, rel) {
  const file = normalize(join(root, rel));
  return file === root || file.startsWith(root + sep) ? file : null;
}

export async function startStaticServer(rootDir, port = 0, host = '127.0.0.1', mediaDir = DEFAULT_MEDIA_DIR) {
  const root = resolve(rootDir);
  const media = mediaDir ? resolve(mediaDir) : null;
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url ?? '/', 'http://localhost');
      let rel = decodeURIComponent(url.pathname);
      if (rel.endsWith('/')) rel += 'index.html';
      let file = inside(root, rel);
      // Requests may not climb out of the served folder.
      if (!file) {
        res.writeHead(403).end('forbidden');
        return;
      }
      let info = await stat(file).catch(() => null);
      if ((!info || !info.isFile()) && media) {
        file = inside(media, rel);
        info = file ? await stat(file).catch(() => null) : null;
      }
      if (!info || !info.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const body = await readFile(file);
      res.writeHead(200, {
        'Content-Type': MIME[extname(file).toLowerCase()] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      res.end(body);
    } catch {
      res.writeHead(400).end('bad request');
    }
  });
  await new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, ok);
  });
  const address = server.address();
  return {
    url: `http://${host}:${address.port}/`,
    close: () => new Promise((ok) => server.close(() => ok())),
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] ?? 'client/dist';
  const port = Number(process.argv[3] ?? 5180);
  const served = await startStaticServer(root, port);
  console.log(`[Velmora] serving ${root} at ${served.url}`);
}
