// The colour theme: which card-art set the cards use and the page's colour scheme.
import { reactive } from 'vue';
import { type GuardedStorage, localStore } from '../storage/guardedStorage';

export const THEMES = ['coinmaster', 'candy', 'fantasy'] as const;
export type ThemeName = (typeof THEMES)[number];
export const THEME_KEY = 'velmora_theme';
export const DEFAULT_THEME: ThemeName = 'fantasy';

export function isThemeName(value: unknown): value is ThemeName {
  return typeof value === 'string' && (THEMES as readonly string[]).includes(value);
}

export interface ThemeStore {
  theme: ThemeName;
  setTheme(name: ThemeName): void;
  toggle(): void;
}

type RootElement = { setAttribute(name: string, value: string): void };

function pageRoot(): RootElement | null {
  return (globalThis as { document?: { documentElement?: RootElement } }).document?.documentElement ?? null;
}

export function createThemeStore(storage: GuardedStorage = localStore, root: () => RootElement | null = pageRoot): ThemeStore {
  const apply = (name: ThemeName) => root()?.setAttribute('data-theme', name);
  const stored = storage.get(THEME_KEY);
  const store: ThemeStore = reactive({
    theme: isThemeName(stored) ? stored : DEFAULT_THEME,
    setTheme(name: ThemeName) {
      if (!isThemeName(name)) return;
      store.theme = name;
      storage.set(THEME_KEY, name);
      apply(name);
    },
    toggle() {
      const i = THEMES.indexOf(store.theme);
      store.setTheme(i < 0 ? 'coinmaster' : THEMES[(i + 1) % THEMES.length]!);
    },
  });
  apply(store.theme);
  return store;
}

export const themeStore: ThemeStore = createThemeStore();
