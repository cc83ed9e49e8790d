#pragma once
// The records that cross the engine boundary: players, spaces, commands,
// pending actions, events and the command result.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_data/card_action.hpp"

namespace velmora {

struct Modifier {
  std::string type;
  uint32_t duration_turns = 0;
  // Modifiers may carry no value (a null or absent `value`); those read as "no value".
  std::optional<double> value;
  std::optional<std::string> source_player_id;
  // Engine-made modifiers are named "wasm_mod_<type>_<n>" or "shield_granted_<n>".
  std::optional<std::string> id = std::nullopt;
  friend bool operator==(const Modifier&, const Modifier&) = default;
};

struct CardInHand {
  std::string id;
  std::string card_id;
  friend bool operator==(const CardInHand&, const CardInHand&) = default;
};

struct PiggyBank {
  uint32_t current_gems = 0, max_gems = 0, level = 0;
  friend bool operator==(const PiggyBank&, const PiggyBank&) = default;
};

struct SeasonPass {
  uint32_t xp = 0;
  bool is_premium = false;
  std::vector<uint32_t> claimed_free, claimed_premium;
  friend bool operator==(const SeasonPass&, const SeasonPass&) = default;
};

enum class PropertyType { Start, Jail, Prison, Fortune, Property, Minigame, Tax, Chest, Event, Plinko, Crossroads };
enum class PropertyColor { Asia, Europe, Americas, Africa, LowerManhattan, Midtown, Uptown, Harlem, None };

struct SpaceEventConfig {
  std::string title, description;
  int64_t reward_money = 0;
  std::optional<std::vector<CardAction>> effects;
  std::optional<std::string> theme_id, theme_name, theme_icon, cause_tag, effect_summary, target_space_id;
  uint64_t pool_bonus = 0, bonus_shares = 0;
  std::optional<std::string> rival_player_id;
  uint64_t steal_amount = 0;
};

struct SpaceEvent {
  SpaceEventConfig ranked_mode;
  std::optional<SpaceEventConfig> casual_mode;
};

struct Space {
  std::string id, name;
  PropertyType type = PropertyType::Property;
  PropertyColor color = PropertyColor::None;
  uint64_t price = 0, base_rent = 0;
  std::optional<std::string> owner_id;
  uint32_t level = 0;
  std::vector<std::string> next_nodes;
  std::optional<bool> is_giant_landmark;
  std::optional<uint64_t> investment_pool;
  std::optional<std::map<std::string, uint64_t>> investor_shares;
  std::optional<bool> is_romantic_landmark;
  std::optional<int64_t> system_yield;
  std::optional<SpaceEvent> space_event;
};

enum class PendingActionType {
  ChooseDirection,
  LandmarkDispute,
  BuyPropertyDialog,
  UpgradePropertyDialog,
  InvestmentDialog,
  SelectTarget,
  PlayEvent,
  SpaceEventDialog,
};

// One record for every kind; only the fields of `type` are written out.
struct PendingAction {
  PendingActionType type = PendingActionType::ChooseDirection;
  // chooseDirection
  std::string space_id;
  uint64_t amount = 0;  // steps left (chooseDirection) or price/cost (dialogs)
  uint32_t multiplier = 1;
  bool is_backwards = false;
  std::vector<std::vector<std::string>> available_paths;
  std::optional<std::string> card_id;  // chooseDirection (optional), selectTarget, playEvent
  std::vector<CardAction> continuation_actions;
  // dialogs
  std::optional<Space> space;
  std::string player_id;
  // investmentDialog
  uint64_t invest_amount = 0, redeem_amount = 0, player_shares = 0, total_shares = 0;
  uint32_t co_investor_count = 0;
  // selectTarget
  std::string target_type;
  std::optional<CardAction> effect_on_target;
  // playEvent
  std::string event_type;
  // spaceEventDialog
  std::optional<SpaceEventConfig> event;
};

struct Player {
  std::string id, name;
  std::optional<bool> is_ghost, is_bankrupt;
  std::optional<uint32_t> fatigue_level;
  uint64_t money = 0;
  uint32_t gems = 0, energy = 0, max_energy = 0, stars = 0, shields = 0, net_worth = 0, current_realm_id = 0;
  std::vector<uint32_t> realm_buildings;
  std::optional<PiggyBank> piggy_bank;
  std::optional<SeasonPass> season_pass;
  std::string position;
  std::optional<std::string> previous_position;
  std::vector<uint32_t> tree_nodes;
  std::optional<bool> in_jail;
  std::optional<uint32_t> jail_turns;
  std::vector<std::string> relics;
  std::vector<Modifier> modifiers;
  std::optional<uint32_t> abyss_keys;
  std::vector<CardInHand> hand;
  std::optional<PendingAction> pending_action;
  std::optional<std::string> unsettled_space_id;
};

enum class InvestmentAction { Invest, Redeem, ShortAttack, HostileTakeover, Skip };

enum class CommandType {
  PlayCard,
  PlayReversedCard,
  PlayNudgedCard,
  PlayMovementCard,
  BuyProperty,
  UpgradeProperty,
  PayRent,
  PlayPlinko,
  ResolvePath,
  MovePlayer,
  ResolveSpace,
  EndTurn,
  BuyEnergy,
  RedrawHand,
  ResolveBuyProperty,
  ResolveUpgradeProperty,
  ResolveLandmarkDispute,
  ResolvePayToll,
  ResolveTarget,
  ResolveEvent,
  ResolveSpaceEvent,
  ResolveInvestment,
  // The end-of-turn countdown (jail, modifiers) without the hand refill: for tables whose hands
  // are dealt outside the engine.
  EndTurnCountdown,
};
inline constexpr int kCommandCount = 23;

// One record for every variant; only the fields of `type` are read and written.
struct GameCommand {
  CommandType type = CommandType::EndTurn;
  std::string card_id;
  uint32_t multiplier = 1;
  bool is_reversed = false;
  int32_t step_delta = 0;
  uint32_t max_steps = 0;
  bool is_random = false;
  bool is_backwards = false;
  bool jump_only = false;
  std::optional<std::string> space_id;  // required by every command that has it except ResolvePayToll
  uint64_t drop_cost = 0, payout = 0;
  std::string next_node_id;
  uint32_t remaining_steps = 0;
  uint32_t steps = 0;
  bool force_auto_pick = false;
  bool ignore_rent = false;
  bool accept = false;
  uint64_t amount = 0;
  std::string target_id;
  std::string event_type;
  int32_t outcome = 0;
  InvestmentAction action = InvestmentAction::Skip;
};

enum class GameEventType {
  MoneyChanged,
  GemsChanged,
  EnergyChanged,
  PositionChanged,
  SpaceMutated,
  ModifiersChanged,
  PropertyUpgraded,
  Jailed,
  Freed,
  HandMutated,
  PlayerTurnSkipped,
  EngineError,
};

struct GameEvent {
  GameEventType type = GameEventType::EngineError;
  std::string player_id;
  int64_t amount = 0;  // i64 for money, i32 range for gems/energy
  std::string node_id;
  std::optional<Space> space;
  std::vector<Modifier> modifiers;
  std::string space_id;
  uint32_t new_level = 0;
  std::vector<std::string> cards;
  std::string message;
};

// Why a moneyChanged event happened: the rule that moved the money and the
// space it concerns. Kept beside the events for quotes; never on the wire.
struct MoneyCause {
  size_t event_index = 0;  // position of the moneyChanged event in `events`
  std::string reason;      // empty: the command's own reason
  std::string space_id;
};

struct CommandResult {
  std::vector<Player> players;
  std::vector<std::string> path;
  std::optional<std::vector<Space>> mutated_spaces;
  std::optional<PendingAction> pending_action;
  std::vector<GameEvent> events;
  std::vector<MoneyCause> money_causes;
  uint32_t shields_used = 0;  // payments a shield absorbed; never on the wire
};

struct BotCard {
  std::string id, card_id;
  uint32_t max_steps = 0;
};

struct BotPlayer {
  std::string id;
  uint64_t money = 0;
  uint32_t energy = 0;
  std::string position;
  std::optional<std::string> previous_position;
  std::vector<BotCard> hand;
  bool is_bankrupt = false;
  bool in_jail = false;
};

const char* command_name(CommandType type);
const char* property_type_name(PropertyType type);
const char* property_color_name(PropertyColor color);
const char* pending_action_type_name(PendingActionType type);
const char* game_event_type_name(GameEventType type);
const char* investment_action_name(InvestmentAction action);

}  // namespace velmora
