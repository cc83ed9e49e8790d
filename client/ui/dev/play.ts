// Development entry: mounts the play screen alone (the page's real entry is `app/`), on a page game
// without the platform's saves (so whether a run is saved is for the run store to find out).
import { createApp } from 'vue';
import { publishGameOnPage } from '../../core/pageGame';
import AppRoot from '../AppRoot.vue';
import { prepareUi } from '../boot';
import { pageStartPlan } from '../../platform/startup/roguelikeStart';
import { createPageGame, GAME_KEY } from '../game/session';

void prepareUi().then(() => {
  const game = createPageGame({ start: pageStartPlan(true) });
  publishGameOnPage(game);
  createApp(AppRoot).provide(GAME_KEY, game).mount('#app');
});
