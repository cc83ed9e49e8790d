#pragma once
// The game data resource: every tunable rule number and the tarot card
// catalogue with each card's effects per game mode.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game_data/card_action.hpp"
#include "wire/json_reader.hpp"

namespace velmora {

struct PlayerDefaultsConfig {
  uint64_t starting_money = 0;
  uint32_t starting_gems = 0;
  uint32_t starting_energy = 0;
  uint32_t energy_buy_cost_gems = 50;
  uint32_t energy_buy_amount = 10;
  uint32_t redraw_hand_cost_gems = 10;
  bool operator==(const PlayerDefaultsConfig&) const = default;
};

struct EconomyConfig {
  double upgrade_cost_multiplier = 0;
  double rent_escalation_multiplier = 0;
  uint64_t tax_amount = 200;
  uint64_t base_upgrade_cost = 1000;
  uint64_t landmark_investment_increment = 5000;
  double casual_wealth_tax_rate = 0.05;
  bool operator==(const EconomyConfig&) const = default;
};

struct LootTablesConfig {
  std::vector<double> heist_vault_percentages;
  bool operator==(const LootTablesConfig&) const = default;
};

struct GameRulesConfig {
  uint32_t max_property_level = 0;
  uint32_t landmark_level = 0;
  uint64_t go_reward_amount = 0;
  double wheel_win_probability = 0;
  uint64_t wheel_win_amount = 0;
  uint64_t wheel_lose_amount = 0;
  double chest_event_probability = 0;
  uint64_t giant_landmark_base_investment = 0;
  double romantic_landmark_payout_ratio = 0;
  bool operator==(const GameRulesConfig&) const = default;
};

struct CardModeConfig {
  std::optional<std::string> desc_zh, desc_en;
  std::vector<CardAction> effects;
  bool operator==(const CardModeConfig&) const = default;
};

struct CardConfig {
  std::string id, name;
  std::optional<std::string> name_zh, name_en;
  CardModeConfig ranked_mode;
  std::optional<uint32_t> max_level;
  std::optional<CardModeConfig> casual_mode;
  bool operator==(const CardConfig&) const = default;
};

struct GameDataResource {
  PlayerDefaultsConfig player_defaults;
  EconomyConfig economy;
  LootTablesConfig loot_tables;
  std::vector<CardConfig> cards;
  GameRulesConfig rules;

  // Exact id; the first card with that id wins. Uses the index built by
  // index_cards() (read_game_data calls it), so call it again after editing `cards`.
  const CardConfig* find_card(std::string_view id) const;
  // casualMode when casual and present, else rankedMode.
  const CardModeConfig& mode_for(const CardConfig& card, bool ranked) const;
  void index_cards();

  // Compares the data; the lookup index follows from `cards`.
  bool operator==(const GameDataResource& other) const;

 private:
  struct IdHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, size_t, IdHash, std::equal_to<>> card_index_;
  size_t indexed_cards_ = 0;
};

// Throws wire::RecordError with a reason such as "missing field `goRewardAmount`";
// errors inside a card name the card.
GameDataResource read_game_data(const wire::Json& document);
// Every key, defaults filled in.
wire::OJson write_game_data(const GameDataResource& data);

// The built-in document compiled into the engine, parsed once.
const GameDataResource& builtin_game_data();
std::string_view builtin_game_data_text();

}  // namespace velmora
