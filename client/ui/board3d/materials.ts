// Solid materials share one look: a standard material darkened low down and brightened high up,
// so the diorama reads as lit from above without extra lights (and a faint bounce near the ground).
import { Color, MeshLambertMaterial, type ColorRepresentation } from 'three';

const VERTEX_HEAD = 'varying float vHeightY;\n';
const VERTEX_BODY = `
  {
    vec4 hgWorld = vec4(transformed, 1.0);
    #ifdef USE_INSTANCING
      hgWorld = instanceMatrix * hgWorld;
    #endif
    vHeightY = (modelMatrix * hgWorld).y;
  }
`;
const FRAGMENT_BODY = `
  {
    float hg = mix(0.5, 1.0, clamp(vHeightY / 4.0, 0.0, 1.0));
    if (vHeightY < 0.2) hg = mix(hg, 0.6, clamp((0.2 - vHeightY) / 0.5, 0.0, 1.0));
    gl_FragColor.rgb *= hg;
  }
`;

const cache = new Map<string, MeshLambertMaterial>();

export interface GradientOptions {
  transparent?: boolean;
  opacity?: number;
  emissive?: ColorRepresentation;
  /** Per-instance colours multiply a white base. */
  instanced?: boolean;
}

export function gradientMaterial(color: ColorRepresentation, options: GradientOptions = {}): MeshLambertMaterial {
  const key = `${new Color(color).getHexString()}|${options.transparent ? options.opacity ?? 1 : 1}|${options.emissive ?? ''}|${options.instanced ? 1 : 0}`;
  const hit = cache.get(key);
  if (hit) return hit;
  const m = new MeshLambertMaterial({
    color: options.instanced ? 0xffffff : color,
    transparent: !!options.transparent,
    opacity: options.opacity ?? 1,
    depthWrite: !options.transparent,
  });
  if (options.emissive !== undefined) m.emissive = new Color(options.emissive);
  m.onBeforeCompile = (shader) => {
    shader.vertexShader = VERTEX_HEAD + shader.vertexShader.replace('#include <project_vertex>', `#include <project_vertex>\n${VERTEX_BODY}`);
    shader.fragmentShader = VERTEX_HEAD + shader.fragmentShader.replace('#include <opaque_fragment>', `#include <opaque_fragment>\n${FRAGMENT_BODY}`);
  };
  m.customProgramCacheKey = () => 'height-gradient';
  cache.set(key, m);
  return m;
}

/** Materials are shared across remounts; only on page teardown would they be freed. */
export function disposeMaterials(): void {
  for (const m of cache.values()) m.dispose();
  cache.clear();
}
