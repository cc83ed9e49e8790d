// Whether this page can draw WebGL (checked once; the lite board takes over when it cannot).
let cached: boolean | null = null;

export function webglAvailable(): boolean {
  if (cached !== null) return cached;
  try {
    if (typeof document === 'undefined') return (cached = false);
    const params = typeof location === 'undefined' ? null : new URLSearchParams(location.search);
    if (params?.get('board') === '2d') return (cached = false);
    const canvas = document.createElement('canvas');
    canvas.width = 1;
    canvas.height = 1;
    const gl = canvas.getContext('webgl2') ?? canvas.getContext('webgl')
      ?? (canvas.getContext as (id: string) => RenderingContext | null)('experimental-webgl');
    cached = !!gl;
  } catch {
    cached = false;
  }
  return cached;
}
