// Map-traced boards: the city's outline (a GeoJSON polygon) and its transit lines, in scene units.
import { CatmullRomCurve3, Vector3 } from 'three';
import { gisToGrid, gridToWorld, type GisBounds, type WorldPoint } from './geometry';

type LonLat = [number, number];

function isPoint(p: unknown): p is LonLat {
  return Array.isArray(p) && p.length >= 2 && Number.isFinite(p[0]) && Number.isFinite(p[1]);
}

function isRing(r: unknown): r is LonLat[] {
  return Array.isArray(r) && r.length >= 3 && r.every(isPoint);
}

/** Every ring of a GeoJSON "Polygon" or "MultiPolygon" (other shapes give none). */
export function polygonRings(polygon: unknown): LonLat[][] {
  const g = polygon as { type?: unknown; coordinates?: unknown } | null;
  if (!g || !Array.isArray(g.coordinates)) return [];
  if (g.type === 'Polygon') return (g.coordinates as unknown[]).filter(isRing);
  if (g.type === 'MultiPolygon') return (g.coordinates as unknown[]).flatMap((poly) => (Array.isArray(poly) ? poly.filter(isRing) : []));
  return [];
}

/** The transit lines of a topology: `trackLines`, else the single `trackLine`. */
export function trackLinesOf(topology: { trackLine?: unknown; trackLines?: unknown }): LonLat[][] {
  const lines = Array.isArray(topology.trackLines) ? topology.trackLines : isLine(topology.trackLine) ? [topology.trackLine] : [];
  return lines.filter(isLine);
}

function isLine(l: unknown): l is LonLat[] {
  return Array.isArray(l) && l.length >= 2 && l.every(isPoint);
}

/** Map points to scene points through the board's grid. */
export function toWorld(points: readonly LonLat[], bounds: GisBounds, gridWidth: number, gridHeight: number): WorldPoint[] {
  return points.map(([lon, lat]) => {
    const g = gisToGrid(lon, lat, bounds, gridWidth, gridHeight);
    return gridToWorld(g.x, g.z, gridWidth, gridHeight);
  });
}

/**
 * A ring as drawn: rings of more than 20 points are smoothed through a closed spline sampled at 4
 * points per vertex (at least 20); shorter rings keep their corners. A repeated closing point is dropped.
 */
export function smoothRing(ring: readonly WorldPoint[]): WorldPoint[] {
  const pts = ring.length > 1 && ring[0]!.x === ring[ring.length - 1]!.x && ring[0]!.z === ring[ring.length - 1]!.z
    ? ring.slice(0, -1) : ring.slice();
  if (pts.length <= 20) return pts;
  const curve = new CatmullRomCurve3(pts.map((p) => new Vector3(p.x, 0, p.z)), true, 'centripetal');
  return curve.getSpacedPoints(Math.max(20, pts.length * 4)).slice(0, -1).map((v) => ({ x: v.x, z: v.z }));
}
