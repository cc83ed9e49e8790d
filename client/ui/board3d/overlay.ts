// Elements drawn over the scene and anchored to 3D points: tokens, ownership and trap badges,
// landmark and prop pictures, pick labels, route labels and the landing-preview chip.
// Positions are written into styles directly, and only when they moved by more than half a pixel.
import { Vector3, type OrthographicCamera } from 'three';
import type { Space } from '../../core/board/types';
import type { RoguelikeRunStore } from '../../core/run/RoguelikeRunState';
import type { GameState } from '../../core/state/GameState';
import type { PendingAction } from '../../core/state/types';
import { translate } from '../i18n';
import { playerName } from '../hud/runTexts';
import { routeLetter } from '../hand/handLogic';
import { pick4 } from '../hud/glossary';
import { soundManager } from '../sound';
import type { SceneInputs } from './sceneInputs';
import type { City } from './city';
import { facingForStep, mirrored, type Side } from './facing';
import type { FlyerKind, MoverView } from './traffic';
import type { BoardGeometry } from './geometry';
import { playerColour } from './palette';
import { drawnTokenPicture, landmarkPictureFor, landmarkPictureUrl, probePicture, tokenModel, type TokenModel } from './pictures';
import { LABEL_BOX, directionAnchor, placeRouteLabels } from './routeLabels';
import { getTurfChainMultiplier } from '../../core/economy/turfChains';
import { ANOMALIES, SIGNIFIERS } from '../../core/surreal/data';
import type { SurrealWorld, TileState } from '../../core/surreal/world';
import type { TokenMotion } from './tokenMotion';
import { cascadePreview, previewChipText } from './surrealPreview';
import { uiState } from '../state/uiState';

interface Anchor {
  el: HTMLElement;
  x: number;
  y: number;
  z: number;
  sx: number;
  sy: number;
  shown: boolean;
  /** Lowest screen y (px) the anchor may take: keeps a label above the hand. */
  maxY?: number;
}

export interface OverlayFrame {
  game: GameState;
  run: RoguelikeRunStore | null;
  inputs: SceneInputs;
  time: number;
  zoom: number;
  tokens: ReadonlyMap<string, TokenMotion>;
  eased: ReadonlyMap<string, { dx: number; dz: number }>;
  currentId: string | null;
  localId: string;
  width: number;
  height: number;
  decorOn: boolean;
  /** Lexical-twist mode is on and charges remain: untwisted signboards offer a twist. */
  twistMode?: boolean;
  /** Cars and the flyer, once traffic runs. */
  cars?: readonly MoverView[];
  flyer?: (MoverView & { kind: FlyerKind }) | null;
}

/** Car pictures (each with a `_back` view); their side views face right. */
export const CAR_PICTURES = [
  'traffic_modern_supercar.png', 'traffic_modern_suv.png', 'traffic_modern_taxi.png', 'traffic_yellow_cab.png',
  'modern_luxury/traffic_armored_van.png', 'traffic_vintage_limo.png',
] as const;
/** Flyer pictures: a side view facing right (mirrored for the left), the blimp with its own side and back views. */
const FLYER_PICTURES: Record<FlyerKind, { right: string; left?: string; back?: string }> = {
  plane: { right: 'sky_propeller_plane.png' },
  airliner: { right: 'sky_jet_airliner.png' },
  balloon: { right: 'sky_victory_balloon.png' },
  blimp: { right: 'modern_luxury/sky_tycoon_blimp_right.png', left: 'modern_luxury/sky_tycoon_blimp.png', back: 'modern_luxury/sky_tycoon_blimp_back.png' },
};

interface MoverSprite {
  anchor: Anchor;
  img: HTMLImageElement;
  side: Side;
  lastKey: string;
}

interface TokenView {
  anchor: Anchor;
  img: HTMLImageElement;
  chip: HTMLElement;
  model: TokenModel;
  colour: string;
  pictures: { front: string; back: string; drawn: boolean };
  lastSrc: string;
  lastTransform: string;
}

const v = new Vector3();
const TRAPS: Record<string, { icon: string; tone: string }> = {
  banana_trap: { icon: '🍌', tone: 'trap-yellow' },
  detour_trap: { icon: '🚧', tone: 'trap-orange' },
  dropped_coins: { icon: '💰', tone: 'trap-green' },
};
const SYNC_MS = 200;
const EAGER_SPRITE_STEPS = 8;

function el(tag: string, cls: string, text?: string): HTMLElement {
  const e = document.createElement(tag);
  e.className = cls;
  if (text !== undefined) e.textContent = text;
  return e;
}

/** Pool level of a space: its level, else ceil(pool / 600) while it has a pool, within 1…5. */
export function poolLevel(space: Space): number {
  if (space.level > 0) return Math.min(5, Math.max(1, space.level));
  const pool = space.investmentPool ?? 0;
  return pool > 0 ? Math.min(5, Math.max(1, Math.ceil(pool / 600))) : 1;
}

/** Badge colour of a pool without an owner, from the local player's stake. */
export function poolBadgeColour(space: Space, localId: string): string {
  const shares = Object.entries(space.investorShares ?? {}).filter(([, n]) => Number(n) > 0);
  const mine = shares.some(([id]) => id === localId);
  if (mine && shares.length > 1) return '#f59e0b';
  if (mine) return '#10b981';
  return '#38bdf8';
}

/** Investors with a positive stake in a space. */
function investors(space: Space): string[] {
  return Object.entries(space.investorShares ?? {}).filter(([, n]) => Number(n) > 0).map(([id]) => id);
}

export interface StakeBadge {
  text: string;
  glow: 'spire' | 'monolith' | null;
}

/**
 * The small badge over a landmark the local player has a hand in: a stake in an unowned space, a turf
 * chain of two or more it owns or shares, or an evolved monument. Null when none applies.
 */
export function stakeBadge(space: Space, localId: string, chainSize: number, monument: string | undefined,
  chainMultiplier: (size: number) => number = getTurfChainMultiplier): StakeBadge | null {
  const mine = space.ownerId === localId || investors(space).includes(localId);
  const stakeInUnowned = !space.ownerId && investors(space).includes(localId);
  const inMyChain = chainSize >= 2 && mine;
  if (!stakeInUnowned && !inMyChain && !monument) return null;
  if (monument === 'spirit_spire') return { text: '🔮Spire', glow: 'spire' };
  if (monument === 'wealth_monolith') return { text: '💎×1.3', glow: 'monolith' };
  // The multiplier the run scores with: the headline and the meta bonus included.
  const mult = chainMultiplier(chainSize).toFixed(1).replace(/\.0$/, '');
  if (chainSize >= 3) return { text: `👑×${mult}`, glow: null };
  if (chainSize === 2) return { text: `🔗×${mult}`, glow: null };
  const level = poolLevel(space);
  // The engine marks a giant landmark; the badge reads its mark.
  return { text: space.isGiantLandmark === true ? '👑' : `★${level}`, glow: null };
}

/** Chip text of a tile's surreal states: the first state's icon, its stacks, and how many more follow. */
export function surrealChip(states: readonly TileState[]): string {
  const first = states[0];
  if (!first) return '';
  const icon = ANOMALIES.find((a) => a.id === first.stateId)?.icon ?? '✦';
  return `${icon}${first.stacks > 1 ? `×${first.stacks}` : ''}${states.length > 1 ? ` +${states.length - 1}` : ''}`;
}

export class Overlay {
  readonly root: HTMLElement;
  private readonly layers: Record<'decor' | 'badges' | 'tokens' | 'labels', HTMLElement>;
  private geometry: BoardGeometry | null = null;
  private city: City | null = null;
  private readonly tokenViews = new Map<string, TokenView>();
  private readonly badges = new Map<string, Anchor>();
  private readonly labels = new Map<string, Anchor>();
  private landmarkSprites: Array<{ anchor: Anchor; img: HTMLImageElement; scale: number; nodeId: string }> = [];
  private props: Anchor[] = [];
  private propsShown = false;
  private cars: MoverSprite[] = [];
  private flyer: MoverSprite | null = null;
  /** Every traffic picture arrived: the overlay draws the traffic. */
  trafficPictures = false;
  /** Which pictures this board's cars take (varies from board to board). */
  private carSeed = 0;
  private lastSync = -Infinity;
  private zoomScale = 1;
  private sizedAtZoom = NaN;
  private sites = new Map<string, { x: number; z: number }>();
  private disposed = false;

  constructor(host: HTMLElement, private readonly camera: OrthographicCamera,
    private readonly handlers: { onTokenClick(id: string): void; onTileClick(id: string): void; onTwist?(spaceId: string): void }) {
    this.root = el('div', 'b3d-overlay');
    this.layers = {
      decor: el('div', 'b3d-layer'), badges: el('div', 'b3d-layer'), tokens: el('div', 'b3d-layer'), labels: el('div', 'b3d-layer'),
    };
    this.root.append(this.layers.decor, this.layers.badges, this.layers.tokens, this.layers.labels);
    host.appendChild(this.root);
    this.loadTrafficPictures();
  }

  private loadTrafficPictures(): void {
    const files = [...CAR_PICTURES.flatMap((f) => [f, f.replace(/\.png$/, '_back.png')]),
      ...Object.values(FLYER_PICTURES).flatMap((p) => [p.right, p.left, p.back].filter((x): x is string => !!x))];
    void Promise.all(files.map((f) => probePicture(landmarkPictureUrl(f)))).then((ok) => {
      if (this.disposed || !ok.every(Boolean)) return;
      const sprite = (cls: string): MoverSprite => {
        const wrap = el('div', `b3d-anchor ${cls}`);
        const img = document.createElement('img');
        img.alt = '';
        img.draggable = false;
        wrap.appendChild(img);
        wrap.style.display = 'none';
        const anchor = this.anchor(this.layers.decor, wrap);
        anchor.shown = false;
        return { anchor, img, side: 'right', lastKey: '' };
      };
      this.cars = CAR_PICTURES.slice(0, 4).map(() => sprite('b3d-car'));
      this.flyer = sprite('b3d-flyer');
      this.trafficPictures = true;
    });
  }

  private placeTraffic(f: OverlayFrame): void {
    const cars = f.cars ?? [];
    this.cars.forEach((sprite, i) => {
      const car = cars[i];
      if (!car) { this.place(sprite.anchor, f.width, f.height, false); return; }
      const facing = facingForStep(car.dx, car.dz, sprite.side);
      sprite.side = facing.toward;
      const file = CAR_PICTURES[(i + this.carSeed) % CAR_PICTURES.length]!;
      const src = facing.back ? file.replace(/\.png$/, '_back.png') : file;
      // The side view faces right; the rear view looks the same either way.
      this.drawMover(sprite, car, src, !facing.back && mirrored('right', facing.toward), f);
    });
    const sprite = this.flyer;
    if (!sprite) return;
    const fl = f.flyer;
    if (!fl) { this.place(sprite.anchor, f.width, f.height, false); return; }
    const facing = facingForStep(fl.dx, fl.dz, sprite.side);
    sprite.side = facing.toward;
    const pics = FLYER_PICTURES[fl.kind];
    let file = pics.right, flip = mirrored('right', facing.toward);
    if (pics.left) { file = facing.toward === 'left' ? pics.left : pics.right; flip = false; }
    if (pics.back && facing.back) { file = pics.back; flip = false; }
    sprite.anchor.el.dataset.kind = fl.kind;
    this.drawMover(sprite, fl, file, flip, f);
  }

  private drawMover(sprite: MoverSprite, m: MoverView, file: string, flip: boolean, f: OverlayFrame): void {
    sprite.anchor.x = m.x; sprite.anchor.y = m.y; sprite.anchor.z = m.z;
    this.place(sprite.anchor, f.width, f.height, m.scale > 0.01);
    const key = `${file}|${flip}|${m.scale.toFixed(2)}`;
    if (key === sprite.lastKey) return;
    sprite.lastKey = key;
    const url = landmarkPictureUrl(file);
    if (sprite.img.getAttribute('src') !== url) sprite.img.src = url;
    sprite.img.style.transform = `translateX(-50%) scale(${((flip ? -1 : 1) * m.scale).toFixed(2)}, ${m.scale.toFixed(2)})`;
  }

  private anchor(parent: HTMLElement, e: HTMLElement): Anchor {
    parent.appendChild(e);
    return { el: e, x: 0, y: 0, z: 0, sx: NaN, sy: NaN, shown: true };
  }

  private place(a: Anchor, width: number, height: number, show = true): void {
    if (!show) {
      if (a.shown) { a.el.style.display = 'none'; a.shown = false; }
      return;
    }
    v.set(a.x, a.y, a.z).project(this.camera);
    const px = ((v.x + 1) / 2) * width, py = Math.min(((1 - v.y) / 2) * height, a.maxY ?? Infinity);
    const off = px < -200 || px > width + 200 || py < -200 || py > height + 300;
    if (off) {
      if (a.shown) { a.el.style.display = 'none'; a.shown = false; }
      return;
    }
    if (!a.shown) { a.el.style.display = ''; a.shown = true; }
    if (!(Math.abs(px - a.sx) <= 0.5 && Math.abs(py - a.sy) <= 0.5)) {
      a.sx = px;
      a.sy = py;
      a.el.style.transform = `translate3d(${px.toFixed(1)}px, ${py.toFixed(1)}px, 0)`;
    }
  }

  setBoard(geometry: BoardGeometry, city: City, board: readonly Space[]): void {
    this.geometry = geometry;
    this.sites = new Map(city.landmarks.map((l) => [l.node.id, l.anchor] as const));
    this.carSeed = geometry.nodes.length % CAR_PICTURES.length;
    this.city = city;
    for (const s of this.landmarkSprites) s.anchor.el.remove();
    for (const p of this.props) p.el.remove();
    this.landmarkSprites = [];
    this.props = [];
    this.propsShown = false;
    for (const a of this.badges.values()) a.el.remove();
    this.badges.clear();
    for (const a of this.labels.values()) a.el.remove();
    this.labels.clear();
    const names = new Map(board.map((s) => [s.id, s.name] as const));
    const centre = { x: (geometry.gridWidth - 1) / 2, z: (geometry.gridHeight - 1) / 2 };
    for (const site of city.landmarks) {
      const name = names.get(site.node.id) ?? site.node.name;
      const url = landmarkPictureFor(name, site.node.poiType);
      if (!url) continue;
      const img = document.createElement('img');
      img.className = 'b3d-landmark';
      img.alt = '';
      img.draggable = false;
      const eager = Math.hypot(site.node.x - centre.x, site.node.z - centre.z) <= EAGER_SPRITE_STEPS;
      img.loading = eager ? 'eager' : 'lazy';
      const wrap = el('div', 'b3d-anchor b3d-landmark-wrap');
      wrap.style.display = 'none';
      wrap.appendChild(img);
      const anchor = this.anchor(this.layers.decor, wrap);
      anchor.shown = false;
      anchor.x = site.anchor.x; anchor.y = 0; anchor.z = site.anchor.z;
      const scale = (site.node.rawX !== undefined ? 24 : 9.2) * (site.node.landmarkScale > 0 ? site.node.landmarkScale : 1);
      const entry = { anchor, img, scale, nodeId: site.node.id };
      // The drawn tower stays until the picture has really arrived.
      void probePicture(url).then((ok) => {
        if (!ok || this.disposed) return;
        img.src = url;
        this.landmarkSprites.push(entry);
      });
    }
    for (const prop of city.props) {
      const img = document.createElement('img');
      img.className = 'b3d-prop';
      img.alt = '';
      img.draggable = false;
      const wrap = el('div', 'b3d-anchor b3d-prop-wrap');
      wrap.appendChild(img);
      wrap.style.display = 'none';
      const a = this.anchor(this.layers.decor, wrap);
      a.shown = false;
      a.x = prop.courtyard.world.x; a.y = 0.1; a.z = prop.courtyard.world.z;
      const url = landmarkPictureUrl(prop.picture);
      void probePicture(url).then((ok) => {
        if (!ok || this.disposed) return;
        img.src = url;
        this.props.push(a);
      });
    }
  }

  /** Landmark anchor of a space, if it has a landmark. */
  private siteOf(spaceId: string): { x: number; z: number } | null {
    return this.sites.get(spaceId) ?? null;
  }

  hopSound(_playerId: string): void {
    soundManager.playStep();
  }

  clickSound(): void {
    soundManager.playClick();
  }

  update(f: OverlayFrame): void {
    const { width, height } = f;
    const zs = f.zoom / 60;
    if (Math.abs(zs - this.zoomScale) > 0.025) {
      this.zoomScale = zs;
      this.root.style.setProperty('--b3d-zoom', zs.toFixed(3));
    }
    let synced = false;
    if (f.time * 1000 - this.lastSync >= SYNC_MS) {
      this.lastSync = f.time * 1000;
      this.syncTokens(f);
      this.syncBadges(f);
      this.syncLabels(f);
      synced = true;
    }
    this.placeTokens(f);
    for (const [, a] of this.badges) {
      const bob = a.el.dataset.bob ? 0.04 * Math.sin(2 * f.time + Number(a.el.dataset.bob)) : 0;
      const base = a.y;
      a.y = base + bob;
      this.place(a, width, height);
      a.y = base;
    }
    for (const a of this.labels.values()) this.place(a, width, height);
    const showDecor = !f.inputs.hideLandmarks;
    for (const s of this.landmarkSprites) this.place(s.anchor, width, height, showDecor);
    if (f.decorOn && !this.propsShown) this.propsShown = true;
    for (const p of this.props) this.place(p, width, height, showDecor && this.propsShown);
    if (this.trafficPictures) this.placeTraffic(f);
    // Sizes follow the zoom and the pool levels: worked out with the other state, not every frame.
    if (showDecor && (synced || this.sizedAtZoom !== this.zoomScale)) {
      this.sizedAtZoom = this.zoomScale;
      this.sizeLandmarks(f);
    }
    // Drawn towers stand in for the landmark pictures until those arrive.
    if (this.city) {
      this.city.towers.visible = showDecor && this.landmarkSprites.length === 0;
      this.city.bars.visible = showDecor;
    }
  }

  private sizeLandmarks(f: OverlayFrame): void {
    const board = new Map(f.game.board.map((s) => [s.id, s] as const));
    for (const s of this.landmarkSprites) {
      const space = board.get(s.nodeId);
      const grow = space ? 1 + 0.05 * (poolLevel(space) - 1) : 1;
      const rem = s.scale * grow * this.zoomScale;
      const h = `${rem.toFixed(2)}rem`;
      if (s.img.style.height !== h) s.img.style.height = h;
    }
  }

  // ---- tokens -----------------------------------------------------------------------------------------

  private syncTokens(f: OverlayFrame): void {
    const seen = new Set<string>();
    f.game.players.forEach((p, seat) => {
      seen.add(p.id);
      let view = this.tokenViews.get(p.id);
      if (!view) {
        const model = tokenModel(p.modelId, seat);
        const colour = playerColour(p.id, p.modelId ?? seat);
        const wrap = el('div', 'b3d-anchor b3d-token');
        wrap.dataset.playerId = p.id;
        const img = document.createElement('img');
        img.alt = p.name;
        img.draggable = false;
        const chip = el('button', 'b3d-chip b3d-token-chip');
        chip.style.setProperty('--chip', colour);
        chip.addEventListener('click', (e) => { e.stopPropagation(); soundManager.playClick(); this.handlers.onTokenClick(p.id); });
        img.addEventListener('click', (e) => { e.stopPropagation(); soundManager.playClick(); this.handlers.onTokenClick(p.id); });
        wrap.append(img, chip);
        wrap.style.setProperty('--seat', colour);
        view = {
          anchor: this.anchor(this.layers.tokens, wrap), img, chip, model, colour,
          pictures: {
            front: drawnTokenPicture(model.glyph, colour, false), back: drawnTokenPicture(model.glyph, colour, true), drawn: true,
          },
          lastSrc: '', lastTransform: '',
        };
        this.tokenViews.set(p.id, view);
        const v0 = view;
        const front = landmarkPictureUrl(model.front), back = landmarkPictureUrl(model.back);
        void Promise.all([probePicture(front), probePicture(back)]).then(([a, b]) => {
          if (a && b && !this.disposed) v0.pictures = { front, back, drawn: false };
        });
      }
      const pickable = f.inputs.pickablePlayerIds.has(p.id) && p.id !== f.localId && !p.isBankrupt;
      view.anchor.el.classList.toggle('is-pickable', pickable);
      view.anchor.el.classList.toggle('is-bankrupt', p.isBankrupt);
      view.anchor.el.classList.toggle('is-local', p.id === f.localId);
      const chipText = pickable ? `🎯 ${playerName(p, f.run)}` : '';
      if (view.chip.textContent !== chipText) view.chip.textContent = chipText;
      view.chip.style.display = pickable ? '' : 'none';
    });
    for (const [id, view] of this.tokenViews) {
      if (seen.has(id)) continue;
      view.anchor.el.remove();
      this.tokenViews.delete(id);
    }
  }

  private placeTokens(f: OverlayFrame): void {
    for (const [id, view] of this.tokenViews) {
      const t = f.tokens.get(id);
      if (!t) continue;
      const e = f.eased.get(id) ?? { dx: 0, dz: 0 };
      const pose = t.pose;
      let y = pose.y;
      let scale = 1;
      const isCurrent = id === f.currentId;
      if (isCurrent && !t.moving) {
        y += 0.08 + 0.08 * Math.sin(3 * f.time);
        const player = f.game.getPlayer(id);
        if (player && !player.isBankrupt) scale = 1 + 0.08 * Math.sin(4 * f.time);
      }
      view.anchor.x = pose.x + (t.moving ? 0 : e.dx);
      view.anchor.z = pose.z + (t.moving ? 0 : e.dz);
      view.anchor.y = y - 0.5;
      this.place(view.anchor, f.width, f.height);
      const facing = pose.facing;
      const src = facing.back ? view.pictures.back : view.pictures.front;
      if (src !== view.lastSrc) { view.img.src = src; view.lastSrc = src; }
      const faces = view.pictures.drawn ? (facing.back ? 'left' : 'right') : facing.back ? view.model.backFaces : view.model.frontFaces;
      const flip = mirrored(faces, facing.toward) ? -1 : 1;
      const sx = flip * facing.width * pose.scaleX * scale, sy = pose.scaleY * scale;
      const transform = `scale(${sx.toFixed(3)}, ${sy.toFixed(3)})`;
      if (transform !== view.lastTransform) { view.img.style.transform = transform; view.lastTransform = transform; }
      const z = String(Math.round(1000 + (pose.x + pose.z) * 10));
      if (view.anchor.el.style.zIndex !== z) view.anchor.el.style.zIndex = z;
    }
  }

  // ---- badges -----------------------------------------------------------------------------------------

  private upsert(map: Map<string, Anchor>, layer: HTMLElement, key: string, build: () => HTMLElement): Anchor {
    let a = map.get(key);
    if (!a) {
      a = this.anchor(layer, build());
      map.set(key, a);
    }
    return a;
  }

  private drop(map: Map<string, Anchor>, keep: Set<string>): void {
    for (const [k, a] of map) {
      if (keep.has(k)) continue;
      a.el.remove();
      map.delete(k);
    }
  }

  private syncBadges(f: OverlayFrame): void {
    const g = this.geometry;
    if (!g) return;
    const keep = new Set<string>();
    const colours = new Map(f.game.players.map((p, i) => [p.id, playerColour(p.id, p.modelId ?? i)] as const));
    const world = f.run?.active ? f.run.surrealWorld as SurrealWorld | null : null;
    const tiles = new Map((world?.tiles ?? []).map((t) => [t.spaceId, t] as const));
    for (const s of f.game.board) {
      if (!g.has(s.id)) continue;
      const p = g.position(s.id);
      const pool = s.investmentPool ?? 0;
      if (s.type === 'property' && (s.ownerId || pool > 0)) {
        const key = `own:${s.id}`;
        keep.add(key);
        const a = this.upsert(this.badges, this.layers.badges, key, () => {
          const b = el('button', 'b3d-anchor b3d-own');
          b.dataset.bob = String((p.x * 7 + p.z * 3) % 6.28);
          b.addEventListener('click', (e) => { e.stopPropagation(); soundManager.playClick(); this.handlers.onTileClick(s.id); });
          return b;
        });
        a.x = p.x; a.y = 0.5; a.z = p.z;
        const colour = s.ownerId ? colours.get(s.ownerId) ?? '#ffffff' : poolBadgeColour(s, f.localId);
        const text = `★${poolLevel(s)}`;
        if (a.el.textContent !== text) a.el.textContent = text;
        a.el.style.setProperty('--badge', colour);
      }
      const site = this.siteOf(s.id);
      const chainSize = f.run?.active ? f.run.turfChainSizeBySpaceId[s.id] ?? 0 : 0;
      const monument = f.run?.active ? f.run.evolvedMonumentsBySpaceId[s.id] : undefined;
      const stake = site && f.inputs.pickableSpaceIds.size === 0 && f.inputs.inspectedSpaceId !== s.id
        ? stakeBadge(s, f.localId, chainSize, monument, (n) => f.run!.getTurfChainMultiplier(n)) : null;
      if (stake && site) {
        const key = `stake:${s.id}`;
        keep.add(key);
        const a = this.upsert(this.badges, this.layers.badges, key, () => {
          const b = el('button', 'b3d-anchor b3d-stake');
          b.addEventListener('click', (e) => { e.stopPropagation(); soundManager.playClick(); this.handlers.onTileClick(s.id); });
          return b;
        });
        a.x = site.x; a.y = 0.36; a.z = site.z;
        a.el.classList.toggle('glow-spire', stake.glow === 'spire');
        a.el.classList.toggle('glow-monolith', stake.glow === 'monolith');
        if (a.el.textContent !== stake.text) a.el.textContent = stake.text;
      }
      const tile = tiles.get(s.id);
      const chip = tile ? surrealChip(tile.states ?? []) : '';
      if (chip) {
        const key = `surreal:${s.id}`;
        keep.add(key);
        const a = this.upsert(this.badges, this.layers.badges, key, () => el('div', 'b3d-anchor b3d-surreal'));
        a.x = p.x; a.y = 0.2; a.z = p.z + 0.3;
        if (a.el.textContent !== chip) a.el.textContent = chip;
      }
      if (tile?.signboard?.twisted) {
        const def = SIGNIFIERS.find((d) => d.id === tile.signboard!.signifierId);
        const key = `sign:${s.id}`;
        keep.add(key);
        const a = this.upsert(this.badges, this.layers.badges, key, () => el('div', 'b3d-anchor b3d-sign'));
        a.x = p.x - 0.3; a.y = 0.2; a.z = p.z;
        const text = def ? `${def.icon} ${localPivots(def)[1]}` : '🔄';
        if (a.el.textContent !== text) a.el.textContent = text;
      } else if (tile?.signboard && f.twistMode && this.handlers.onTwist) {
        const def = SIGNIFIERS.find((d) => d.id === tile.signboard!.signifierId);
        const key = `twist:${s.id}`;
        keep.add(key);
        const a = this.upsert(this.badges, this.layers.badges, key, () => {
          const b = el('button', 'b3d-anchor b3d-sign b3d-twist');
          b.addEventListener('click', (e) => { e.stopPropagation(); soundManager.playClick(); this.handlers.onTwist?.(s.id); });
          return b;
        });
        a.x = p.x - 0.3; a.y = 0.2; a.z = p.z;
        const text = def ? twistButtonText(localPivots(def)) : '🔄';
        if (a.el.textContent !== text) a.el.textContent = text;
      }
      const traps = (s.modifiers ?? []).map((m) => ({ m, spec: TRAPS[String(m.type ?? m.modifier_type ?? '')] })).filter((x) => !!x.spec);
      traps.slice(0, 2).forEach(({ m, spec }, i) => {
        const key = `trap:${s.id}:${i}`;
        keep.add(key);
        const a = this.upsert(this.badges, this.layers.badges, key, () => el('div', `b3d-anchor b3d-trap ${spec!.tone}`));
        a.el.className = `b3d-anchor b3d-trap ${spec!.tone}`;
        a.x = p.x + (i === 0 ? -0.22 : 0.22); a.y = 0.95; a.z = p.z;
        a.el.dataset.bob = String(i * 1.7);
        const isCoins = String(m.type ?? m.modifier_type) === 'dropped_coins';
        const text = isCoins ? `${spec!.icon} +$${Number(m.value ?? 100)}` : spec!.icon;
        if (a.el.textContent !== text) a.el.textContent = text;
      });
    }
    this.drop(this.badges, keep);
  }

  // ---- labels: pick candidates, routes, landing preview ----------------------------------------------

  private syncLabels(f: OverlayFrame): void {
    const g = this.geometry;
    if (!g) return;
    const keep = new Set<string>();
    const board = new Map(f.game.board.map((s) => [s.id, s] as const));
    for (const id of f.inputs.pickableSpaceIds) {
      if (!g.has(id)) continue;
      const key = `pick:${id}`;
      keep.add(key);
      const a = this.upsert(this.labels, this.layers.labels, key, () => {
        const b = el('button', 'b3d-anchor b3d-pick');
        b.addEventListener('click', (e) => { e.stopPropagation(); soundManager.playClick(); this.handlers.onTileClick(id); });
        return b;
      });
      const p = g.position(id);
      a.x = p.x; a.y = 0.6; a.z = p.z;
      const text = `🎯 ${spaceName(board.get(id))}`;
      if (a.el.textContent !== text) a.el.textContent = text;
    }
    this.syncRoutes(f, keep, board);
    this.syncPreview(f, keep);
    this.drop(this.labels, keep);
  }

  private syncRoutes(f: OverlayFrame, keep: Set<string>, board: Map<string, Space>): void {
    const g = this.geometry!;
    const action = f.game.pendingAction as PendingAction | null;
    const open = !f.inputs.inputLocked && action?.type === 'chooseDirection' && Array.isArray(action.availablePaths)
      && (action.playerId ?? f.localId) === f.localId;
    if (!open) return;
    const paths = (action!.availablePaths ?? []).filter((p) => Array.isArray(p) && p.length > 0);
    const local = f.game.getLocalPlayer();
    const branch = g.position(local ? local.visualPosition ?? local.position : '');
    const directionChoice = paths.every((p) => p.length === 1);
    const anchors = paths.map((p) => (directionChoice ? directionAnchor(branch, g.position(p[0]!)) : g.position(p[p.length - 1]!)));
    const key = `${paths.map((p) => p.join('>')).join('|')}@${f.width}x${f.height}`;
    // A label on either side of its anchor stays clear of the hand (the route cards rise over the board).
    const maxY = handTop(this.root) - LABEL_BOX.height - 16;
    const screen = anchors.map((a, i) => {
      v.set(a.x, 0.55, a.z).project(this.camera);
      const dest = g.position(paths[i]![0]!);
      const d = new Vector3(dest.x, 0.1, dest.z).project(this.camera);
      const b = new Vector3(branch.x, 0.1, branch.z).project(this.camera);
      return { x: ((v.x + 1) / 2) * f.width, y: Math.min(((1 - v.y) / 2) * f.height, maxY), dirY: -(d.y - b.y) };
    });
    const placed = placeRouteLabels(screen);
    paths.forEach((p, i) => {
      const k = `route:${i}`;
      keep.add(k);
      const a = this.upsert(this.labels, this.layers.labels, k, () => el('div', 'b3d-anchor b3d-route'));
      a.x = anchors[i]!.x; a.z = anchors[i]!.z;
      a.y = 0.55 + 0.06 * Math.sin(4 * f.time);
      a.maxY = maxY;
      const tone = i === 0 ? 'route-0' : i === 1 ? 'route-1' : 'route-n';
      a.el.className = `b3d-anchor b3d-route ${tone} is-${placed[i]!.side}`;
      a.el.style.setProperty('--route-shift', `${placed[i]!.shift}px`);
      const dest = spaceName(board.get(p[p.length - 1]!));
      const html = `<b>${escapeHtml(translate('board3d.route', { n: routeLetter(i) }))}</b><span>${escapeHtml(dest)}</span>`;
      if (a.el.dataset.html !== html + key) { a.el.innerHTML = html; a.el.dataset.html = html + key; }
    });
  }

  private syncPreview(f: OverlayFrame, keep: Set<string>): void {
    const preview = f.run?.active ? uiState.hoveredLandingPreview : null;
    const g = this.geometry!;
    if (!preview || !g.has(preview.targetId)) return;
    keep.add('preview');
    const a = this.upsert(this.labels, this.layers.labels, 'preview', () => el('div', 'b3d-anchor b3d-preview'));
    const p = g.position(preview.targetId);
    a.x = p.x; a.z = p.z;
    a.y = 1.0 + 0.1 * Math.abs(Math.sin(3 * f.time));
    a.maxY = handTop(this.root) - 6;
    const world = f.run?.surrealWorld as SurrealWorld | null | undefined;
    const text = previewChipText(preview.summary, cascadePreview(world, preview, f.localId).chainLength);
    a.el.classList.toggle('is-reversed', preview.reversed);
    if (a.el.textContent !== text) a.el.textContent = text;
  }

  dispose(): void {
    this.disposed = true;
    this.root.remove();
  }
}

/** The twist offer of an untwisted signboard: "🔄 [plain]➔[twisted]". */
/** A sign's pivot words in the page language: the bracketed words of its plain and twisted texts. */
export function localPivots(def: (typeof SIGNIFIERS)[number]): [string, string] {
  const inBrackets = (t: string, fallback: string) => /\[([^\]]+)\]/.exec(t)?.[1] ?? fallback;
  return [inBrackets(pick4(def.plain), def.pivotWords[0]), inBrackets(pick4(def.twisted), def.pivotWords[1])];
}

export function twistButtonText(pivotWords: readonly [string, string]): string {
  return `🔄 [${pivotWords[0]}]➔[${pivotWords[1]}]`;
}

/** Top of the hand (the fan, a raised card, the card's text) in the overlay's pixels; Infinity without a hand. */
function handTop(root: HTMLElement): number {
  const doc = root.ownerDocument;
  let top = Infinity;
  for (const e of doc.querySelectorAll('[data-hand] .hand__slot, [data-hand] [data-card-info], [data-hand] .hand__route-title')) {
    const r = e.getBoundingClientRect();
    if (r.height > 0) top = Math.min(top, r.top);
  }
  return top - root.getBoundingClientRect().top;
}

function spaceName(space: Space | undefined): string {
  if (!space) return '';
  return space.name ? translate(space.name) : translate(`board3d.type.${space.type}`);
}

function escapeHtml(s: string): string {
  return s.replace(/[&<>"']/g, (ch) => `&#${ch.charCodeAt(0)};`);
}
