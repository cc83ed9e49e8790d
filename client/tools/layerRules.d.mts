// Types of ./layerRules.mjs for the TypeScript tests.
export declare const LAYERS: readonly ['core', 'platform', 'ui', 'app'];
export declare function layerOf(file: string): number | null;
export interface WrongWayImport { from: string; to: string; fromLayer: string; toLayer: string }
export declare function layerFindings(graph: Record<string, string[]>, circles?: string[][]): {
  circles: string[][];
  wrongWay: WrongWayImport[];
  unknown: string[];
};
