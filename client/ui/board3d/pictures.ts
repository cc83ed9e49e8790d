// Pictures of tokens, props, landmarks and traffic, with drawn stand-ins for any file that is missing.
import { landmarkUrl } from '../../platform/media/mediaUrls';
import { landmarkSpriteFile } from '../../platform/media/landmarkFile';
import type { Side } from './facing';

/** Landmark URL form of the platform (base + /assets/landmarks/ + name + ?v=version). */
export function landmarkPictureUrl(name: string): string {
  return landmarkUrl(name);
}

export function landmarkPictureFor(name: string | undefined, poiType?: string): string | null {
  const file = landmarkSpriteFile(name, poiType);
  return file ? landmarkPictureUrl(file) : null;
}

export interface TokenModel {
  front: string;
  back: string;
  /** Side the front and back pictures face by themselves. */
  frontFaces: Side;
  backFaces: Side;
  glyph: 'hat' | 'car' | 'bull' | 'yacht';
}

export const TOKEN_MODELS: readonly TokenModel[] = [
  { front: 'token_tycoon_tophat.png', back: 'token_tycoon_tophat_back.png', frontFaces: 'right', backFaces: 'left', glyph: 'hat' },
  { front: 'token_vintage_roadster.png', back: 'token_vintage_roadster_back.png', frontFaces: 'left', backFaces: 'right', glyph: 'car' },
  { front: 'token_charging_bull.png', back: 'token_charging_bull_back.png', frontFaces: 'left', backFaces: 'right', glyph: 'bull' },
  { front: 'modern_luxury/token_golden_yacht.png', back: 'modern_luxury/token_golden_yacht_back.png', frontFaces: 'right', backFaces: 'left', glyph: 'yacht' },
];

export function tokenModel(modelId: number | undefined, seat: number): TokenModel {
  const i = Number.isFinite(modelId) ? (modelId as number) : seat;
  return TOKEN_MODELS[((i % 4) + 4) % 4]!;
}

const drawn = new Map<string, string>();

/**
 * A drawn token: a coin in the player's colour with the piece's silhouette, facing right
 * (the back view shows the silhouette darker, as if seen from behind).
 */
export function drawnTokenPicture(glyph: TokenModel['glyph'], colour: string, back: boolean): string {
  const key = `${glyph}|${colour}|${back}`;
  const hit = drawn.get(key);
  if (hit) return hit;
  const c = document.createElement('canvas');
  c.width = 128;
  c.height = 160;
  const g = c.getContext('2d');
  if (!g) return '';
  // Stand: an elliptic base with the player's colour.
  g.fillStyle = 'rgba(0,0,0,0.28)';
  g.beginPath(); g.ellipse(64, 146, 40, 10, 0, 0, Math.PI * 2); g.fill();
  g.fillStyle = colour;
  g.strokeStyle = '#1f1a12';
  g.lineWidth = 4;
  g.beginPath(); g.ellipse(64, 136, 42, 13, 0, 0, Math.PI * 2); g.fill(); g.stroke();
  g.fillStyle = back ? '#8a6a2a' : '#e8c46f';
  g.strokeStyle = '#3b2a10';
  g.lineWidth = 5;
  g.lineJoin = 'round';
  g.beginPath();
  switch (glyph) {
    case 'hat':
      g.rect(36, 34, 56, 72);
      g.moveTo(14, 106); g.lineTo(114, 106); g.lineTo(106, 122); g.lineTo(22, 122); g.closePath();
      break;
    case 'car':
      g.moveTo(10, 112); g.lineTo(14, 84); g.lineTo(44, 80); g.lineTo(60, 58); g.lineTo(96, 58); g.lineTo(110, 82);
      g.lineTo(120, 86); g.lineTo(120, 112); g.closePath();
      break;
    case 'bull':
      g.moveTo(14, 120); g.lineTo(20, 76); g.quadraticCurveTo(60, 56, 92, 70); g.lineTo(104, 52); g.lineTo(116, 46);
      g.lineTo(110, 66); g.lineTo(118, 92); g.lineTo(108, 120); g.lineTo(92, 120); g.lineTo(88, 100); g.lineTo(40, 100);
      g.lineTo(34, 120); g.closePath();
      break;
    case 'yacht':
      g.moveTo(8, 98); g.lineTo(120, 98); g.lineTo(100, 122); g.lineTo(24, 122); g.closePath();
      g.moveTo(58, 92); g.lineTo(58, 20); g.lineTo(104, 90); g.closePath();
      break;
  }
  g.fill();
  g.stroke();
  if (!back) {
    // A band in the player's colour marks whose piece it is.
    g.fillStyle = colour;
    if (glyph === 'hat') g.fillRect(38, 88, 52, 14);
    else if (glyph === 'car') { g.beginPath(); g.arc(36, 114, 12, 0, Math.PI * 2); g.arc(96, 114, 12, 0, Math.PI * 2); g.fill(); }
    else if (glyph === 'bull') { g.beginPath(); g.arc(96, 78, 6, 0, Math.PI * 2); g.fill(); }
    else { g.fillRect(20, 102, 88, 8); }
  }
  const url = c.toDataURL('image/png');
  drawn.set(key, url);
  return url;
}

/** Loads a picture; resolves false when it is missing (the caller keeps its drawn stand-in). */
export function probePicture(url: string): Promise<boolean> {
  return new Promise((resolve) => {
    const img = new Image();
    img.onload = () => resolve(img.naturalWidth > 0);
    img.onerror = () => resolve(false);
    img.src = url;
  });
}
