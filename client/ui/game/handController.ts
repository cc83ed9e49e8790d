// The hand's state and every hand action, shared by pointer, keyboard and gamepad: each action checks the
// screen's refusals and ends in one core call.
import { computed, reactive } from 'vue';
import type { CardInstance, PendingAction } from '../../core/state/types';
import { isPathPrompt, localPrompt, routeCards, type RouteCard } from '../hand/handLogic';
import { translate } from '../i18n';
import { soundManager } from '../sound';
import { vfxStore } from '../vfx/vfxStore';
import type { PlaySession } from './session';
import { defaultPlayCard, discardRefusalFor, jailPlayOf, playRefusalFor } from '../../core/turn/handRules';
import { clearHoverPreview, uiState } from '../state/uiState';

export const TOAST_MS = 4200;
export const ROUTE_MEMORY_MS = 380;
export const FTUE_CROSSROADS_KEY = 'velmora_ftue_crossroads_done';

export function createHandController(session: PlaySession) {
  const { state, run } = session;
  const local = reactive({
    selectedId: null as string | null,
    hoveredId: null as string | null,
    reversed: {} as Record<string, boolean>,
    toast: null as string | null,
    playing: false,
    chosenRoute: null as number | null,
    flyingCard: null as null | { card: CardInstance; reversed: boolean; from: DOMRect | null; key: number },
  });
  let toastTimer: ReturnType<typeof setTimeout> | null = null;

  const localId = computed(() => state.getLocalPlayerId());
  const me = computed(() => state.getPlayer(localId.value));
  const hand = computed<CardInstance[]>(() => me.value?.hand ?? []);
  const isPlaying = computed(() => run.phase === 'playing');
  const myTurn = computed(() => state.players[state.currentTurnIndex]?.id === localId.value);
  const moving = computed(() => !!state.actionQueue.activeMoveByPlayer?.[localId.value]);

  const prompt = computed<PendingAction | null>(() => localPrompt({
    localId: localId.value,
    localMoving: moving.value,
    visualPrompt: state.actionQueue.activeVisualPrompt,
    localPending: state.getPlayerPendingAction(localId.value),
    globalPending: state._pendingAction,
  }));

  const busy = computed(() => {
    const id = localId.value;
    const q = state.actionQueue;
    if (state.getPlayerPendingAction(id)) return true;
    if (state._pendingAction?.playerId === id || q.activeVisualPrompt?.playerId === id) return true;
    if (moving.value) return true;
    return q.queue.some((a) => a.playerId === id && (a.type === 'MOVE' || a.type === 'PROMPT' || a.type === 'RESOLVE_SPACE'));
  });

  const routeMode = computed(() => isPathPrompt(prompt.value));
  const routes = computed<RouteCard[]>(() => routeMode.value
    ? routeCards(hand.value, me.value?.discardPile ?? [], prompt.value?.availablePaths?.length ?? 0) : []);
  const canPlay = computed(() => !busy.value && !local.playing && playRefusalFor(state, localId.value) === null);
  const rivalTurn = computed(() => isPlaying.value && !myTurn.value);
  const shownCards = computed<CardInstance[]>(() => routeMode.value ? routes.value.map((r) => r.card) : hand.value);

  function showToast(text: string): void {
    local.toast = text;
    if (toastTimer) clearTimeout(toastTimer);
    toastTimer = setTimeout(() => { local.toast = null; }, TOAST_MS);
  }

  function clearToast(): void {
    local.toast = null;
  }

  function cardById(id: string | null): CardInstance | undefined {
    return id ? hand.value.find((c) => c.id === id) : undefined;
  }

  function refreshPreview(): void {
    const card = cardById(local.selectedId) ?? cardById(local.hoveredId);
    uiState.hoveredLandingPreview = card && isPlaying.value && !routeMode.value
      ? run.computeLandingPreview(state, card, !!local.reversed[card.id], run.pendingStepDelta)
      : null;
  }

  function select(id: string | null): void {
    if (id && id !== local.selectedId) soundManager.playCardSlide();
    local.selectedId = id;
    refreshPreview();
  }

  function hover(id: string | null): void {
    local.hoveredId = id;
    refreshPreview();
  }

  function cycleSelection(dir: 1 | -1): void {
    const cards = shownCards.value;
    if (cards.length === 0) return;
    const i = cards.findIndex((c) => c.id === local.selectedId);
    const next = i < 0 ? (dir > 0 ? 0 : cards.length - 1) : (i + dir + cards.length) % cards.length;
    select(cards[next].id);
  }

  async function play(cardId: string, origin: DOMRect | null = null): Promise<boolean> {
    if (local.playing || !myTurn.value || !isPlaying.value || busy.value) return false;
    const card = cardById(cardId);
    if (!card) return false;
    const reversed = !!local.reversed[card.id];
    local.selectedId = null;
    local.hoveredId = null;
    delete local.reversed[card.id];
    clearHoverPreview();
    if (jailPlayOf(state, localId.value, card, reversed) === 'bail') {
      showToast(translate('play.bail_paid'));
    }
    local.flyingCard = { card, reversed, from: origin, key: Date.now() };
    local.playing = true;
    try {
      return !!(await state.playMovementCard(localId.value, card.id, 1, false, false, reversed));
    } finally {
      local.playing = false;
    }
  }

  function toggleReverse(cardId?: string | null): boolean {
    const id = cardId ?? local.selectedId ?? local.hoveredId ?? hand.value[0]?.id ?? null;
    if (!id || !cardById(id) || routeMode.value) return false;
    local.reversed[id] = !local.reversed[id];
    soundManager.playCardReverseFlip(local.reversed[id]);
    run.noteReversedToggle();
    refreshPreview();
    return true;
  }

  function nudge(delta: -1 | 1): boolean {
    if (run.fateNudgesRemaining <= 0 && run.pendingStepDelta === 0) return false;
    const next = run.pendingStepDelta === delta ? 0 : delta;
    const ok = run.setPendingStepDelta(next);
    refreshPreview();
    return ok;
  }

  const canDiscard = computed(() => !busy.value && !routeMode.value
    && discardRefusalFor(state, localId.value, run.discardsRemaining) === null);

  function discard(): boolean {
    if (!canDiscard.value) return false;
    const id = local.selectedId ?? local.hoveredId ?? hand.value[0]?.id;
    if (!id) return false;
    run.setPendingStepDelta(0);
    const ok = run.discardCardsFromHand(state, [id]);
    if (ok) {
      delete local.reversed[id];
      if (local.selectedId === id) local.selectedId = null;
      if (local.hoveredId === id) local.hoveredId = null;
      clearHoverPreview();
    }
    return ok;
  }

  function chooseRoute(index: number): boolean {
    const p = prompt.value;
    if (!p || !routeMode.value || p._resolving) return false;
    const count = p.availablePaths?.length ?? 0;
    if (index < 0 || index >= count) return false;
    p._resolving = true;
    local.chosenRoute = index;
    local.selectedId = null;
    setTimeout(() => { local.chosenRoute = null; }, ROUTE_MEMORY_MS);
    try {
      localStorage.setItem(FTUE_CROSSROADS_KEY, '1');
    } catch { /* storage unavailable: the hint just shows again */ }
    soundManager.playCardSlide();
    soundManager.playCoin();
    vfxStore.spawnWaterfall('coin', 10);
    void state.resolvePathSelection(index, false, p);
    return true;
  }

  /** The confirm action of Space, Enter and the gamepad. */
  function confirm(): boolean {
    if (routeMode.value) {
      const i = shownCards.value.findIndex((c) => c.id === local.selectedId);
      return chooseRoute(Math.max(0, i));
    }
    if (!canPlay.value) return false;
    const id = cardById(local.selectedId)?.id ?? defaultPlayCard(state, localId.value)?.id;
    if (!id) return false;
    void play(id);
    return true;
  }

  /** Number keys: with four or more cards the first press selects and the second plays; else plays at once. */
  function numberKey(n: number): boolean {
    const i = n - 1;
    if (routeMode.value) return chooseRoute(i);
    const card = hand.value[i];
    if (!card) return false;
    if (hand.value.length >= 4 && local.selectedId !== card.id) {
      select(card.id);
      return true;
    }
    if (!canPlay.value) return false;
    void play(card.id);
    return true;
  }

  function toggleSpeed(): void {
    run.toggleTurnSpeed();
  }

  function cashOut(): boolean {
    return run.cashOutActEarly(state);
  }

  return {
    local, hand, me, myTurn, busy, prompt, routeMode, routes, shownCards, canPlay, canDiscard, rivalTurn, isPlaying,
    showToast, clearToast, select, hover, cycleSelection, play, toggleReverse, nudge, discard, chooseRoute, confirm,
    numberKey, toggleSpeed, cashOut, refreshPreview,
  };
}

export type HandController = ReturnType<typeof createHandController>;
