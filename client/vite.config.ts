/// <reference types="vitest/config" />
import { defineConfig, type Plugin } from 'vite';
import vue from '@vitejs/plugin-vue';
import { fileURLToPath } from 'node:url';
import { createReadStream, statSync } from 'node:fs';
import { extname, normalize, sep } from 'node:path';

const here = (p: string) => fileURLToPath(new URL(p, import.meta.url));

// The generated media folder (scripts/build-assets.sh) served at the empty asset
// base by the dev and preview servers; it is never copied into the build, which
// the desktop host embeds.
const MEDIA_DIR = here('../build/Velmora-Assets');
const MEDIA_TYPES: Record<string, string> = { '.png': 'image/png', '.mp3': 'audio/mpeg', '.wav': 'audio/wav', '.json': 'application/json' };

function serveMediaFolder(): Plugin {
  const middleware = (req: { url?: string }, res: import('node:http').ServerResponse, next: () => void) => {
    const path = decodeURIComponent((req.url ?? '/').split('?')[0]!);
    const file = normalize(MEDIA_DIR + path);
    if (!file.startsWith(MEDIA_DIR + sep)) return next();
    let size = -1;
    try {
      const info = statSync(file);
      if (info.isFile()) size = info.size;
    } catch {
      size = -1;
    }
    if (size < 0) return next();
    res.writeHead(200, { 'Content-Type': MEDIA_TYPES[extname(file)] ?? 'application/octet-stream', 'Content-Length': size });
    createReadStream(file).pipe(res);
  };
  return {
    name: 'velmora-media-folder',
    configureServer: (server) => void server.middlewares.use(middleware),
    configurePreviewServer: (server) => void server.middlewares.use(middleware),
  };
}

export default defineConfig({
  root: here('.'),
  base: './',
  plugins: [vue(), serveMediaFolder()],
  resolve: {
    alias: {
      '@engine-data': here('../engine/data'),
      '@wasm': here('../build/wasm'),
    },
  },
  server: { fs: { allow: [here('..')] } },
  build: {
    outDir: here('dist'),
    emptyOutDir: true,
    target: 'es2022',
    chunkSizeWarningLimit: 900,
  },
  test: {
    include: ['tests/**/*.test.ts', 'core/**/*.test.ts', 'platform/**/*.test.ts'],
    exclude: ['tests/browser/**', 'tests/soak/**', 'node_modules/**'],
    environment: 'node',
    setupFiles: ['tests/setup/englishText.ts'],
    testTimeout: 30000,
    hookTimeout: 30000,
  },
});
