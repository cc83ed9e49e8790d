// The run's rules in one piece: relics (with headlines, combos and boss traits), the surreal layer and
// pranks, wired to each other and answered on the table's hook surface.
import type { GameHooks } from '../hooks';
import { PrankSystem, prankHookEntries } from '../pranks';
import type { RunHandle as RoguelikeRunStore } from '../run/types';
import type { GameState } from '../state/GameState';
import { SurrealSystem } from '../surreal';
import { relicHookEntries } from './install';
import { RelicSystem } from './RelicSystem';

export interface RunRules {
  relics: RelicSystem;
  pranks: PrankSystem;
  surreal: SurrealSystem;
  /** The hook entries of all three (give them to the run as its extensions, or register them). */
  hooks: Partial<GameHooks>;
  /** The run the entries without a run argument act for (set by itself at every act launch). */
  bind(run: RoguelikeRunStore): void;
}

export interface RunRulesOptions {
  /** Look for the start in every merged move path of the human (when nothing else reports passes of the start). */
  detectPassStart?: boolean;
  now?(): number;
}

export function createRunRules(options: RunRulesOptions = {}): RunRules {
  let bound: RoguelikeRunStore | null = null;
  const surreal: SurrealSystem = new SurrealSystem({ banner: (text, big) => relics.emitBanner(text, undefined, big), now: options.now });
  const pranks = new PrankSystem({ onPrankExecuted: (state, player, kind) => bound?.notePrankExecuted(state, player, kind) });
  const relics: RelicSystem = new RelicSystem({
    now: options.now,
    plantTrapAhead: (state, boss) => { pranks.plantStreetTrap(state, boss, 'banana_trap'); },
    surrealShock: (state, run, player, card, reversed, path) => { surreal.executeSurrealShockOnCardPlay(state, run, player, card, reversed, path); },
  });
  const active = (run: RoguelikeRunStore | null): run is RoguelikeRunStore => !!run && run.active && run.phase === 'playing';
  const relicEntries = relicHookEntries(() => bound, relics);
  const hooks: Partial<GameHooks> = {
    ...prankHookEntries(pranks),
    ...relicEntries,
    // Every act launch passes the run: the entries that get no run argument act for that one.
    resetActModifiers: (run) => {
      bound = run;
      relicEntries.resetActModifiers?.(run);
    },
    initSurrealWorldForAct: (state, run, act) => {
      bound = run;
      surreal.initSurrealWorldForAct(state, run, act.actNumber);
    },
    onBotMoveCompleted: (state, run, bot, departure) => surreal.onBotMoveCompleted(state, run, bot, departure),
    botStepDelta: (_state, run, bot) => surreal.botStepDelta(run, bot.id),
    onBotStepDeltaUsed: (_state, run, bot) => { surreal.consumeBotShortenedStepDelta(run, bot.id); },
    onFateNudgeUsed: (_state, run, player) => surreal.onFateNudgeUsed(run, player),
    // Every merged move reports its path: audits and scandals bleed, and a human passing the start is paid.
    handleMovePathPranks: (state, playerId, path) => {
      pranks.handleMovePathPranks(state, playerId, path);
      const player = state.getPlayer(playerId);
      if (options.detectPassStart !== false && bound && player && !player.isBot
        && path.slice(1).some((id) => state.getSpace(id)?.type === 'start')) bound.onPassStart(state, player);
    },
    // A skid on black ice comes first; a street trap only fires where the token really stops.
    tileTrapBeforeResolve: (state, player, multiplier) => surreal.applyPendingSkid(state, player, multiplier)
      || pranks.checkAndTriggerTileTrapBeforeResolve(state, player, multiplier),
    botPreMoveWordplay: (state: GameState, bot) => (active(bound) ? surreal.checkBotPreMoveWordplay(state, bound, bot) : null),
    // A replayed journal hands back the decisions these rules own.
    ruleInput: (state, run, entry) => {
      switch (entry.k) {
        case 'charge': return surreal.buyLexicalPrismCharge(state, run);
        case 'twist': return surreal.twistSignboardOnSpace(state, run, entry.space);
        case 'thought': return surreal.equipThoughtInCabinet(run, entry.id);
        case 'unthought': return surreal.unequipThoughtSlot(run, entry.slot);
        case 'monument': return relics.resolveMonumentEvolution(state, run, entry.kind);
        default: return false;
      }
    },
  };
  return { relics, pranks, surreal, hooks, bind: (run) => { bound = run; } };
}

/** Registers the run's rules on a table (e.g. `installRunRules(game.state, game.run)`); returns them. */
export function installRunRules(state: GameState, run: RoguelikeRunStore, options: RunRulesOptions = {}): RunRules & { remove(): void } {
  const rules = createRunRules(options);
  rules.bind(run);
  const remove = state.hooks.register(rules.hooks);
  return { ...rules, remove };
}
