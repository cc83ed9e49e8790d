// Loads the client's own TypeScript modules (names and URL forms) through Vite's
// server-side loader, so the generator and the tests read the same lists the game does.
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';

const clientDir = fileURLToPath(new URL('../../client/', import.meta.url));

export async function withClientModules(paths, use) {
  const require = createRequire(clientDir + 'package.json');
  const { createServer } = await import(pathToFileURL(require.resolve('vite')).href);
  const server = await createServer({
    configFile: clientDir + 'vite.config.ts',
    logLevel: 'error',
    server: { middlewareMode: true, hmr: false, ws: false },
    appType: 'custom',
    optimizeDeps: { noDiscovery: true, include: [] },
  });
  try {
    const modules = [];
    for (const p of paths) modules.push(await server.ssrLoadModule(p));
    return await use(...modules);
  } finally {
    await server.close();
  }
}
