// Builds the simulator for Node: one bundle for the command and one for its workers, the engine
// module left as it is in build/wasm (it reads its binary from beside itself).
import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';

const here = (p: string) => fileURLToPath(new URL(p, import.meta.url));

export default defineConfig({
  root: here('../..'),
  logLevel: 'warn',
  publicDir: false,
  resolve: {
    alias: {
      '@engine-data': here('../../../engine/data'),
      '@wasm': here('../../../build/wasm'),
    },
  },
  ssr: { noExternal: true },
  build: {
    ssr: true,
    outDir: here('../../../build/simulate'),
    emptyOutDir: true,
    target: 'node20',
    minify: false,
    rollupOptions: {
      input: { cli: here('cli.ts'), worker: here('worker.ts'), replay: here('replay.ts') },
      external: [/\/build\/wasm\//, /^node:/],
      output: { format: 'es', entryFileNames: '[name].mjs', chunkFileNames: '[name].mjs' },
    },
  },
});
