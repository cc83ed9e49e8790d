// The world-wonder eras as shown: arcana, icons and pictures of the five buildings (texts live in the
// dictionary under dialogs.wonder.*). Costs and building belong to the meta store.

export interface WonderEraView {
  id: number;
  buildings: ReadonlyArray<{ icon: string; picture: string }>;
}

export const WONDER_ERAS: readonly WonderEraView[] = [
  { id: 1, buildings: [
    { icon: '🍺', picture: 'fraunces_tavern_final.png' }, { icon: '☕', picture: 'prop_cozy_cafe.png' },
    { icon: '📰', picture: 'prop_newsstand_taxi.png' }, { icon: '🐂', picture: 'charging_bull_matte_1783333016720.png' },
    { icon: '🏛️', picture: 'washington_square_arch_final.png' }] },
  { id: 2, buildings: [
    { icon: '🕰️', picture: 'prop_antique_clock.png' }, { icon: '🔭', picture: 'belvedere_castle_final.png' },
    { icon: '📚', picture: 'ny_public_library_final.png' }, { icon: '🏦', picture: 'modern_luxury/prop_gold_vault.png' },
    { icon: '🗼', picture: 'chrysler_final_straight.png' }] },
  { id: 3, buildings: [
    { icon: '🌊', picture: 'bethesda_terrace_final.png' }, { icon: '🪷', picture: 'prop_art_auction.png' },
    { icon: '🌿', picture: 'prop_flower_conservatory.png' }, { icon: '🏛️', picture: 'federal_hall_final.png' },
    { icon: '🔮', picture: 'tile_fortune_kiosk.png' }] },
  { id: 4, buildings: [
    { icon: '🚛', picture: 'modern_luxury/traffic_armored_van.png' }, { icon: '⚖️', picture: 'tile_tax_treasury.png' },
    { icon: '🏦', picture: 'prop_private_bank.png' }, { icon: '🏰', picture: 'plaza_hotel_final.png' },
    { icon: '👑', picture: 'nyse_final.png' }] },
];

/** The era shown first: the first one not yet complete, else era 4. */
export function firstIncompleteEra(built: (eraId: number) => readonly number[]): number {
  for (const era of WONDER_ERAS) if (built(era.id).slice(0, 5).some((f) => f !== 1)) return era.id;
  return 4;
}
