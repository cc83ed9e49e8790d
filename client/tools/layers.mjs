#!/usr/bin/env node
// The client's layers point one way: core ← platform ← ui ← app. This reads the import graph of
// client/ with madge (type imports counted: a type import ties two modules as much as a value import
// does) and fails on any import circle and on any import from a lower layer into a higher one.
// Usage: node tools/layers.mjs [--graph file.json]   (run from anywhere; exit 1 on a finding)
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { existsSync, writeFileSync } from 'node:fs';
import madge from 'madge';
import { LAYERS, layerFindings } from './layerRules.mjs';

const clientDir = join(dirname(fileURLToPath(import.meta.url)), '..');

async function main() {
  const graphOut = process.argv.includes('--graph') ? process.argv[process.argv.indexOf('--graph') + 1] : null;
  console.log('[layers] reading the import graph of client/ (core, platform, ui, app)…');
  const roots = LAYERS.map((d) => join(clientDir, d)).filter((d) => existsSync(d));
  const result = await madge(roots, {
    baseDir: clientDir,
    fileExtensions: ['ts', 'vue'],
    tsConfig: join(clientDir, 'tsconfig.json'),
    // Type imports count, and tests and their fixtures are not part of the layers.
    detectiveOptions: { ts: { skipTypeImports: false }, es6: { skipTypeImports: false } },
    excludeRegExp: [/\.test\.ts$/, /(^|\/)node_modules\//],
  });
  const graph = result.obj();
  if (graphOut) writeFileSync(graphOut, JSON.stringify(graph, null, 1));
  const { circles, wrongWay, unknown } = layerFindings(graph, result.circular());
  // An import madge cannot resolve is an edge it cannot see: it could hide a circle or a wrong-way import.
  const unresolved = result.warnings().skipped ?? [];
  for (const file of unresolved) console.log(`[layers] cannot resolve: ${file} (the check cannot follow this import)`);
  console.log(`[layers] ${Object.keys(graph).length} modules read`);
  for (const file of unknown) console.log(`[layers] outside every layer: ${file} (move it into core, platform, ui or app)`);
  for (const { from, to, fromLayer, toLayer } of wrongWay) {
    console.log(`[layers] wrong way: ${from} imports ${to} (${fromLayer} must not import ${toLayer})`);
  }
  circles.forEach((circle, i) => console.log(`[layers] circle ${i + 1}: ${[...circle, circle[0]].join(' > ')}`));
  const problems = circles.length + wrongWay.length + unknown.length + unresolved.length;
  console.log(problems === 0
    ? '[layers] ok: no circles, every import points down the layers'
    : `[layers] ${circles.length} circle(s), ${wrongWay.length} wrong-way import(s), ${unknown.length} file(s) outside the layers`
      + (unresolved.length ? `, ${unresolved.length} unresolved import(s)` : ''));
  process.exitCode = problems === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error('[layers] could not read the import graph:', error);
  process.exitCode = 2;
});
