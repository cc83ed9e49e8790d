// A small confetti routine: particles fired from both lower corners onto a full-screen canvas for a
// while, falling under gravity; the canvas removes itself when the last particle has left.

export interface ConfettiOptions {
  durationMs?: number;
  perFramePerSide?: number;
  colors?: readonly string[];
}

interface Bit { x: number; y: number; vx: number; vy: number; spin: number; angle: number; color: string; life: number }

export function fireConfetti(options: ConfettiOptions = {}): void {
  if (typeof document === 'undefined' || typeof requestAnimationFrame !== 'function') return;
  const { durationMs = 1100, perFramePerSide = 4, colors = ['#f59e0b', '#10b981', '#a855f7'] } = options;
  const canvas = document.createElement('canvas');
  canvas.setAttribute('data-confetti', '');
  Object.assign(canvas.style, { position: 'fixed', inset: '0', width: '100vw', height: '100vh', pointerEvents: 'none', zIndex: '400' });
  const w = (canvas.width = window.innerWidth);
  const h = (canvas.height = window.innerHeight);
  document.body.appendChild(canvas);
  const ctx = canvas.getContext('2d');
  if (!ctx) { canvas.remove(); return; }
  const bits: Bit[] = [];
  const start = performance.now();
  const spawn = (fromLeft: boolean) => {
    const speed = 9 + Math.random() * 7;
    const angle = (fromLeft ? -60 : -120) + (Math.random() - 0.5) * 40;
    const rad = (angle * Math.PI) / 180;
    bits.push({
      x: fromLeft ? 0 : w, y: h * 0.75, vx: Math.cos(rad) * speed, vy: Math.sin(rad) * speed,
      spin: (Math.random() - 0.5) * 0.4, angle: Math.random() * Math.PI, color: colors[Math.floor(Math.random() * colors.length)]!, life: 0,
    });
  };
  const frame = (now: number) => {
    if (now - start < durationMs) for (let i = 0; i < perFramePerSide; i += 1) { spawn(true); spawn(false); }
    ctx.clearRect(0, 0, w, h);
    for (const b of bits) {
      b.vy += 0.32;
      b.vx *= 0.99;
      b.x += b.vx;
      b.y += b.vy;
      b.angle += b.spin;
      b.life += 1;
      ctx.save();
      ctx.translate(b.x, b.y);
      ctx.rotate(b.angle);
      ctx.fillStyle = b.color;
      ctx.fillRect(-4, -2.5, 8, 5);
      ctx.restore();
    }
    for (let i = bits.length - 1; i >= 0; i -= 1) if (bits[i]!.y > h + 20 || bits[i]!.life > 400) bits.splice(i, 1);
    if (bits.length > 0 || now - start < durationMs) requestAnimationFrame(frame);
    else canvas.remove();
  };
  requestAnimationFrame(frame);
}
