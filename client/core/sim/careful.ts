// The careful scripted player: a one-step look-ahead over the hand. Every play it could make (each card,
// upright and reversed, and with a fate nudge either way while one is left) is played on a twin engine
// that holds a copy of the table, followed by the landing's resolution; the play with the best exact
// outcome for the human is chosen. Decisions and the shop are the greedy player's.
import { boardForEngine } from '../engine/WasmBridge';
import { sanitizePlayersForWasm } from '../engine/sanitize';
import type { CommandResult, EngineLike, EngineModule, GameCommand, WirePlayer } from '../engine/types';
import { hashSeed } from '../run/seed';
import { gameRulesStore } from '../state/gameRulesStore';
import type { GameState } from '../state/GameState';
import { plainCopy } from '../state/plain';
import { type CardChoice, greedyPolicy, type Policy } from './policies';

/** Pending decisions the landing offers, valued as a share of their price (an asset that earns tolls). */
const OPPORTUNITY = new Set(['buyPropertyDialog', 'upgradePropertyDialog', 'investmentDialog', 'landmarkDispute']);
const OPPORTUNITY_SHARE = 0.6;
/** A rival's loss is worth this share of the human's own gain (the boss counts fully: its KO wins the act). */
const RIVAL_LOSS_SHARE = 0.3;

export interface TwinEngine {
  /** The table changed since the last look-ahead: the twin takes a fresh copy of the board. */
  begin(): void;
  /** Plays `command` for the human on a copy of the table, then resolves the landing; null when refused. */
  outcome(state: GameState, command: GameCommand, salt: number): CommandResult | null;
  free(): void;
}

export function createTwinEngine(mod: EngineModule, seed: string): TwinEngine {
  const twin: EngineLike = new mod.Engine();
  twin.set_game_data(plainCopy(gameRulesStore.rules));
  twin.set_game_mode?.('casual');
  let dirty = true;
  return {
    begin() { dirty = true; },
    outcome(state, command, salt) {
      if (dirty) {
        twin.set_board(boardForEngine(state));
        dirty = false;
      }
      // Every option sees the same draws, so they differ only by the play itself.
      twin.set_seed?.(BigInt(hashSeed(seed, `careful/${salt}`)));
      try {
        const played = twin.send_command(sanitizePlayersForWasm(state.players), 'p1', command) as CommandResult;
        if (played.mutatedSpaces?.length) dirty = true;
        const players = played.players ?? [];
        const me = players.find((p) => p.id === 'p1');
        if (!me || played.pendingAction?.type === 'chooseDirection') return played;
        const landed = twin.send_command(players, 'p1',
          { ResolveSpace: { space_id: me.position, multiplier: 1, ignore_rent: false } }) as CommandResult;
        if (landed.mutatedSpaces?.length) dirty = true;
        return { ...landed, players: landed.players ?? players };
      } catch {
        dirty = true;
        return null;
      }
    },
    free: () => twin.free(),
  };
}

function moneyOf(players: readonly { id: string; money?: number }[] | undefined, id: string): number | null {
  const p = players?.find((x) => x.id === id);
  return p ? Number(p.money ?? 0) : null;
}

/** How good an outcome is for the human, in cash. */
export function scoreOutcome(state: GameState, result: CommandResult): number {
  const players = result.players as WirePlayer[] | undefined;
  const before = state.players;
  let score = 0;
  for (const p of before) {
    const after = moneyOf(players, p.id);
    if (after === null) continue;
    const change = after - p.money;
    if (!p.isBot) score += change;
    else score -= change * (p.id === 'b1' ? 1 : RIVAL_LOSS_SHARE);
  }
  const pending = result.pendingAction;
  if (pending && OPPORTUNITY.has(pending.type)) {
    const cost = Number(pending.investAmount ?? pending.amount ?? 0) || 0;
    const money = moneyOf(players, 'p1') ?? 0;
    if (cost > 0 && cost <= money) score += cost * OPPORTUNITY_SHARE;
  }
  return score;
}

function commandFor(cardId: string, reversed: boolean, delta: number): GameCommand {
  if (delta !== 0) return { PlayNudgedCard: { card_id: cardId, multiplier: 1, is_reversed: reversed, step_delta: delta } };
  return reversed ? { PlayReversedCard: { card_id: cardId, multiplier: 1 } } : { PlayCard: { card_id: cardId, multiplier: 1 } };
}

export function carefulPolicy(twin: TwinEngine): Policy {
  const greedy = greedyPolicy();
  let decision = 0;
  return {
    ...greedy,
    name: 'careful',
    chooseCard(state, run, hand) {
      decision += 1;
      twin.begin();
      const deltas = run.fateNudgesRemaining > 0 ? [0, -1, 1] : [0];
      let best: CardChoice | null = null;
      let bestScore = -Infinity;
      for (const card of hand) {
        for (const reversed of [false, true]) {
          for (const delta of deltas) {
            const result = twin.outcome(state, commandFor(card.id, reversed, delta), decision);
            if (!result) continue;
            // Spending a nudge or a reversal must pay for itself.
            const score = scoreOutcome(state, result) - (delta !== 0 ? 60 : 0) - (reversed ? 1 : 0);
            if (score > bestScore) {
              bestScore = score;
              best = { card, reversed, ...(delta !== 0 ? { stepDelta: delta } : {}) };
            }
          }
        }
      }
      return best ?? greedy.chooseCard(state, run, hand);
    },
  };
}
