// What the page's entry awaits before mounting the root component: the player's settings applied and the
// chosen language's dictionary loaded, so the first frame is already right.
import { initLanguage } from './i18n';
import { installSettings } from './settings/settings';

export async function prepareUi(): Promise<void> {
  installSettings();
  await initLanguage();
}
