// What the run setup needs of heat and the daily run: the chosen modifiers, the deck's best heat won,
// and the day's run with its one attempt.
import { computed, ref, type Ref } from 'vue';
import { calendarDay, dailyRun, heatOf, type RoguelikeRunStore } from '../../../core/run';
import { platformServices } from '../../../platform/startup/platformServices';
import { translate } from '../../i18n';
import type { DialogGame } from './context';
import { startRun } from './runActions';

export function useHeatSetup(run: Ref<RoguelikeRunStore | null>, deckId: Ref<string>) {
  const records = platformServices().heat;
  // The last run's choice, except a daily run's (that one was the day's, not the player's).
  const last = run.value && !run.value.dailyDate ? [...(run.value.heatModifiers ?? [])] : [];
  const heat = ref<string[]>(last);
  // The day is read when the screen opens; the run itself never reads the clock.
  const daily = ref(dailyRun(calendarDay(new Date())));
  const dailyPlayed = computed(() => records.dailyAttempts.includes(daily.value.day));
  const bestHeat = computed(() => records.deckHighestHeat[deckId.value] ?? 0);
  const dailyHint = computed(() => translate('dialogs.setup.dailyHint', {
    deck: translate(`dialogs.deck.${daily.value.deckId}.name`), n: heatOf(daily.value.heat),
  }));

  /** Counts the day's attempt first (a reload mid-run cannot start it afresh), then deals it. */
  async function startDaily(game: DialogGame): Promise<boolean> {
    if (!records.recordDailyAttempt(daily.value.day)) return false;
    await startRun(game, { ...daily.value.options, seed: daily.value.seed });
    return true;
  }

  return { heat, daily, dailyPlayed, bestHeat, dailyHint, startDaily };
}
