// The layer rule over an import graph ({ file: [imported files] }, paths relative to client/).
// A layer may import its own folder and the layers below it, never one above.

/** Lowest first: each layer may import the ones before it. */
export const LAYERS = ['core', 'platform', 'ui', 'app'];

/** The layer a client file belongs to, or null for a file outside every layer (a package, a data file). */
export function layerOf(file) {
  const top = file.replace(/^\.\//, '').split('/')[0];
  const index = LAYERS.indexOf(top);
  return index < 0 ? null : index;
}

/**
 * Wrong-way imports (lower layer → higher layer) and circles. `circles` is madge's list; files
 * that the graph reaches outside the client folders (engine data, the built module) are leaves
 * and take no part in the rule, but a source file of the graph outside every layer is reported.
 */
export function layerFindings(graph, circles = []) {
  const wrongWay = [];
  const unknown = [];
  for (const [from, imports] of Object.entries(graph)) {
    const fromLayer = layerOf(from);
    if (fromLayer === null) {
      if (!from.startsWith('../') && !from.startsWith('node_modules/')) unknown.push(from);
      continue;
    }
    for (const to of imports) {
      const toLayer = layerOf(to);
      if (toLayer !== null && toLayer > fromLayer) {
        wrongWay.push({ from, to, fromLayer: LAYERS[fromLayer], toLayer: LAYERS[toLayer] });
      }
    }
  }
  return { circles, wrongWay, unknown };
}
