// A software rasteriser pays for every instance of an instanced draw almost as for a draw of its own, so
// there the static city is baked: every instance of every mesh copied into one geometry in world space,
// its colour per vertex. A GPU keeps the instanced meshes.
import {
  BufferAttribute, Color, InstancedMesh, Matrix4, Mesh, MeshBasicMaterial, type BufferGeometry, type Material, type Object3D,
} from 'three';
import { mergeGeometries } from 'three/examples/jsm/utils/BufferGeometryUtils.js';
import { gradientMaterial } from './materials';

const local = new Matrix4();
const world = new Matrix4();
const colour = new Color();
const white = new Color(1, 1, 1);

function materialColour(material: Material | Material[]): Color {
  const m = Array.isArray(material) ? material[0] : material;
  return (m as MeshBasicMaterial | undefined)?.color ?? white;
}

/** Whether a mesh's material is the plain unlit one (drawn as it is, without the scene's light). */
function isUnlit(mesh: Mesh): boolean {
  return !(mesh.material as Material).userData.heightGradient;
}

/** Copies of a mesh's drawn instances in world space, each with its colour on every vertex. */
function bakedParts(mesh: Mesh): BufferGeometry[] {
  const base = mesh.geometry.index ? mesh.geometry.toNonIndexed() : mesh.geometry.clone();
  for (const name of Object.keys(base.attributes)) if (name !== 'position' && name !== 'normal') base.deleteAttribute(name);
  base.morphAttributes = {};
  mesh.updateWorldMatrix(true, false);
  const tint = materialColour(mesh.material);
  const instanced = mesh instanceof InstancedMesh ? mesh : null;
  const count = instanced ? instanced.count : 1;
  const parts: BufferGeometry[] = [];
  for (let i = 0; i < count; i++) {
    if (instanced) {
      instanced.getMatrixAt(i, local);
      world.multiplyMatrices(mesh.matrixWorld, local);
      if (instanced.instanceColor) instanced.getColorAt(i, colour).multiply(tint);
      else colour.copy(tint);
    } else {
      world.copy(mesh.matrixWorld);
      colour.copy(tint);
    }
    const g = base.clone().applyMatrix4(world);
    const n = g.getAttribute('position').count;
    const rgb = new Float32Array(n * 3);
    for (let k = 0; k < n; k++) { rgb[3 * k] = colour.r; rgb[3 * k + 1] = colour.g; rgb[3 * k + 2] = colour.b; }
    g.setAttribute('color', new BufferAttribute(rgb, 3));
    parts.push(g);
  }
  base.dispose();
  return parts;
}

/**
 * Bakes the meshes (and the meshes inside the given groups) into at most two meshes, one lit like the rest
 * of the scene and one unlit; returns them (empty when nothing was drawn).
 */
export function bakeMeshes(roots: readonly Object3D[]): Mesh[] {
  const lit: BufferGeometry[] = [], unlit: BufferGeometry[] = [];
  for (const root of roots) {
    root.traverse((o) => {
      if (!(o instanceof Mesh) || !o.visible) return;
      (isUnlit(o) ? unlit : lit).push(...bakedParts(o));
    });
  }
  const out: Mesh[] = [];
  for (const [parts, material] of [[lit, gradientMaterial('#ffffff', { vertexColors: true })],
    [unlit, new MeshBasicMaterial({ vertexColors: true })]] as const) {
    if (parts.length === 0) continue;
    const merged = mergeGeometries(parts, false);
    for (const p of parts) p.dispose();
    if (!merged) continue;
    const mesh = new Mesh(merged, material);
    mesh.receiveShadow = true;
    mesh.matrixAutoUpdate = false;
    out.push(mesh);
  }
  return out;
}
