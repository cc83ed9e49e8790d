/*
 * Reads and writes card actions as JSON objects tagged by a "type" name. kTypeNames maps each
 * CardActionType value to its name, in both directions. Reading checks each variant's fields,
 * accepting both snake-case and camel-case spellings for several keys. It recurses into the
 * Chance, Condition and TargetSelect branches, with a depth counter that refuses nesting past
 * kMaxCardActionDepth. Writing emits only the fields of the action's variant, with one fixed
 * spelling per key that the reader accepts back. Every read error goes through wire::fail.
 */
#include "game_data/card_action.hpp"

#include <array>
#include <utility>

namespace velmora {

using wire::Json;
using wire::OJson;

namespace {

// Positions are enum values: card_action_type_name reads the array at the value, and
// card_action_type_from_name casts the index back. Reordering either the array or the enum breaks
// both.
constexpr std::array<const char*, kCardActionTypeCount> kTypeNames = {
    "Walk",          "WalkRandom",        "Jump",         "JumpRandom",   "Backwards",
    "GrantMoney",    "CollectAllRents",   "UpgradeAllOwned", "ApplyModifier", "Teleport",
    "TeleportToUnowned", "FlyToJail",     "FlyToStart",   "Chance",       "Condition",
    "SwapPosition",  "TargetSelect",      "TriggerEvent", "StealMoney",   "SwapWealth",
    "JailTarget",    "GrantShield",       "DropTrap",
};

// Builds the text for the unknown-variant message, such as `Walk`, `WalkRandom`, … with every name
// in table order.
std::string known_variants() {
  std::string out;
  for (const char* name : kTypeNames) {
    if (!out.empty()) out += ", ";
    out += '`';
    out += name;
    out += '`';
  }
  return out;
}

CardAction read_action_at(const Json& o, int depth);

// Every element is read at the same depth, and a value that is not an array fails with the field
// named. An empty array is accepted.
std::vector<CardAction> read_list_at(const Json& list, std::string_view key_for_errors, int depth) {
  if (!list.is_array()) {
    wire::fail("invalid type: expected a sequence of card actions for field `" + std::string(key_for_errors) + "`");
  }
  std::vector<CardAction> out;
  out.reserve(list.size());
  for (const auto& element : list) out.push_back(read_action_at(element, depth));
  return out;
}

// `depth` counts the enclosing effects of the ones being read.
std::vector<CardAction> required_list(const Json& o, std::initializer_list<std::string_view> keys, int depth) {
  // The first key given is the one named in errors, for example on_success even when the document
  // used onSuccess.
  return read_list_at(wire::require(o, keys), *keys.begin(), depth);
}

void read_random_range(const Json& o, CardAction& a) {
  a.min = wire::req_i64(o, {"min"});
  a.max = wire::req_i64(o, {"max"});
  // Equal bounds are accepted as a single value; min 3 with max 2 fails.
  if (a.min > a.max) {
    wire::fail(std::string(card_action_type_name(a.type)) + " range is empty: min " + std::to_string(a.min) +
               " > max " + std::to_string(a.max));
  }
}

void read_chance(const Json& o, CardAction& a, int depth) {
  a.probability = wire::req_f64(o, {"probability"});
  // Written so that NaN fails too.
  if (!(a.probability >= 0.0 && a.probability <= 1.0)) {
    wire::fail("Chance probability " + Json(a.probability).dump() + " is outside [0, 1]");
  }
  // Both branches must be present, though either may be an empty list.
  a.on_success = required_list(o, {"on_success", "onSuccess"}, depth);
  a.on_failure = required_list(o, {"on_failure", "onFailure"}, depth);
}

void read_target_select(const Json& o, CardAction& a, int depth) {
  a.target_type = wire::req_string(o, {"targetType", "target_type"});
  // The effect is one object, not a list, stored as a one-element list.
  const Json& effect = wire::require(o, {"effectOnTarget", "effect_on_target"});
  a.effect_on_target.push_back(read_action_at(effect, depth));
}

}  // namespace

const char* card_action_type_name(CardActionType type) {
  auto index = static_cast<size_t>(type);
  // A value outside the table gives "Unknown" instead of reading past the array.
  return index < kTypeNames.size() ? kTypeNames[index] : "Unknown";
}

std::optional<CardActionType> card_action_type_from_name(std::string_view name) {
  for (size_t i = 0; i < kTypeNames.size(); ++i) {
    // The match is exact and case-sensitive, checked by a linear scan over the names.
    if (name == kTypeNames[i]) return static_cast<CardActionType>(i);
  }
  return std::nullopt;
}

namespace {

CardAction read_action_at(const Json& o, int depth) {
  // Checked before anything else: top-level actions read at 0 and each branch one deeper, so an
  // action with kMaxCardActionDepth enclosing actions is refused.
  if (depth >= kMaxCardActionDepth) {
    wire::fail("card actions nest deeper than " + std::to_string(kMaxCardActionDepth) + " levels");
  }
  wire::expect_object(o, "an internally tagged card action");
  std::string name = wire::req_string(o, {"type"});
  auto type = card_action_type_from_name(name);
  if (!type) wire::fail("unknown variant `" + name + "`, expected one of " + known_variants());

  CardAction a;
  a.type = *type;
  switch (a.type) {
    case CardActionType::Walk:
    case CardActionType::Jump:
    case CardActionType::Backwards:
    case CardActionType::GrantMoney:
      a.value = wire::req_i64(o, {"value"});
      break;
    case CardActionType::WalkRandom:
    case CardActionType::JumpRandom:
      read_random_range(o, a);
      break;
    case CardActionType::ApplyModifier:
    case CardActionType::SwapWealth:
    case CardActionType::JailTarget:
    case CardActionType::GrantShield:
      a.target = wire::req_string(o, {"target"});
      break;
    case CardActionType::Teleport:
      // Unlike the other target kinds, Teleport's target may be absent.
      a.teleport_target = wire::opt_string(o, {"target"});
      break;
    case CardActionType::Chance:
      read_chance(o, a, depth + 1);
      break;
    case CardActionType::Condition:
      a.condition = wire::req_string(o, {"condition"});
      a.on_true = required_list(o, {"on_true", "onTrue"}, depth + 1);
      a.on_false = required_list(o, {"on_false", "onFalse"}, depth + 1);
      break;
    case CardActionType::TargetSelect:
      read_target_select(o, a, depth + 1);
      break;
    case CardActionType::TriggerEvent:
      a.event_type = wire::req_string(o, {"event_type", "eventType"});
      break;
    case CardActionType::StealMoney:
      a.percentage = wire::req_f64(o, {"percentage"});
      a.target = wire::req_string(o, {"target"});
      break;
    // These variants carry no fields, and any extra keys on them are not read.
    case CardActionType::CollectAllRents:
    case CardActionType::UpgradeAllOwned:
    case CardActionType::TeleportToUnowned:
    case CardActionType::FlyToJail:
    case CardActionType::FlyToStart:
    case CardActionType::SwapPosition:
    case CardActionType::DropTrap:
      break;
  }
  return a;
}

}  // namespace

CardAction read_card_action(const Json& o) { return read_action_at(o, 0); }

std::vector<CardAction> read_card_actions(const Json& list, std::string_view key_for_errors) {
  return read_list_at(list, key_for_errors, 0);
}

OJson write_card_actions(const std::vector<CardAction>& actions) {
  OJson out = OJson::array();
  for (const auto& a : actions) out.push_back(write_card_action(a));
  return out;
}

OJson write_card_action(const CardAction& a) {
  OJson o = OJson::object();
  o["type"] = card_action_type_name(a.type);
  // The switch covers every variant with no default. A new CardActionType needs a case here, a
  // case in read_action_at and a name in kTypeNames.
  switch (a.type) {
    case CardActionType::Walk:
    case CardActionType::Jump:
    case CardActionType::Backwards:
    case CardActionType::GrantMoney:
      o["value"] = wire::out_i64(a.value);
      break;
    case CardActionType::WalkRandom:
    case CardActionType::JumpRandom:
      o["min"] = wire::out_i64(a.min);
      o["max"] = wire::out_i64(a.max);
      break;
    case CardActionType::ApplyModifier:
    case CardActionType::SwapWealth:
    case CardActionType::JailTarget:
    case CardActionType::GrantShield:
      o["target"] = a.target;
      break;
    case CardActionType::Teleport:
      o["target"] = wire::out_opt(a.teleport_target);
      break;
    case CardActionType::Chance:
      o["probability"] = a.probability;
      // Branch lists are written as on_success, on_failure, on_true and on_false, which are among
      // the spellings the reader accepts.
      o["on_success"] = write_card_actions(a.on_success);
      o["on_failure"] = write_card_actions(a.on_failure);
      break;
    case CardActionType::Condition:
      o["condition"] = a.condition;
      o["on_true"] = write_card_actions(a.on_true);
      o["on_false"] = write_card_actions(a.on_false);
      break;
    case CardActionType::TargetSelect:
      o["targetType"] = a.target_type;
      // A hand-built record may lack the effect; null reads back as an error
      // rather than silently inventing one.
      o["effectOnTarget"] = a.effect_on_target.empty() ? OJson(nullptr) : write_card_action(a.effect_on_target.front());
      break;
    case CardActionType::TriggerEvent:
      o["event_type"] = a.event_type;
      break;
    case CardActionType::StealMoney:
      o["percentage"] = a.percentage;
      o["target"] = a.target;
      break;
    case CardActionType::CollectAllRents:
    case CardActionType::UpgradeAllOwned:
    case CardActionType::TeleportToUnowned:
    case CardActionType::FlyToJail:
    case CardActionType::FlyToStart:
    case CardActionType::SwapPosition:
    case CardActionType::DropTrap:
      break;
  }
  return o;
}

}  // namespace velmora
