/*
 * Reads and writes the game data document and looks up cards in it. Each reader takes a section
 * object and accepts every field under a camelCase or a snake_case key. Optional fields default to
 * the same values as the struct initializers. The writer emits camelCase keys, except the
 * description and localized-name fields, which it writes as snake_case, and the reader accepts
 * either form. read_game_data reads the five sections, then builds the id index that find_card
 * depends on. builtin_game_data parses the embedded document once and shares the result.
 */
#include "game_data/game_data.hpp"

#include <utility>

namespace velmora {

using wire::Json;
using wire::OJson;

namespace {

// Any listed alias satisfies the lookup, but the type error names only the first alias, which is
// the camelCase spelling for every section passed in.
const Json& section(const Json& doc, std::initializer_list<std::string_view> keys, std::string_view what) {
  const Json& s = wire::require(doc, keys);
  if (!s.is_object()) {
    wire::fail("invalid type for field `" + std::string(*keys.begin()) + "`, expected struct " + std::string(what));
  }
  return s;
}

PlayerDefaultsConfig read_player_defaults(const Json& o) {
  PlayerDefaultsConfig c;
  c.starting_money = wire::req_u64(o, {"startingMoney", "starting_money"});
  c.starting_gems = wire::req_u32(o, {"startingGems", "starting_gems"});
  c.starting_energy = wire::req_u32(o, {"startingEnergy", "starting_energy"});
  // These fallbacks equal PlayerDefaultsConfig's member initializers, so a document that omits
  // these keys reads back equal to a default-constructed config.
  c.energy_buy_cost_gems = wire::opt_u32(o, {"energyBuyCostGems", "energy_buy_cost_gems"}).value_or(50);
  c.energy_buy_amount = wire::opt_u32(o, {"energyBuyAmount", "energy_buy_amount"}).value_or(10);
  c.redraw_hand_cost_gems = wire::opt_u32(o, {"redrawHandCostGems", "redraw_hand_cost_gems"}).value_or(10);
  return c;
}

EconomyConfig read_economy(const Json& o) {
  EconomyConfig c;
  c.upgrade_cost_multiplier = wire::req_f64(o, {"upgradeCostMultiplier", "upgrade_cost_multiplier"});
  c.rent_escalation_multiplier = wire::req_f64(o, {"rentEscalationMultiplier", "rent_escalation_multiplier"});
  // Like the player defaults, these fallbacks (200, 1000, 5000, 0.05) match EconomyConfig's
  // initializers.
  c.tax_amount = wire::opt_u64(o, {"taxAmount", "tax_amount"}).value_or(200);
  c.base_upgrade_cost = wire::opt_u64(o, {"baseUpgradeCost", "base_upgrade_cost"}).value_or(1000);
  c.landmark_investment_increment =
      wire::opt_u64(o, {"landmarkInvestmentIncrement", "landmark_investment_increment"}).value_or(5000);
  c.casual_wealth_tax_rate = wire::opt_f64(o, {"casualWealthTaxRate", "casual_wealth_tax_rate"}).value_or(0.05);
  return c;
}

LootTablesConfig read_loot_tables(const Json& o) {
  LootTablesConfig c;
  c.heist_vault_percentages = wire::list_f64(o, {"heistVaultPercentages", "heist_vault_percentages"}, true);
  return c;
}

GameRulesConfig read_rules(const Json& o) {
  GameRulesConfig c;
  // Every rules field is required, so a document missing any one of them fails with that key's
  // name.
  c.max_property_level = wire::req_u32(o, {"maxPropertyLevel", "max_property_level"});
  c.landmark_level = wire::req_u32(o, {"landmarkLevel", "landmark_level"});
  c.go_reward_amount = wire::req_u64(o, {"goRewardAmount", "go_reward_amount"});
  c.wheel_win_probability = wire::req_f64(o, {"wheelWinProbability", "wheel_win_probability"});
  c.wheel_win_amount = wire::req_u64(o, {"wheelWinAmount", "wheel_win_amount"});
  c.wheel_lose_amount = wire::req_u64(o, {"wheelLoseAmount", "wheel_lose_amount"});
  c.chest_event_probability = wire::req_f64(o, {"chestEventProbability", "chest_event_probability"});
  c.giant_landmark_base_investment =
      wire::req_u64(o, {"giantLandmarkBaseInvestment", "giant_landmark_base_investment"});
  c.romantic_landmark_payout_ratio =
      wire::req_f64(o, {"romanticLandmarkPayoutRatio", "romantic_landmark_payout_ratio"});
  return c;
}

CardModeConfig read_mode(const Json& o, std::string_view key) {
  // A mode arrives as a bare value rather than through section(), so this function checks the
  // object type itself and uses the caller's key in the message.
  if (!o.is_object()) wire::fail("invalid type for field `" + std::string(key) + "`, expected struct CardModeConfig");
  CardModeConfig m;
  m.desc_zh = wire::opt_string(o, {"desc_zh", "descZh"});
  m.desc_en = wire::opt_string(o, {"desc_en", "descEn"});
  // "effects" is required even when empty, and read_card_actions applies the nesting cap of
  // kMaxCardActionDepth to every effect in the list.
  m.effects = read_card_actions(wire::require(o, {"effects"}), "effects");
  return m;
}

CardConfig read_card_fields(const Json& o) {
  CardConfig c;
  c.name = wire::req_string(o, {"name"});
  c.name_zh = wire::opt_string(o, {"name_zh", "nameZh"});
  c.name_en = wire::opt_string(o, {"name_en", "nameEn"});
  c.ranked_mode = read_mode(wire::require(o, {"rankedMode", "ranked_mode"}), "rankedMode");
  c.max_level = wire::opt_u32(o, {"maxLevel", "max_level"});
  // A missing casualMode and an explicit null both leave casual_mode empty, which is the form
  // write_card produces with its null, so a written card reads back equal.
  const Json* casual = wire::find(o, {"casualMode", "casual_mode"});
  if (casual != nullptr && !casual->is_null()) c.casual_mode = read_mode(*casual, "casualMode");
  return c;
}

// Errors inside a card are prefixed with its id so a bad document points at the card.
CardConfig read_card(const Json& o, size_t index) {
  // The card's position identifies it here because its id is not yet known.
  if (!o.is_object()) wire::fail("card #" + std::to_string(index) + ": expected struct CardConfig");
  std::string id;
  // The id is read in its own step so that failures in the later fields can name the card by id,
  // while a missing or mistyped id falls back to the index.
  try {
    id = wire::req_string(o, {"id"});
  } catch (const wire::RecordError& e) {
    wire::fail("card #" + std::to_string(index) + ": " + e.what());
  }
  try {
    CardConfig c = read_card_fields(o);
    // The move happens only after every other field has been read, so the catch below still holds
    // the id whenever read_card_fields throws.
    c.id = std::move(id);
    return c;
  } catch (const wire::RecordError& e) {
    wire::fail("card `" + id + "`: " + e.what());
  }
}

std::vector<CardConfig> read_cards(const Json& doc) {
  const Json& list = wire::require(doc, {"cards"});
  if (!list.is_array()) wire::fail("invalid type for field `cards`, expected a sequence");
  std::vector<CardConfig> cards;
  cards.reserve(list.size());
  // Cards keep document order, which decides which of several cards sharing an id find_card
  // returns.
  for (size_t i = 0; i < list.size(); ++i) cards.push_back(read_card(list[i], i));
  return cards;
}

OJson write_mode(const CardModeConfig& m) {
  OJson o = OJson::object();
  // These snake_case keys are the first alias read_mode looks for, so the written mode
  // round-trips.
  o["desc_zh"] = wire::out_opt(m.desc_zh);
  o["desc_en"] = wire::out_opt(m.desc_en);
  o["effects"] = write_card_actions(m.effects);
  return o;
}

OJson write_card(const CardConfig& c) {
  OJson o = OJson::object();
  o["id"] = c.id;
  o["name"] = c.name;
  o["name_zh"] = wire::out_opt(c.name_zh);
  o["name_en"] = wire::out_opt(c.name_en);
  o["rankedMode"] = write_mode(c.ranked_mode);
  o["maxLevel"] = wire::out_opt(c.max_level);
  // A null casualMode is written rather than omitted, so every key is present in the output.
  o["casualMode"] = c.casual_mode ? write_mode(*c.casual_mode) : OJson(nullptr);
  return o;
}

}  // namespace

void GameDataResource::index_cards() {
  // The map is cleared so that ids from a previous `cards` vector cannot survive a rebuild.
  card_index_.clear();
  card_index_.reserve(cards.size());
  // emplace keeps the first card of a duplicated id, as a linear search would.
  for (size_t i = 0; i < cards.size(); ++i) card_index_.emplace(cards[i].id, i);
  // This count is what find_card compares against `cards.size()` to tell whether the index may be
  // stale.
  indexed_cards_ = cards.size();
}

const CardConfig* GameDataResource::find_card(std::string_view id) const {
  auto it = card_index_.find(id);
  // An index entry is only trusted if its position is in range and still holds this id. For
  // example, after erasing cards[0] without reindexing, the entry for cards[1] points at a
  // different card, so the lookup falls through to the scan.
  if (it != card_index_.end() && it->second < cards.size() && cards[it->second].id == id) {
    return &cards[it->second];
  }
  // A miss on an index built for this many cards is final; otherwise `cards`
  // was edited without index_cards() and a scan answers correctly.
  if (it == card_index_.end() && indexed_cards_ == cards.size()) return nullptr;
  // The scan returns the first match, which is the same card the index would give.
  for (const auto& card : cards) {
    if (card.id == id) return &card;
  }
  return nullptr;
}

const CardModeConfig& GameDataResource::mode_for(const CardConfig& card, bool ranked) const {
  // A ranked game always gets rankedMode, even when the card also defines a casual mode.
  if (!ranked && card.casual_mode) return *card.casual_mode;
  return card.ranked_mode;
}

bool GameDataResource::operator==(const GameDataResource& other) const {
  return player_defaults == other.player_defaults && economy == other.economy && loot_tables == other.loot_tables &&
         cards == other.cards && rules == other.rules;
}

GameDataResource read_game_data(const Json& doc) {
  // The top-level check runs first, so a non-object document fails before any section error can be
  // raised.
  wire::expect_object(doc, "struct GameDataResource");
  GameDataResource data;
  data.player_defaults = read_player_defaults(section(doc, {"playerDefaults", "player_defaults"}, "PlayerDefaultsConfig"));
  data.economy = read_economy(section(doc, {"economy"}, "EconomyConfig"));
  data.loot_tables = read_loot_tables(section(doc, {"lootTables", "loot_tables"}, "LootTablesConfig"));
  // The cards section goes through read_cards, not section(), because it must be an array, not an
  // object.
  data.cards = read_cards(doc);
  data.rules = read_rules(section(doc, {"rules"}, "GameRulesConfig"));
  // The index is built last, over the finished vector, so find_card on the returned resource uses
  // it.
  data.index_cards();
  return data;
}

// Sections are built separately and then moved into the document in the same order read_game_data
// reads them.
OJson write_game_data(const GameDataResource& data) {
  const auto& p = data.player_defaults;
  OJson defaults = OJson::object();
  defaults["startingMoney"] = wire::out_u64(p.starting_money);
  defaults["startingGems"] = p.starting_gems;
  defaults["startingEnergy"] = p.starting_energy;
  defaults["energyBuyCostGems"] = p.energy_buy_cost_gems;
  defaults["energyBuyAmount"] = p.energy_buy_amount;
  defaults["redrawHandCostGems"] = p.redraw_hand_cost_gems;

  const auto& e = data.economy;
  OJson economy = OJson::object();
  economy["upgradeCostMultiplier"] = e.upgrade_cost_multiplier;
  economy["rentEscalationMultiplier"] = e.rent_escalation_multiplier;
  economy["taxAmount"] = wire::out_u64(e.tax_amount);
  economy["baseUpgradeCost"] = wire::out_u64(e.base_upgrade_cost);
  economy["landmarkInvestmentIncrement"] = wire::out_u64(e.landmark_investment_increment);
  economy["casualWealthTaxRate"] = e.casual_wealth_tax_rate;

  OJson loot = OJson::object();
  // The percentages list is written as is, and an empty vector becomes an empty array.
  loot["heistVaultPercentages"] = data.loot_tables.heist_vault_percentages;

  OJson cards = OJson::array();
  for (const auto& c : data.cards) cards.push_back(write_card(c));

  const auto& r = data.rules;
  OJson rules = OJson::object();
  rules["maxPropertyLevel"] = r.max_property_level;
  rules["landmarkLevel"] = r.landmark_level;
  rules["goRewardAmount"] = wire::out_u64(r.go_reward_amount);
  rules["wheelWinProbability"] = r.wheel_win_probability;
  rules["wheelWinAmount"] = wire::out_u64(r.wheel_win_amount);
  rules["wheelLoseAmount"] = wire::out_u64(r.wheel_lose_amount);
  rules["chestEventProbability"] = r.chest_event_probability;
  rules["giantLandmarkBaseInvestment"] = wire::out_u64(r.giant_landmark_base_investment);
  rules["romanticLandmarkPayoutRatio"] = r.romantic_landmark_payout_ratio;

  OJson doc = OJson::object();
  doc["playerDefaults"] = std::move(defaults);
  doc["economy"] = std::move(economy);
  doc["lootTables"] = std::move(loot);
  doc["cards"] = std::move(cards);
  doc["rules"] = std::move(rules);
  return doc;
}

const GameDataResource& builtin_game_data() {
  // A broken built-in document is a build fault; the exception reaches engine start-up.
  static const GameDataResource data = [] {
    std::string_view text = builtin_game_data_text();
    return read_game_data(Json::parse(text.begin(), text.end()));
  }();
  return data;
}

}  // namespace velmora
