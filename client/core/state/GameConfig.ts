import { reactive } from 'vue';

export const GameConfig = reactive({
  MAX_TURNS: 20,
  MAX_LOG_ENTRIES: 50,
  MAX_VISUAL_EVENTS: 20,
});
