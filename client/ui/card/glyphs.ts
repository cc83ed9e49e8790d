// Suit symbols (also the colour-blind marks) and the numerals of the major arcana.
export const SUIT_GLYPHS: Record<'wands' | 'cups' | 'swords' | 'pentacles', string> = {
  wands: '▲', cups: '▼', swords: '◆', pentacles: '✪',
};

export const MAJOR_NUMERALS: Record<string, string> = {
  fool: '0', magician: 'I', priestess: 'II', empress: 'III', emperor: 'IV', hierophant: 'V', lovers: 'VI', chariot: 'VII',
  strength: 'VIII', hermit: 'IX', wheel: 'X', justice: 'XI', hanged: 'XII', death: 'XIII', temperance: 'XIV', devil: 'XV',
  tower: 'XVI', star: 'XVII', moon: 'XVIII', sun: 'XIX', judgement: 'XX', world: 'XXI',
};
