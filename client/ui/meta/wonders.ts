// The world-wonder eras as shown: icons and pictures of the five buildings (pictures from the generated
// landmark set; texts live in the dictionary under dialogs.wonder.*). Costs and building belong to the
// meta store.

export interface WonderEraView {
  id: number;
  buildings: ReadonlyArray<{ icon: string; picture: string }>;
}

export const WONDER_ERAS: readonly WonderEraView[] = [
  { id: 1, buildings: [
    { icon: '🍺', picture: 'landmark_tavern_on_the_green.png' }, { icon: '☕', picture: 'prop_cozy_cafe.png' },
    { icon: '📰', picture: 'landmark_times_newsstand_yellow_cab.png' }, { icon: '🐂', picture: 'landmark_charging_bull.png' },
    { icon: '🏛️', picture: 'landmark_washington_square_arch.png' }] },
  { id: 2, buildings: [
    { icon: '🕰️', picture: 'landmark_greenwich_vintage_clockmaker.png' }, { icon: '🔭', picture: 'landmark_belvedere_castle.png' },
    { icon: '📚', picture: 'landmark_new_york_public_library.png' }, { icon: '🏦', picture: 'modern_luxury/prop_gold_vault.png' },
    { icon: '🗼', picture: 'landmark_chrysler_building.png' }] },
  { id: 3, buildings: [
    { icon: '🌊', picture: 'landmark_bethesda_terrace_and_fountain.png' }, { icon: '🪷', picture: 'landmark_soho_fine_art_auction_house.png' },
    { icon: '🌿', picture: 'landmark_chelsea_glasshouse_florist.png' }, { icon: '🏛️', picture: 'landmark_federal_hall.png' },
    { icon: '🔮', picture: 'tile_fortune_kiosk.png' }] },
  { id: 4, buildings: [
    { icon: '🚛', picture: 'modern_luxury/traffic_armored_van.png' }, { icon: '⚖️', picture: 'tile_tax_treasury.png' },
    { icon: '🏦', picture: 'landmark_tribeca_private_trust_bank.png' }, { icon: '🏰', picture: 'landmark_the_plaza_hotel.png' },
    { icon: '👑', picture: 'landmark_new_york_stock_exchange.png' }] },
];

/** The era shown first: the first one not yet complete, else era 4. */
export function firstIncompleteEra(built: (eraId: number) => readonly number[]): number {
  for (const era of WONDER_ERAS) if (built(era.id).slice(0, 5).some((f) => f !== 1)) return era.id;
  return 4;
}
