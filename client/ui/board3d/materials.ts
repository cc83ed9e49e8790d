// Solid materials share one look: lit by a soft ambient and the sun, darkened low down and brightened
// high up, so the diorama reads as lit from above (with a faint bounce near the ground).
// Two forms: a lit material that receives shadows (GPU), and on a software rasteriser the same light
// worked out per vertex (every face is flat, so it is exact for the sun and the ambient) with an unlit
// fragment, which costs a fraction of the fill time.
import { Color, MeshBasicMaterial, MeshLambertMaterial, type ColorRepresentation, type Material } from 'three';

/** Ambient and sun strength, and the sun's direction (from the light at (20, 40, 20)). */
const AMBIENT = 1.38 * 0.42;
const SUN = 1.32 * 0.42;
export const LIGHT_SCALE = Math.PI * 0.42;

const HEIGHT_HEAD = 'varying float vHeightY;\n';
const WORLD_Y = `
  vec4 hgWorld = vec4(transformed, 1.0);
  #ifdef USE_INSTANCING
    hgWorld = instanceMatrix * hgWorld;
  #endif
  hgWorld = modelMatrix * hgWorld;
`;
const GRADIENT = `
  float hgGradient(float y) {
    float g = mix(0.5, 1.0, clamp(y / 4.0, 0.0, 1.0));
    if (y < 0.2) g = mix(g, 0.6, clamp((0.2 - y) / 0.5, 0.0, 1.0));
    return g;
  }
`;

let cheap = false;
const cache = new Map<string, Material>();

/** Chooses the per-vertex form for every material made from now on. */
export function useVertexLighting(on: boolean): void {
  if (on !== cheap) cache.clear();
  cheap = on;
}

export interface GradientOptions {
  transparent?: boolean;
  opacity?: number;
  /** Per-instance colours multiply a white base. */
  instanced?: boolean;
  /** Per-vertex colours multiply a white base (baked geometry). */
  vertexColors?: boolean;
}

function litMaterial(color: ColorRepresentation, options: GradientOptions): Material {
  const m = new MeshLambertMaterial({
    color: options.instanced || options.vertexColors ? 0xffffff : color, transparent: !!options.transparent, opacity: options.opacity ?? 1,
    depthWrite: !options.transparent, vertexColors: !!options.vertexColors,
  });
  m.onBeforeCompile = (shader) => {
    shader.vertexShader = HEIGHT_HEAD + shader.vertexShader.replace('#include <project_vertex>',
      `#include <project_vertex>\n{${WORLD_Y}\nvHeightY = hgWorld.y; }`);
    shader.fragmentShader = HEIGHT_HEAD + GRADIENT + shader.fragmentShader.replace('#include <opaque_fragment>',
      '#include <opaque_fragment>\ngl_FragColor.rgb *= hgGradient(vHeightY);');
  };
  m.customProgramCacheKey = () => 'height-gradient-lit';
  return m;
}

function vertexLitMaterial(color: ColorRepresentation, options: GradientOptions): Material {
  const m = new MeshBasicMaterial({
    color: options.instanced || options.vertexColors ? 0xffffff : color, transparent: !!options.transparent, opacity: options.opacity ?? 1,
    depthWrite: !options.transparent, vertexColors: !!options.vertexColors,
  });
  m.onBeforeCompile = (shader) => {
    shader.vertexShader = 'varying float vShade;\n' + GRADIENT + shader.vertexShader.replace('#include <project_vertex>', `#include <project_vertex>
      {
        ${WORLD_Y}
        vec3 n = normal;
        #ifdef USE_INSTANCING
          n = mat3(instanceMatrix) * n;
        #endif
        n = normalize(mat3(modelMatrix) * n);
        float sun = max(dot(n, normalize(vec3(20.0, 40.0, 20.0))), 0.0);
        vShade = (${AMBIENT.toFixed(4)} + ${SUN.toFixed(4)} * sun) * hgGradient(hgWorld.y);
      }`);
    shader.fragmentShader = 'varying float vShade;\n' + shader.fragmentShader.replace('#include <opaque_fragment>',
      '#include <opaque_fragment>\ngl_FragColor.rgb *= vShade;');
  };
  m.customProgramCacheKey = () => 'height-gradient-vertex';
  return m;
}

export function gradientMaterial(color: ColorRepresentation, options: GradientOptions = {}): Material {
  const key = `${new Color(color).getHexString()}|${options.transparent ? options.opacity ?? 1 : 1}|${options.instanced ? 1 : 0}|${options.vertexColors ? 1 : 0}`;
  const hit = cache.get(key);
  if (hit) return hit;
  const m = cheap ? vertexLitMaterial(color, options) : litMaterial(color, options);
  m.userData.heightGradient = true;
  cache.set(key, m);
  return m;
}
