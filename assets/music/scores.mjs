// The four background tracks as small scores. Degrees are steps of the major
// scale from the key's root (0 = root, 7 = the octave above, "-" = rest);
// each motif fills one bar of eight eighth notes and is laid over the chords.
export const SCORES = [
  {
    name: 'Bouncy_Island_Beat',
    bpm: 112, root: 60, // C
    progression: ['I', 'V', 'vi', 'IV'],
    motifs: ['4 - 2 4 5 - 4 2', '0 2 4 - 2 1 0 -', '2 - 4 5 7 - 5 4', '5 4 2 - 1 - - -'],
    form: ['intro', 'A', 'A', 'B', 'A', 'outro'],
    lead: 'marimba', swing: 0.12,
  },
  {
    name: 'Bouncy_Island_Beat_var1',
    bpm: 118, root: 65, // F
    progression: ['I', 'IV', 'I', 'V'],
    motifs: ['0 - 4 - 5 4 2 -', '3 - 5 - 7 5 3 -', '4 5 4 2 0 - 2 -', '1 - 2 - 4 - - -'],
    form: ['intro', 'A', 'B', 'A', 'B', 'outro'],
    lead: 'pluck', swing: 0.1,
  },
  {
    name: 'Bouncy_Island_Beat_var2',
    bpm: 106, root: 62, // D
    progression: ['vi', 'IV', 'I', 'V'],
    motifs: ['5 - 4 - 2 - 4 5', '3 - 2 - 0 - 2 3', '4 - 2 - 0 2 4 -', '4 - 5 - 6 - 4 -'],
    form: ['intro', 'A', 'A', 'B', 'B', 'outro'],
    lead: 'bell', swing: 0.16,
  },
  {
    name: 'Bouncy_Island_Beat_var3',
    bpm: 124, root: 67, // G
    progression: ['I', 'vi', 'ii', 'V'],
    motifs: ['7 5 4 5 7 - 4 -', '5 4 2 4 5 - 2 -', '1 2 3 5 3 2 1 -', '4 - 1 - 4 5 - -'],
    form: ['intro', 'A', 'B', 'A', 'A', 'outro'],
    lead: 'marimba', swing: 0.08,
  },
];
