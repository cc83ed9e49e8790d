// Development entry: mounts the play screen alone (the page's real entry is the platform's boot).
import { createApp } from 'vue';
import AppRoot from '../AppRoot.vue';
import { prepareUi } from "../boot";



void prepareUi().then(() => createApp(AppRoot).mount('#app'));
