// The page's platform services: the meta store, the run history, the colour theme, the platform
// adapter, and their connection to the run store.
import { reactive } from 'vue';
import { PlatformManager } from '../adapters/PlatformManager';
import { hasHostBridgeSync, pageGlobals } from '../env';
import { RunHistory } from '../history/RunHistory';
import { META_KEY } from '../meta/metaRecord';
import { HeatRecords } from '../meta/heatRecords';
import { bridgeHostSaves, RoguelikeMeta } from '../meta/RoguelikeMeta';
import { createRunMetaPort, createRunSlot, type FinishedRunView, type PlatformMetaPort, type PlatformRunSlot } from '../meta/runMetaPort';
import { Persistence } from '../persistence/Persistence';
import { localStore } from '../storage/guardedStorage';

export interface PlatformServices {
  meta: RoguelikeMeta;
  history: RunHistory;
  port: PlatformMetaPort;
  slot: PlatformRunSlot;
  heat: HeatRecords;
}

let services: PlatformServices | null = null;

/** Creates the services once; the host copies are merged in the background. */
export function platformServices(run: () => FinishedRunView | null = () => null, playSound?: (name: string) => void,
  holdsRunSlot: () => boolean = () => true): PlatformServices {
  if (services) return services;
  const host = hasHostBridgeSync() ? bridgeHostSaves : null;
  // Screens read the store through its reactive proxy, so the merge must also write through it.
  const meta = reactive(new RoguelikeMeta({ storage: localStore, host, deferCloudMerge: true, playSound, holdsRunSlot })) as RoguelikeMeta;
  meta.cloudMerged = meta.hydrateFromSteamCloud();
  // Another tab of this profile wrote its progress: take it in (and add any of ours it lacks).
  globalThis.addEventListener?.('storage', (event: StorageEvent) => {
    if (event.key === META_KEY) meta.syncFromStorage(event.oldValue);
  });
  const history = reactive(new RunHistory(localStore, host, false)) as RunHistory;
  history.cloudMerged = history.mergeFromHost();
  const heat = reactive(new HeatRecords(localStore, host)) as HeatRecords;
  heat.cloudMerged = heat.mergeFromHost();
  const port = createRunMetaPort(meta, () => PlatformManager.profileName());
  const slot = createRunSlot(meta, { run, history });
  services = { meta, history, port, slot, heat };
  // Published for diagnostics and the page tests.
  Object.assign(pageGlobals(), { __VELMORA_ROGUELIKE_META__: meta, __VELMORA_RUN_HISTORY__: history, __VELMORA_PERSISTENCE__: Persistence });
  return services;
}

/**
 * Plugs the services into a run store whose meta entries are still empty: the meta events, and the
 * snapshot slot under the names the run uses for it.
 */
export function attachToRunStore(run: { meta: object }, s: PlatformServices): void {
  Object.assign(run.meta, s.port, {
    recordHeatVictory: (deckId: string, heat: number) => s.heat.recordHeatVictory(deckId, heat),
    saveRunSnapshot: (snapshot: object) => s.slot.save(snapshot),
    deleteSavedRun: () => s.slot.clear(),
    loadSavedRun: () => s.slot.load(),
  });
}
