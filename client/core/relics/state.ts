// The relic rules' state record and its resets.
import type { RelicState } from './types';

export const DEFAULT_BANNER_COLOUR = '#fbbf24';

export function createRelicState(): RelicState {
  return {
    activeTurnGoldenMult: 1,
    activeTurnPrismMult: 1,
    activeTurnGoldenRatioMult: 1,
    activeTurnEstateMult: 1,
    activeTurnBanditMult: 1,
    activeTurnReversedMult: 1,
    activeTurnComboMult: 1,
    lastPlayedSuit: null,
    suitChainCount: 0,
    lastPlayedStep: 0,
    straightChainCount: 0,
    lastRelicBanner: null,
    lastRelicBannerColour: DEFAULT_BANNER_COLOUR,
    lastRelicBannerUntil: 0,
    lastTriggeredRelicId: null,
    relicPulseSeq: 0,
    bossNextIntent: null,
    pendingMonumentEvolution: null,
  };
}

export function resetTurnMultipliers(s: RelicState): void {
  s.activeTurnGoldenMult = 1;
  s.activeTurnPrismMult = 1;
  s.activeTurnGoldenRatioMult = 1;
  s.activeTurnEstateMult = 1;
  s.activeTurnBanditMult = 1;
  s.activeTurnReversedMult = 1;
  s.activeTurnComboMult = 1;
}

/** Per act: multipliers, both combo chains, the banner (news of the act before is stale) and a pending monument. */
export function resetActState(s: RelicState): void {
  resetTurnMultipliers(s);
  s.lastRelicBanner = null;
  s.lastPlayedSuit = null;
  s.suitChainCount = 0;
  s.lastPlayedStep = 0;
  s.straightChainCount = 0;
  s.pendingMonumentEvolution = null;
}
