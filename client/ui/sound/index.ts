export { SoundManager, soundManager, type HapticLevel, type SoundManagerOptions } from './soundManager';
export { AUDIO_PREFS_KEY, loadAudioPrefs, type AudioPrefs } from './prefs';
export { MUSIC_TRACKS, pickNextTrack, musicElementVolume } from './music';
