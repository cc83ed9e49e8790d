#pragma once
// One card effect. Cards, space events and continuation actions all carry
// lists of these; the card system interprets them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "wire/json_reader.hpp"

namespace velmora {

enum class CardActionType {
  Walk,
  WalkRandom,
  Jump,
  JumpRandom,
  Backwards,
  GrantMoney,
  CollectAllRents,
  UpgradeAllOwned,
  ApplyModifier,
  Teleport,
  TeleportToUnowned,
  FlyToJail,
  FlyToStart,
  Chance,
  Condition,
  SwapPosition,
  TargetSelect,
  TriggerEvent,
  StealMoney,
  SwapWealth,
  JailTarget,
  GrantShield,
  DropTrap,
};

inline constexpr int kCardActionTypeCount = 23;

// Plain record: only the fields of its `type` are meaningful.
struct CardAction {
  CardActionType type = CardActionType::Walk;
  int64_t value = 0, min = 0, max = 0;          // Walk/Jump/Backwards/GrantMoney value; *Random min/max
  std::string target;                           // ApplyModifier/StealMoney/SwapWealth/JailTarget/GrantShield
  std::optional<std::string> teleport_target;   // Teleport (optional key "target")
  double probability = 0;                       // Chance
  std::vector<CardAction> on_success, on_failure;
  std::string condition;                        // Condition
  std::vector<CardAction> on_true, on_false;
  std::string target_type;                      // TargetSelect
  std::vector<CardAction> effect_on_target;     // TargetSelect: exactly one element
  std::string event_type;                       // TriggerEvent
  double percentage = 0;                        // StealMoney

  bool operator==(const CardAction&) const = default;
};

const char* card_action_type_name(CardActionType type);
std::optional<CardActionType> card_action_type_from_name(std::string_view name);

// How deeply effects may nest inside Chance, Condition and TargetSelect. Real
// cards nest one level; the cap keeps every recursive walk over an effect
// (reading, copying, running, writing) far from the stack's end, whatever a
// document, a board or a player record supplies.
inline constexpr int kMaxCardActionDepth = 8;

// Reads one internally tagged effect. Rejects a Chance probability outside
// [0, 1], a random range with min > max, since their outcome is undefined,
// and effects nested deeper than kMaxCardActionDepth.
CardAction read_card_action(const wire::Json& value);
// "type" first, then the variant's fields in their declared order.
wire::OJson write_card_action(const CardAction& action);

// A list of effects; `key_for_errors` names the list in error reasons.
std::vector<CardAction> read_card_actions(const wire::Json& list, std::string_view key_for_errors);
wire::OJson write_card_actions(const std::vector<CardAction>& actions);

}  // namespace velmora
