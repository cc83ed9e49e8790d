// Development entry: mounts the play screen alone (the page's real entry is the platform's boot), on a
// page game without the platform's saves.
import { createApp } from 'vue';
import { publishGameOnPage } from '../../core/pageGame';
import AppRoot from '../AppRoot.vue';
import { prepareUi } from '../boot';
import { createPageGame, GAME_KEY } from '../game/session';

void prepareUi().then(() => {
  const game = createPageGame();
  publishGameOnPage(game);
  createApp(AppRoot).provide(GAME_KEY, game).mount('#app');
});
