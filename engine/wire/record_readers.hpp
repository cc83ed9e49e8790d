/*
 * Reads the wire records from any JSON view type V that offers kind(), str(), size(), for_each and
 * for_each_member, together with the view:: field helpers. Each reader checks the value's shape,
 * looks fields up under a list of accepted spellings (camelCase and snake_case), and calls fail
 * with a message on a wrong type or an unknown name. Enum values are read by their position in the
 * name tables below, so each table's order must match its enum's declaration order;
 * records_json.cpp uses the same tables for the names written back out. Card actions are converted
 * back with to_json and passed to read_card_actions.
 */
#pragma once
// The record readers, written once over a JSON view (json_access.hpp) and
// instantiated for nlohmann values (records_json.cpp) and for the tape of the
// fast text path (records_text.cpp). Internal to wire/.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game_data/card_action.hpp"
#include "wire/json_access.hpp"
#include "wire/records.hpp"

namespace velmora::wire::readers {

// Indexed by CommandType: position i is the name of the enumerator with value i, and the array
// length is kCommandCount. A new command needs an entry here at its enum position and the count
// raised to match.
inline constexpr std::array<const char*, kCommandCount> kCommandNames = {
    "PlayCard",           "PlayReversedCard",      "PlayNudgedCard",         "PlayMovementCard",
    "BuyProperty",        "UpgradeProperty",       "PayRent",                "PlayPlinko",
    "ResolvePath",        "MovePlayer",            "ResolveSpace",           "EndTurn",
    "BuyEnergy",          "RedrawHand",            "ResolveBuyProperty",     "ResolveUpgradeProperty",
    "ResolveLandmarkDispute", "ResolvePayToll",    "ResolveTarget",          "ResolveEvent",
    "ResolveSpaceEvent",  "ResolveInvestment",     "EndTurnCountdown"};
// Order mirrors PropertyType, e.g. "tax" sits at index 6 and reads as PropertyType::Tax; the same
// entry is the name written out.
inline constexpr std::array<const char*, 11> kTypeNames = {"start", "jail", "prison", "fortune", "property", "minigame",
                                                           "tax", "chest", "event", "plinko", "crossroads"};
// Order mirrors PropertyColor and holds only the canonical snake_case spellings; property_color
// accepts further aliases, but these are the names written out and the ones listed in error
// messages.
inline constexpr std::array<const char*, 9> kColorNames = {"asia", "europe", "americas", "africa", "lower_manhattan",
                                                           "midtown", "uptown", "harlem", "none"};
// Order mirrors PendingActionType; the `type` tag of a pending action is looked up here.
inline constexpr std::array<const char*, 8> kPendingNames = {
    "chooseDirection", "landmarkDispute", "buyPropertyDialog", "upgradePropertyDialog",
    "investmentDialog", "selectTarget",   "playEvent",         "spaceEventDialog"};
// Order mirrors GameEventType; no reader here uses it, and it only supplies game_event_type_name.
inline constexpr std::array<const char*, 12> kEventNames = {
    "moneyChanged", "gemsChanged", "energyChanged", "positionChanged", "spaceMutated",     "modifiersChanged",
    "propertyUpgraded", "jailed",  "freed",         "handMutated",     "playerTurnSkipped", "engineError"};
// Order mirrors InvestmentAction, e.g. "skip" at index 4 is InvestmentAction::Skip.
inline constexpr std::array<const char*, 5> kInvestmentNames = {"invest", "redeem", "shortAttack", "hostileTakeover",
                                                                "skip"};

// Exact, case-sensitive linear search: "Asia" is not found in kColorNames. It returns -1 when no
// entry matches, and every caller turns that into an "unknown variant" failure.
template <size_t N>
int index_of(const std::array<const char*, N>& names, std::string_view s) {
  for (size_t i = 0; i < N; ++i) {
    if (s == names[i]) return static_cast<int>(i);
  }
  return -1;
}

// Builds the "expected one of" part of error messages, e.g. "`invest`, `redeem`, ..."; the
// separator is added only before the second and later entries.
template <size_t N>
std::string expected_list(const std::array<const char*, N>& names) {
  std::string out;
  for (size_t i = 0; i < N; ++i) {
    if (i) out += ", ";
    out += "`";
    out += names[i];
    out += "`";
  }
  return out;
}

using view::Keys;

// An absent field gives an empty list instead of a failure. The first key of `keys` names the
// field in read_card_actions' messages, e.g. "continuationActions" even when the snake_case
// spelling was found.
template <class V>
std::vector<CardAction> in_actions(const V& o, Keys keys) {
  auto v = view::find_value(o, keys);
  if (!v) return {};
  return read_card_actions(to_json(*v), *keys.begin());
}

// `key` is used only in the error message; a non-array fails before f runs for any element.
template <class V, class F>
void each_in(const V& v, std::string_view key, F f) {
  if (v.kind() != ValueKind::Array) fail("invalid type: expected a sequence for field `" + std::string(key) + "`");
  v.for_each(f);
}

template <class V>
PiggyBank piggy_bank(const V& j) {
  // All three counts are required, with no defaults.
  view::expect_object(j, "struct PiggyBank");
  // Braced initialisation keeps the reading order of the fields.
  return PiggyBank{view::req_u32(j, {"currentGems", "current_gems"}), view::req_u32(j, {"maxGems", "max_gems"}),
                   view::req_u32(j, {"level"})};
}

template <class V>
SeasonPass season_pass(const V& j) {
  // xp and isPremium are required; the two claimed lists go through list_u32.
  view::expect_object(j, "struct SeasonPass");
  SeasonPass s;
  s.xp = view::req_u32(j, {"xp"});
  s.is_premium = view::req_bool(j, {"isPremium", "is_premium"});
  s.claimed_free = view::list_u32(j, {"claimedFree", "claimed_free"}, true);
  s.claimed_premium = view::list_u32(j, {"claimedPremium", "claimed_premium"}, true);
  return s;
}

template <class V>
CardInHand card_in_hand(const V& j) {
  // Both the instance id and the card id are required strings.
  view::expect_object(j, "struct CardInHand");
  return CardInHand{view::req_string(j, {"id"}), view::req_string(j, {"cardId", "card_id"})};
}

template <class V>
Modifier modifier(const V& j) {
  // Only type and durationTurns are required; id, value and sourcePlayerId stay nullopt when
  // absent.
  view::expect_object(j, "struct Modifier");
  Modifier m;
  m.id = view::opt_string(j, {"id"});
  m.type = view::req_string(j, {"type"});
  m.duration_turns = view::req_u32(j, {"durationTurns", "duration_turns"});
  m.value = view::opt_f64(j, {"value"});
  m.source_player_id = view::opt_string(j, {"sourcePlayerId", "source_player_id"});
  return m;
}

template <class V>
PropertyType property_type(const V& j) {
  // The matched index is cast straight to the enum, which is why kTypeNames must keep
  // PropertyType's order.
  if (j.kind() != ValueKind::String) fail("invalid type: expected a string for field `type`");
  std::string_view s = j.str();
  int i = index_of(kTypeNames, s);
  if (i < 0) fail("unknown variant `" + std::string(s) + "`, expected one of " + expected_list(kTypeNames));
  return static_cast<PropertyType>(i);
}

template <class V>
PropertyColor property_color(const V& j) {
  // Canonical names are tried first, then the aliases; a value matching neither fails.
  if (j.kind() != ValueKind::String) fail("invalid type: expected a string for field `color`");
  std::string_view s = j.str();
  int i = index_of(kColorNames, s);
  if (i >= 0) return static_cast<PropertyColor>(i);
  // kAliases and kAliasColors are paired by position, so both must change together.
  // "LowerManhattan" and "lowerManhattan" both map to PropertyColor::LowerManhattan, which is why
  // ten aliases cover nine colours.
  static constexpr std::array<const char*, 10> kAliases = {"Asia",   "Europe",  "Americas", "Africa",
                                                           "LowerManhattan", "lowerManhattan", "Midtown",
                                                           "Uptown", "Harlem", "None"};
  static constexpr std::array<PropertyColor, 10> kAliasColors = {
      PropertyColor::Asia,           PropertyColor::Europe,  PropertyColor::Americas, PropertyColor::Africa,
      PropertyColor::LowerManhattan, PropertyColor::LowerManhattan, PropertyColor::Midtown,
      PropertyColor::Uptown,         PropertyColor::Harlem,  PropertyColor::None};
  int a = index_of(kAliases, s);
  if (a >= 0) return kAliasColors[static_cast<size_t>(a)];
  // The message lists only the canonical names, not the aliases.
  fail("unknown variant `" + std::string(s) + "`, expected one of " + expected_list(kColorNames));
}

template <class V>
SpaceEventConfig space_event_config(const V& j) {
  // title, description and rewardMoney are required; rewardMoney is signed, so it may be negative.
  view::expect_object(j, "struct SpaceEventConfig");
  SpaceEventConfig c;
  c.title = view::req_string(j, {"title"});
  c.description = view::req_string(j, {"description"});
  c.reward_money = view::req_i64(j, {"rewardMoney", "reward_money"});
  // Effects are read only when the key exists, so an absent list stays nullopt and stays distinct
  // from an empty one.
  if (auto v = view::find_value(j, {"effects"})) c.effects = read_card_actions(to_json(*v), "effects");
  c.theme_id = view::opt_string(j, {"themeId", "theme_id"});
  c.theme_name = view::opt_string(j, {"themeName", "theme_name"});
  c.theme_icon = view::opt_string(j, {"themeIcon", "theme_icon"});
  c.cause_tag = view::opt_string(j, {"causeTag", "cause_tag"});
  c.effect_summary = view::opt_string(j, {"effectSummary", "effect_summary"});
  c.target_space_id = view::opt_string(j, {"targetSpaceId", "target_space_id"});
  // The three numeric extras fall back to 0 when absent; the optional strings stay nullopt.
  c.pool_bonus = view::opt_u64(j, {"poolBonus", "pool_bonus"}).value_or(0);
  c.bonus_shares = view::opt_u64(j, {"bonusShares", "bonus_shares"}).value_or(0);
  c.rival_player_id = view::opt_string(j, {"rivalPlayerId", "rival_player_id"});
  c.steal_amount = view::opt_u64(j, {"stealAmount", "steal_amount"}).value_or(0);
  return c;
}

template <class V>
Space space(const V& j) {
  // Only id, name and type are required. A missing color leaves PropertyColor::None, and price,
  // baseRent and level fall back to 0.
  view::expect_object(j, "struct Space");
  Space s;
  s.id = view::req_string(j, {"id"});
  s.name = view::req_string(j, {"name"});
  s.type = property_type(view::require(j, {"type"}));
  // An absent color keeps Space's default PropertyColor::None; a present but unknown one fails.
  if (auto v = view::find_value(j, {"color"})) s.color = property_color(*v);
  s.price = view::opt_u64(j, {"price"}).value_or(0);
  s.base_rent = view::opt_u64(j, {"baseRent", "base_rent"}).value_or(0);
  s.owner_id = view::opt_string(j, {"ownerId", "owner_id"});
  s.level = view::opt_u32(j, {"level"}).value_or(0);
  s.next_nodes = view::list_string(j, {"nextNodes", "next_nodes"});
  s.is_giant_landmark = view::opt_bool(j, {"isGiantLandmark", "is_giant_landmark"});
  s.investment_pool = view::opt_u64(j, {"investmentPool", "investment_pool"});
  // investorShares must be an object. Its values are converted only after every member has been
  // collected, so each key is converted once, from its last value.
  if (auto v = view::find_value(j, {"investorShares", "investor_shares"})) {
    if (v->kind() != ValueKind::Object) fail("invalid type: expected a map for field `investorShares`");
    // Keys in sorted order, a repeated key keeping its last value, as a JSON object holds them.
    std::map<std::string, V, std::less<>> members;
    v->for_each_member([&](std::string_view k, const V& value) { members.insert_or_assign(std::string(k), value); });
    std::map<std::string, uint64_t> shares;
    // Each share count must read as a u64; the error names the field "investorShares".
    for (const auto& [k, value] : members) shares[k] = view::as_u64(value, "investorShares");
    s.investor_shares = std::move(shares);
  }
  s.is_romantic_landmark = view::opt_bool(j, {"isRomanticLandmark", "is_romantic_landmark"});
  s.system_yield = view::opt_i64(j, {"systemYield", "system_yield"});
  // spaceEvent must be an object whose rankedMode is required; casualMode stays nullopt when
  // absent.
  if (auto v = view::find_value(j, {"spaceEvent", "space_event"})) {
    view::expect_object(*v, "struct SpaceEvent");
    SpaceEvent e;
    e.ranked_mode = space_event_config(view::require(*v, {"rankedMode", "ranked_mode"}));
    if (auto c = view::find_value(*v, {"casualMode", "casual_mode"})) e.casual_mode = space_event_config(*c);
    s.space_event = std::move(e);
  }
  return s;
}

template <class V>
std::vector<Space> spaces(const V& j) {
  // Elements are read in order, and the first bad space aborts the whole list.
  if (j.kind() != ValueKind::Array) fail("invalid type: expected a sequence of spaces");
  std::vector<Space> out;
  out.reserve(j.size());
  j.for_each([&](const V& e) { out.push_back(space(e)); });
  return out;
}

template <class V>
PendingAction pending_action(const V& j) {
  // The `type` tag decides which fields are required. Fields of other variants keep their
  // PendingAction defaults, e.g. multiplier stays 1 for a dialog.
  view::expect_object(j, "internally tagged enum PendingAction");
  std::string type = view::req_string(j, {"type"});
  int i = index_of(kPendingNames, type);
  if (i < 0) fail("unknown variant `" + type + "`, expected one of " + expected_list(kPendingNames));
  PendingAction a;
  a.type = static_cast<PendingActionType>(i);
  using T = PendingActionType;
  // Every dialog variant needs a full nested Space under "space", so they share this lambda.
  auto read_space_field = [&]() { a.space = space(view::require(j, {"space"})); };
  // The switch has no default; every PendingActionType enumerator has a case.
  switch (a.type) {
    case T::ChooseDirection: {
      a.space_id = view::req_string(j, {"spaceId", "space_id"});
      // chooseDirection reads amount through req_u32 into the u64 field, while the dialogs below
      // use req_u64.
      a.amount = view::req_u32(j, {"amount"});
      a.multiplier = view::req_u32(j, {"multiplier"});
      a.is_backwards = view::req_bool(j, {"isBackwards", "is_backwards"});
      // availablePaths is required and must be an array of arrays of space ids; each inner array
      // becomes one path, so [["a","b"],["c"]] yields two paths.
      V paths = view::require(j, {"availablePaths", "available_paths"});
      if (paths.kind() != ValueKind::Array) fail("invalid type: expected a sequence for field `availablePaths`");
      paths.for_each([&](const V& p) {
        if (p.kind() != ValueKind::Array) fail("invalid type: expected a sequence in `availablePaths`");
        std::vector<std::string> path;
        p.for_each([&](const V& id) { path.push_back(view::as_string(id, "availablePaths")); });
        a.available_paths.push_back(std::move(path));
      });
      a.card_id = view::opt_string(j, {"cardId", "card_id"});
      a.continuation_actions = in_actions(j, {"continuationActions", "continuation_actions"});
      break;
    }
    case T::LandmarkDispute:
    case T::BuyPropertyDialog:
    case T::UpgradePropertyDialog:
      read_space_field();
      a.amount = view::req_u64(j, {"amount"});
      a.player_id = view::req_string(j, {"playerId", "player_id"});
      break;
    case T::InvestmentDialog:
      read_space_field();
      a.amount = view::req_u64(j, {"amount"});
      a.invest_amount = view::req_u64(j, {"investAmount", "invest_amount"});
      a.redeem_amount = view::req_u64(j, {"redeemAmount", "redeem_amount"});
      a.player_shares = view::req_u64(j, {"playerShares", "player_shares"});
      a.total_shares = view::req_u64(j, {"totalShares", "total_shares"});
      a.co_investor_count = view::req_u32(j, {"coInvestorCount", "co_investor_count"});
      a.player_id = view::req_string(j, {"playerId", "player_id"});
      break;
    case T::SelectTarget:
      a.target_type = view::req_string(j, {"targetType", "target_type"});
      a.card_id = view::req_string(j, {"cardId", "card_id"});
      // effectOnTarget is a single card action and is optional; continuationActions falls back to
      // an empty list.
      if (auto e = view::find_value(j, {"effectOnTarget", "effect_on_target"})) {
        a.effect_on_target = read_card_action(to_json(*e));
      }
      a.multiplier = view::req_u32(j, {"multiplier"});
      a.continuation_actions = in_actions(j, {"continuationActions", "continuation_actions"});
      break;
    case T::PlayEvent:
      a.event_type = view::req_string(j, {"eventType", "event_type"});
      a.card_id = view::req_string(j, {"cardId", "card_id"});
      break;
    case T::SpaceEventDialog:
      read_space_field();
      a.event = space_event_config(view::require(j, {"event"}));
      a.player_id = view::req_string(j, {"playerId", "player_id"});
      break;
  }
  return a;
}

template <class V>
Player player(const V& j) {
  // The optional flags and counts stay nullopt when absent, so "absent" and "false" or "0" remain
  // distinguishable when written back. money is u64, while the other counters are read as u32.
  view::expect_object(j, "struct Player");
  Player p;
  p.id = view::req_string(j, {"id"});
  p.name = view::req_string(j, {"name"});
  p.is_ghost = view::opt_bool(j, {"isGhost", "is_ghost"});
  p.is_bankrupt = view::opt_bool(j, {"isBankrupt", "is_bankrupt"});
  p.fatigue_level = view::opt_u32(j, {"fatigueLevel", "fatigue_level"});
  p.money = view::req_u64(j, {"money"});
  p.gems = view::req_u32(j, {"gems"});
  p.energy = view::req_u32(j, {"energy"});
  p.max_energy = view::req_u32(j, {"maxEnergy", "max_energy"});
  p.stars = view::req_u32(j, {"stars"});
  p.shields = view::req_u32(j, {"shields"});
  p.net_worth = view::req_u32(j, {"netWorth", "net_worth"});
  p.current_realm_id = view::req_u32(j, {"currentRealmId", "current_realm_id"});
  p.realm_buildings = view::list_u32(j, {"realmBuildings", "realm_buildings"}, true);
  // piggyBank and seasonPass are parsed only when present and must be objects then.
  if (auto v = view::find_value(j, {"piggyBank", "piggy_bank"})) p.piggy_bank = piggy_bank(*v);
  if (auto v = view::find_value(j, {"seasonPass", "season_pass"})) p.season_pass = season_pass(*v);
  p.position = view::req_string(j, {"position"});
  p.previous_position = view::opt_string(j, {"previousPosition", "previous_position"});
  p.tree_nodes = view::list_u32(j, {"treeNodes", "tree_nodes"});
  p.in_jail = view::opt_bool(j, {"inJail", "in_jail"});
  p.jail_turns = view::opt_u32(j, {"jailTurns", "jail_turns"});
  p.relics = view::list_string(j, {"relics"});
  // A missing modifiers key leaves the list empty; a present one must be an array of modifier
  // objects.
  if (auto v = view::find_value(j, {"modifiers"})) {
    each_in(*v, "modifiers", [&](const V& m) { p.modifiers.push_back(modifier(m)); });
  }
  p.abyss_keys = view::opt_u32(j, {"abyssKeys", "abyss_keys"});
  // The hand is reserved from the view's size before each_in checks that the value is an array.
  if (auto v = view::find_value(j, {"hand"})) {
    p.hand.reserve(v->size());
    each_in(*v, "hand", [&](const V& c) { p.hand.push_back(card_in_hand(c)); });
  }
  // A pending action is read only when the key exists; its `type` tag then picks the required
  // fields.
  if (auto v = view::find_value(j, {"pendingAction", "pending_action"})) p.pending_action = pending_action(*v);
  p.unsettled_space_id = view::opt_string(j, {"unsettledSpaceId", "unsettled_space_id"});
  return p;
}

template <class V>
std::vector<Player> players(const V& j) {
  // Elements are read in order, and one bad player aborts the whole list.
  if (j.kind() != ValueKind::Array) fail("invalid type: expected a sequence of players");
  std::vector<Player> out;
  out.reserve(j.size());
  j.for_each([&](const V& e) { out.push_back(player(e)); });
  return out;
}

// ---- commands ----

template <class V>
InvestmentAction investment_action(const V& j) {
  // The name's index in kInvestmentNames becomes the enum value, e.g. "redeem" reads as
  // InvestmentAction::Redeem.
  if (j.kind() != ValueKind::String) fail("invalid type: expected a string for field `action`");
  std::string_view s = j.str();
  int i = index_of(kInvestmentNames, s);
  if (i < 0) fail("unknown variant `" + std::string(s) + "`, expected one of " + expected_list(kInvestmentNames));
  return static_cast<InvestmentAction>(i);
}

template <class V>
std::string req_space_id(const V& f) {
  // The key list shared by every command that requires a space id; ResolvePayToll reads the same
  // keys as optional instead.
  return view::req_string(f, {"space_id", "spaceId"});
}

template <class V>
void command_fields(GameCommand& c, const V& f) {
  using T = CommandType;
  // c.type is already set by command(). Only that variant's fields are read, and the rest keep
  // GameCommand's defaults.
  switch (c.type) {
    case T::PlayCard:
    case T::PlayReversedCard:
      c.card_id = view::req_string(f, {"card_id", "cardId"});
      // The card commands treat multiplier as optional, defaulting to 1, whereas movement, path
      // and space commands require it.
      c.multiplier = view::opt_u32(f, {"multiplier"}).value_or(1);
      break;
    case T::PlayNudgedCard:
      c.card_id = view::req_string(f, {"card_id", "cardId"});
      c.multiplier = view::opt_u32(f, {"multiplier"}).value_or(1);
      c.is_reversed = view::opt_bool(f, {"is_reversed", "isReversed"}).value_or(false);
      // stepDelta is signed and defaults to 0, so a nudge can move either way.
      c.step_delta = view::opt_i32(f, {"step_delta", "stepDelta"}).value_or(0);
      break;
    case T::PlayMovementCard:
      c.max_steps = view::req_u32(f, {"max_steps", "maxSteps"});
      c.is_random = view::req_bool(f, {"is_random", "isRandom"});
      c.multiplier = view::req_u32(f, {"multiplier"});
      c.is_backwards = view::req_bool(f, {"is_backwards", "isBackwards"});
      c.jump_only = view::req_bool(f, {"jump_only", "jumpOnly"});
      break;
    case T::BuyProperty:
    case T::UpgradeProperty:
    case T::PayRent:
    case T::ResolveSpaceEvent:
      c.space_id = req_space_id(f);
      break;
    case T::PlayPlinko:
      c.drop_cost = view::req_u64(f, {"drop_cost", "dropCost"});
      c.payout = view::req_u64(f, {"payout"});
      break;
    case T::ResolvePath:
      c.next_node_id = view::req_string(f, {"next_node_id", "nextNodeId"});
      c.remaining_steps = view::req_u32(f, {"remaining_steps", "remainingSteps"});
      c.multiplier = view::req_u32(f, {"multiplier"});
      c.is_backwards = view::req_bool(f, {"is_backwards", "isBackwards"});
      break;
    case T::MovePlayer:
      c.steps = view::req_u32(f, {"steps"});
      c.multiplier = view::req_u32(f, {"multiplier"});
      c.force_auto_pick = view::req_bool(f, {"force_auto_pick", "forceAutoPick"});
      c.is_backwards = view::req_bool(f, {"is_backwards", "isBackwards"});
      c.jump_only = view::req_bool(f, {"jump_only", "jumpOnly"});
      break;
    case T::ResolveSpace:
      c.space_id = req_space_id(f);
      c.multiplier = view::req_u32(f, {"multiplier"});
      c.ignore_rent = view::req_bool(f, {"ignore_rent", "ignoreRent"});
      break;
    case T::EndTurn:
    case T::EndTurnCountdown:
    case T::BuyEnergy:
    case T::RedrawHand:
      // Unit variants have no fields; command() returns before calling this for them, so these
      // cases are reached only by a direct call.
      break;
    case T::ResolveBuyProperty:
    case T::ResolveUpgradeProperty:
    case T::ResolveLandmarkDispute:
      c.space_id = req_space_id(f);
      c.accept = view::req_bool(f, {"accept"});
      break;
    case T::ResolvePayToll:
      // ResolvePayToll is the one command whose space id may be absent; amount stays required.
      c.space_id = view::opt_string(f, {"space_id", "spaceId"});
      c.amount = view::req_u64(f, {"amount"});
      break;
    case T::ResolveTarget:
      c.card_id = view::req_string(f, {"card_id", "cardId"});
      c.target_id = view::req_string(f, {"target_id", "targetId"});
      c.multiplier = view::opt_u32(f, {"multiplier"}).value_or(1);
      break;
    case T::ResolveEvent:
      c.card_id = view::req_string(f, {"card_id", "cardId"});
      c.event_type = view::req_string(f, {"event_type", "eventType"});
      c.outcome = view::req_i32(f, {"outcome"});
      break;
    case T::ResolveInvestment:
      c.space_id = req_space_id(f);
      c.action = investment_action(view::require(f, {"action"}));
      break;
  }
}

// The four commands without fields: each is accepted as a bare name string or as a one-key map
// whose value is null.
inline bool is_unit(CommandType t) {
  return t == CommandType::EndTurn || t == CommandType::EndTurnCountdown || t == CommandType::BuyEnergy
      || t == CommandType::RedrawHand;
}

// Maps a variant name to CommandType by its position in kCommandNames and fails on an unknown
// name.
inline CommandType command_type_from(std::string_view name) {
  int i = index_of(kCommandNames, name);
  if (i < 0) fail("unknown variant `" + std::string(name) + "`, expected one of " + expected_list(kCommandNames));
  return static_cast<CommandType>(i);
}

template <class V>
GameCommand command(const V& j) {
  // Two wire forms are accepted: "EndTurn" gives EndTurn with no fields, and
  // {"BuyProperty":{"spaceId":"s1"}} gives BuyProperty with space_id "s1". A bare "BuyProperty"
  // fails because that variant needs fields.
  GameCommand c;
  if (j.kind() == ValueKind::String) {
    c.type = command_type_from(j.str());
    if (!is_unit(c.type)) fail("invalid type: unit variant, expected struct variant `" + std::string(j.str()) + "`");
    return c;
  }
  // Exactly one distinct key; a repeated key keeps its last value, as a JSON object holds it.
  std::string_view name;
  std::optional<V> fields;
  bool single = j.kind() == ValueKind::Object;
  if (single) {
    // single drops to false once a second, different key appears, e.g. {"A":1,"B":2}. A repeated
    // key only replaces fields, and an empty object leaves fields unset, so the check below
    // rejects it.
    j.for_each_member([&](std::string_view k, const V& v) {
      if (fields && k != name) single = false;
      name = k;
      fields = v;
    });
  }
  if (!single || !fields) fail("invalid type: expected a variant name or a map with a single key");
  c.type = command_type_from(name);
  if (is_unit(c.type)) {
    // A unit variant given as a map must carry null: {"EndTurn":null} is accepted, {"EndTurn":{}}
    // fails.
    if (!view::is_null(*fields)) fail("invalid type: expected unit for variant `" + std::string(name) + "`");
    return c;
  }
  // A struct variant's value must be an object, even when every field in it is optional.
  if (fields->kind() != ValueKind::Object) fail("invalid type: expected struct variant `" + std::string(name) + "`");
  command_fields(c, *fields);
  return c;
}

// ---- bot records ----

template <class V>
BotPlayer bot_player(const V& j) {
  // Bot records are lenient: only id is required. money and energy default to 0, position to an
  // empty string, and the two flags to false.
  view::expect_object(j, "struct BotPlayer");
  BotPlayer b;
  b.id = view::req_string(j, {"id"});
  b.money = view::opt_u64(j, {"money"}).value_or(0);
  b.energy = view::opt_u32(j, {"energy"}).value_or(0);
  b.position = view::opt_string(j, {"position"}).value_or("");
  b.previous_position = view::opt_string(j, {"previousPosition", "previous_position"});
  if (auto h = view::find_value(j, {"hand"})) {
    each_in(*h, "hand", [&](const V& c) {
      // Each hand entry must be an object with id and cardId; maxSteps defaults to 0.
      view::expect_object(c, "struct BotCard");
      BotCard card;
      card.id = view::req_string(c, {"id"});
      card.card_id = view::req_string(c, {"cardId", "card_id"});
      card.max_steps = view::opt_u32(c, {"maxSteps", "max_steps"}).value_or(0);
      b.hand.push_back(std::move(card));
    });
  }
  b.is_bankrupt = view::opt_bool(j, {"isBankrupt", "is_bankrupt"}).value_or(false);
  b.in_jail = view::opt_bool(j, {"inJail", "in_jail"}).value_or(false);
  return b;
}

template <class V>
std::vector<BotPlayer> bot_players(const V& j) {
  // Uses the same error text as players(); elements are read in order, and one bad entry aborts
  // the list.
  if (j.kind() != ValueKind::Array) fail("invalid type: expected a sequence of players");
  std::vector<BotPlayer> out;
  j.for_each([&](const V& e) { out.push_back(bot_player(e)); });
  return out;
}

}  // namespace velmora::wire::readers
