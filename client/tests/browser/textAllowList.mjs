// Words the leak check accepts in any language: proper names (people, places, brands of the game's own
// world), units, key names and symbols that read the same everywhere. One list, so a new exception is a
// visible decision.
export const ALLOWED_WORDS = new Set([
  // keys and units shown on controls
  'esc', 'enter', 'tab', 'ssr', 'rev', 'lv', 'ko', 'vip', 'ftue',
  // the game's proper names (seats, bosses and cities keep their given names in Latin script in es)
  'chad', 'rex', 'victoria', 'slick', 'kenji', 'celine', 'arthur', 'midas', 'benny', 'kevin', 'chloe', 'rocky',
  'mochi', 'baron', 'wall', 'park', 'ave', 'times', 'harlem', 'shinjuku', 'westminster', 'dubai', 'manhattan',
  'keter', 'blitz',
]);

/** Text inside these elements is not checked: the player's own typed name and seed. */
export const UNCHECKED_SELECTORS = ['input', 'textarea', '[data-player-name]', '[data-figure="seed"]', '[data-history-seed]'];
