#include "wire/records_json.hpp"

#include <array>
#include <string_view>

#include "game_data/card_action.hpp"

namespace velmora {

namespace {
constexpr std::array<const char*, kCommandCount> kCommandNames = {
    "PlayCard",           "PlayReversedCard",      "PlayNudgedCard",         "PlayMovementCard",
    "BuyProperty",        "UpgradeProperty",       "PayRent",                "PlayPlinko",
    "ResolvePath",        "MovePlayer",            "ResolveSpace",           "EndTurn",
    "BuyEnergy",          "RedrawHand",            "ResolveBuyProperty",     "ResolveUpgradeProperty",
    "ResolveLandmarkDispute", "ResolvePayToll",    "ResolveTarget",          "ResolveEvent",
    "ResolveSpaceEvent",  "ResolveInvestment"};
constexpr std::array<const char*, 11> kTypeNames = {"start", "jail", "prison", "fortune", "property", "minigame",
                                                    "tax", "chest", "event", "plinko", "crossroads"};
constexpr std::array<const char*, 9> kColorNames = {"asia", "europe", "americas", "africa", "lower_manhattan",
                                                    "midtown", "uptown", "harlem", "none"};
constexpr std::array<const char*, 8> kPendingNames = {
    "chooseDirection", "landmarkDispute", "buyPropertyDialog", "upgradePropertyDialog",
    "investmentDialog", "selectTarget",   "playEvent",         "spaceEventDialog"};
constexpr std::array<const char*, 12> kEventNames = {
    "moneyChanged", "gemsChanged", "energyChanged", "positionChanged", "spaceMutated",     "modifiersChanged",
    "propertyUpgraded", "jailed",  "freed",         "handMutated",     "playerTurnSkipped", "engineError"};
constexpr std::array<const char*, 5> kInvestmentNames = {"invest", "redeem", "shortAttack", "hostileTakeover",
                                                         "skip"};
}  // namespace

const char* command_name(CommandType t) { return kCommandNames[static_cast<size_t>(t)]; }
const char* property_type_name(PropertyType t) { return kTypeNames[static_cast<size_t>(t)]; }
const char* property_color_name(PropertyColor c) { return kColorNames[static_cast<size_t>(c)]; }
const char* pending_action_type_name(PendingActionType t) { return kPendingNames[static_cast<size_t>(t)]; }
const char* game_event_type_name(GameEventType t) { return kEventNames[static_cast<size_t>(t)]; }
const char* investment_action_name(InvestmentAction a) { return kInvestmentNames[static_cast<size_t>(a)]; }

namespace wire {

namespace {

template <class T>
OJson out_list(const std::vector<T>& v) {
  OJson a = OJson::array();
  for (const auto& e : v) a.push_back(e);
  return a;
}

OJson out_opt_str(const std::optional<std::string>& v) { return v ? OJson(*v) : OJson(nullptr); }
OJson out_opt_bool(const std::optional<bool>& v) { return v ? OJson(*v) : OJson(nullptr); }
OJson out_opt_u32(const std::optional<uint32_t>& v) { return v ? OJson(*v) : OJson(nullptr); }

OJson out_actions(const std::vector<CardAction>& actions) {
  OJson a = OJson::array();
  for (const auto& e : actions) a.push_back(write_card_action(e));
  return a;
}

std::vector<CardAction> in_actions(const Json& o, std::initializer_list<std::string_view> keys) {
  const Json* v = find(o, keys);
  if (v == nullptr || v->is_null()) return {};
  return read_card_actions(*v, *keys.begin());
}

template <size_t N>
int index_of(const std::array<const char*, N>& names, std::string_view s) {
  for (size_t i = 0; i < N; ++i) {
    if (s == names[i]) return static_cast<int>(i);
  }
  return -1;
}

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

PiggyBank read_piggy_bank(const Json& j) {
  expect_object(j, "struct PiggyBank");
  return PiggyBank{req_u32(j, {"currentGems", "current_gems"}), req_u32(j, {"maxGems", "max_gems"}),
                   req_u32(j, {"level"})};
}

SeasonPass read_season_pass(const Json& j) {
  expect_object(j, "struct SeasonPass");
  SeasonPass s;
  s.xp = req_u32(j, {"xp"});
  s.is_premium = req_bool(j, {"isPremium", "is_premium"});
  s.claimed_free = list_u32(j, {"claimedFree", "claimed_free"}, true);
  s.claimed_premium = list_u32(j, {"claimedPremium", "claimed_premium"}, true);
  return s;
}

CardInHand read_card_in_hand(const Json& j) {
  expect_object(j, "struct CardInHand");
  return CardInHand{req_string(j, {"id"}), req_string(j, {"cardId", "card_id"})};
}

}  // namespace

Modifier read_modifier(const Json& j) {
  expect_object(j, "struct Modifier");
  Modifier m;
  m.type = req_string(j, {"type"});
  m.duration_turns = req_u32(j, {"durationTurns", "duration_turns"});
  m.value = req_f64(j, {"value"});
  m.source_player_id = opt_string(j, {"sourcePlayerId", "source_player_id"});
  return m;
}

OJson write_modifier(const Modifier& m) {
  OJson o = OJson::object();
  o["type"] = m.type;
  o["durationTurns"] = m.duration_turns;
  o["value"] = m.value;
  o["sourcePlayerId"] = out_opt_str(m.source_player_id);
  return o;
}

Player read_player(const Json& j) {
  expect_object(j, "struct Player");
  Player p;
  p.id = req_string(j, {"id"});
  p.name = req_string(j, {"name"});
  p.is_ghost = opt_bool(j, {"isGhost", "is_ghost"});
  p.is_bankrupt = opt_bool(j, {"isBankrupt", "is_bankrupt"});
  p.fatigue_level = opt_u32(j, {"fatigueLevel", "fatigue_level"});
  p.money = req_u64(j, {"money"});
  p.gems = req_u32(j, {"gems"});
  p.energy = req_u32(j, {"energy"});
  p.max_energy = req_u32(j, {"maxEnergy", "max_energy"});
  p.stars = req_u32(j, {"stars"});
  p.shields = req_u32(j, {"shields"});
  p.net_worth = req_u32(j, {"netWorth", "net_worth"});
  p.current_realm_id = req_u32(j, {"currentRealmId", "current_realm_id"});
  p.realm_buildings = list_u32(j, {"realmBuildings", "realm_buildings"}, true);
  if (const Json* v = find(j, {"piggyBank", "piggy_bank"}); v && !v->is_null()) p.piggy_bank = read_piggy_bank(*v);
  if (const Json* v = find(j, {"seasonPass", "season_pass"}); v && !v->is_null()) p.season_pass = read_season_pass(*v);
  p.position = req_string(j, {"position"});
  p.previous_position = opt_string(j, {"previousPosition", "previous_position"});
  p.tree_nodes = list_u32(j, {"treeNodes", "tree_nodes"});
  p.in_jail = opt_bool(j, {"inJail", "in_jail"});
  p.jail_turns = opt_u32(j, {"jailTurns", "jail_turns"});
  p.relics = list_string(j, {"relics"});
  if (const Json* v = find(j, {"modifiers"}); v && !v->is_null()) {
    if (!v->is_array()) fail("invalid type: expected a sequence for field `modifiers`");
    for (const auto& m : *v) p.modifiers.push_back(read_modifier(m));
  }
  p.abyss_keys = opt_u32(j, {"abyssKeys", "abyss_keys"});
  if (const Json* v = find(j, {"hand"}); v && !v->is_null()) {
    if (!v->is_array()) fail("invalid type: expected a sequence for field `hand`");
    for (const auto& c : *v) p.hand.push_back(read_card_in_hand(c));
  }
  if (const Json* v = find(j, {"pendingAction", "pending_action"}); v && !v->is_null()) {
    p.pending_action = read_pending_action(*v);
  }
  p.unsettled_space_id = opt_string(j, {"unsettledSpaceId", "unsettled_space_id"});
  return p;
}

std::vector<Player> read_players(const Json& j) {
  if (!j.is_array()) fail("invalid type: expected a sequence of players");
  std::vector<Player> out;
  out.reserve(j.size());
  for (const auto& e : j) out.push_back(read_player(e));
  return out;
}

OJson write_player(const Player& p) {
  OJson o = OJson::object();
  o["id"] = p.id;
  o["name"] = p.name;
  o["isGhost"] = out_opt_bool(p.is_ghost);
  o["isBankrupt"] = out_opt_bool(p.is_bankrupt);
  o["fatigueLevel"] = out_opt_u32(p.fatigue_level);
  o["money"] = out_u64(p.money);
  o["gems"] = p.gems;
  o["energy"] = p.energy;
  o["maxEnergy"] = p.max_energy;
  o["stars"] = p.stars;
  o["shields"] = p.shields;
  o["netWorth"] = p.net_worth;
  o["currentRealmId"] = p.current_realm_id;
  o["realmBuildings"] = out_list(p.realm_buildings);
  if (p.piggy_bank) {
    OJson pb = OJson::object();
    pb["currentGems"] = p.piggy_bank->current_gems;
    pb["maxGems"] = p.piggy_bank->max_gems;
    pb["level"] = p.piggy_bank->level;
    o["piggyBank"] = std::move(pb);
  } else {
    o["piggyBank"] = nullptr;
  }
  if (p.season_pass) {
    OJson sp = OJson::object();
    sp["xp"] = p.season_pass->xp;
    sp["isPremium"] = p.season_pass->is_premium;
    sp["claimedFree"] = out_list(p.season_pass->claimed_free);
    sp["claimedPremium"] = out_list(p.season_pass->claimed_premium);
    o["seasonPass"] = std::move(sp);
  } else {
    o["seasonPass"] = nullptr;
  }
  o["position"] = p.position;
  o["previousPosition"] = out_opt_str(p.previous_position);
  o["treeNodes"] = out_list(p.tree_nodes);
  o["inJail"] = out_opt_bool(p.in_jail);
  o["jailTurns"] = out_opt_u32(p.jail_turns);
  o["relics"] = out_list(p.relics);
  OJson mods = OJson::array();
  for (const auto& m : p.modifiers) mods.push_back(write_modifier(m));
  o["modifiers"] = std::move(mods);
  o["abyssKeys"] = out_opt_u32(p.abyss_keys);
  OJson hand = OJson::array();
  for (const auto& c : p.hand) {
    OJson h = OJson::object();
    h["id"] = c.id;
    h["cardId"] = c.card_id;
    hand.push_back(std::move(h));
  }
  o["hand"] = std::move(hand);
  o["pendingAction"] = p.pending_action ? write_pending_action(*p.pending_action) : OJson(nullptr);
  o["unsettledSpaceId"] = out_opt_str(p.unsettled_space_id);
  return o;
}

// ---- spaces ----

PropertyType read_property_type(const Json& j) {
  if (!j.is_string()) fail("invalid type: expected a string for field `type`");
  std::string s = j.get<std::string>();
  int i = index_of(kTypeNames, s);
  if (i < 0) fail("unknown variant `" + s + "`, expected one of " + expected_list(kTypeNames));
  return static_cast<PropertyType>(i);
}

PropertyColor read_property_color(const Json& j) {
  if (!j.is_string()) fail("invalid type: expected a string for field `color`");
  std::string s = j.get<std::string>();
  int i = index_of(kColorNames, s);
  if (i >= 0) return static_cast<PropertyColor>(i);
  static constexpr std::array<const char*, 10> kAliases = {"Asia",   "Europe",  "Americas", "Africa",
                                                           "LowerManhattan", "lowerManhattan", "Midtown",
                                                           "Uptown", "Harlem", "None"};
  static constexpr std::array<PropertyColor, 10> kAliasColors = {
      PropertyColor::Asia,           PropertyColor::Europe,  PropertyColor::Americas, PropertyColor::Africa,
      PropertyColor::LowerManhattan, PropertyColor::LowerManhattan, PropertyColor::Midtown,
      PropertyColor::Uptown,         PropertyColor::Harlem,  PropertyColor::None};
  int a = index_of(kAliases, s);
  if (a >= 0) return kAliasColors[static_cast<size_t>(a)];
  fail("unknown variant `" + s + "`, expected one of " + expected_list(kColorNames));
}

SpaceEventConfig read_space_event_config(const Json& j) {
  expect_object(j, "struct SpaceEventConfig");
  SpaceEventConfig c;
  c.title = req_string(j, {"title"});
  c.description = req_string(j, {"description"});
  c.reward_money = req_i64(j, {"rewardMoney", "reward_money"});
  if (const Json* v = find(j, {"effects"}); v && !v->is_null()) c.effects = read_card_actions(*v, "effects");
  c.theme_id = opt_string(j, {"themeId", "theme_id"});
  c.theme_name = opt_string(j, {"themeName", "theme_name"});
  c.theme_icon = opt_string(j, {"themeIcon", "theme_icon"});
  c.cause_tag = opt_string(j, {"causeTag", "cause_tag"});
  c.effect_summary = opt_string(j, {"effectSummary", "effect_summary"});
  c.target_space_id = opt_string(j, {"targetSpaceId", "target_space_id"});
  c.pool_bonus = opt_u64(j, {"poolBonus", "pool_bonus"}).value_or(0);
  c.bonus_shares = opt_u64(j, {"bonusShares", "bonus_shares"}).value_or(0);
  c.rival_player_id = opt_string(j, {"rivalPlayerId", "rival_player_id"});
  c.steal_amount = opt_u64(j, {"stealAmount", "steal_amount"}).value_or(0);
  return c;
}

OJson write_space_event_config(const SpaceEventConfig& c) {
  OJson o = OJson::object();
  o["title"] = c.title;
  o["description"] = c.description;
  o["rewardMoney"] = out_i64(c.reward_money);
  o["effects"] = c.effects ? out_actions(*c.effects) : OJson(nullptr);
  o["themeId"] = out_opt_str(c.theme_id);
  o["themeName"] = out_opt_str(c.theme_name);
  o["themeIcon"] = out_opt_str(c.theme_icon);
  o["causeTag"] = out_opt_str(c.cause_tag);
  o["effectSummary"] = out_opt_str(c.effect_summary);
  o["targetSpaceId"] = out_opt_str(c.target_space_id);
  o["poolBonus"] = out_u64(c.pool_bonus);
  o["bonusShares"] = out_u64(c.bonus_shares);
  o["rivalPlayerId"] = out_opt_str(c.rival_player_id);
  o["stealAmount"] = out_u64(c.steal_amount);
  return o;
}

Space read_space(const Json& j) {
  expect_object(j, "struct Space");
  Space s;
  s.id = req_string(j, {"id"});
  s.name = req_string(j, {"name"});
  s.type = read_property_type(require(j, {"type"}));
  if (const Json* v = find(j, {"color"}); v && !v->is_null()) s.color = read_property_color(*v);
  s.price = opt_u64(j, {"price"}).value_or(0);
  s.base_rent = opt_u64(j, {"baseRent", "base_rent"}).value_or(0);
  s.owner_id = opt_string(j, {"ownerId", "owner_id"});
  s.level = opt_u32(j, {"level"}).value_or(0);
  s.next_nodes = list_string(j, {"nextNodes", "next_nodes"});
  s.is_giant_landmark = opt_bool(j, {"isGiantLandmark", "is_giant_landmark"});
  s.investment_pool = opt_u64(j, {"investmentPool", "investment_pool"});
  if (const Json* v = find(j, {"investorShares", "investor_shares"}); v && !v->is_null()) {
    if (!v->is_object()) fail("invalid type: expected a map for field `investorShares`");
    std::map<std::string, uint64_t> shares;
    for (auto it = v->begin(); it != v->end(); ++it) shares[it.key()] = as_u64(it.value(), "investorShares");
    s.investor_shares = std::move(shares);
  }
  s.is_romantic_landmark = opt_bool(j, {"isRomanticLandmark", "is_romantic_landmark"});
  s.system_yield = opt_i64(j, {"systemYield", "system_yield"});
  if (const Json* v = find(j, {"spaceEvent", "space_event"}); v && !v->is_null()) {
    expect_object(*v, "struct SpaceEvent");
    SpaceEvent e;
    e.ranked_mode = read_space_event_config(require(*v, {"rankedMode", "ranked_mode"}));
    if (const Json* c = find(*v, {"casualMode", "casual_mode"}); c && !c->is_null()) {
      e.casual_mode = read_space_event_config(*c);
    }
    s.space_event = std::move(e);
  }
  return s;
}

std::vector<Space> read_spaces(const Json& j) {
  if (!j.is_array()) fail("invalid type: expected a sequence of spaces");
  std::vector<Space> out;
  out.reserve(j.size());
  for (const auto& e : j) out.push_back(read_space(e));
  return out;
}

OJson write_space(const Space& s) {
  OJson o = OJson::object();
  o["id"] = s.id;
  o["name"] = s.name;
  o["type"] = property_type_name(s.type);
  o["color"] = property_color_name(s.color);
  o["price"] = out_u64(s.price);
  o["baseRent"] = out_u64(s.base_rent);
  o["ownerId"] = out_opt_str(s.owner_id);
  o["level"] = s.level;
  o["nextNodes"] = out_list(s.next_nodes);
  o["isGiantLandmark"] = out_opt_bool(s.is_giant_landmark);
  o["investmentPool"] = out_opt_u64(s.investment_pool);
  if (s.investor_shares) {
    OJson m = OJson::object();
    for (const auto& [k, v] : *s.investor_shares) m[k] = out_u64(v);
    o["investorShares"] = std::move(m);
  } else {
    o["investorShares"] = nullptr;
  }
  o["isRomanticLandmark"] = out_opt_bool(s.is_romantic_landmark);
  o["systemYield"] = out_opt_i64(s.system_yield);
  if (s.space_event) {
    OJson e = OJson::object();
    e["rankedMode"] = write_space_event_config(s.space_event->ranked_mode);
    e["casualMode"] =
        s.space_event->casual_mode ? write_space_event_config(*s.space_event->casual_mode) : OJson(nullptr);
    o["spaceEvent"] = std::move(e);
  } else {
    o["spaceEvent"] = nullptr;
  }
  return o;
}

// ---- commands ----

namespace {

InvestmentAction read_investment_action(const Json& j) {
  if (!j.is_string()) fail("invalid type: expected a string for field `action`");
  std::string s = j.get<std::string>();
  int i = index_of(kInvestmentNames, s);
  if (i < 0) fail("unknown variant `" + s + "`, expected one of " + expected_list(kInvestmentNames));
  return static_cast<InvestmentAction>(i);
}

std::string req_space_id(const Json& f) { return req_string(f, {"space_id", "spaceId"}); }

void read_command_fields(GameCommand& c, const Json& f) {
  using T = CommandType;
  switch (c.type) {
    case T::PlayCard:
    case T::PlayReversedCard:
      c.card_id = req_string(f, {"card_id", "cardId"});
      c.multiplier = opt_u32(f, {"multiplier"}).value_or(1);
      break;
    case T::PlayNudgedCard:
      c.card_id = req_string(f, {"card_id", "cardId"});
      c.multiplier = opt_u32(f, {"multiplier"}).value_or(1);
      c.is_reversed = opt_bool(f, {"is_reversed", "isReversed"}).value_or(false);
      c.step_delta = opt_i32(f, {"step_delta", "stepDelta"}).value_or(0);
      break;
    case T::PlayMovementCard:
      c.max_steps = req_u32(f, {"max_steps", "maxSteps"});
      c.is_random = req_bool(f, {"is_random", "isRandom"});
      c.multiplier = req_u32(f, {"multiplier"});
      c.is_backwards = req_bool(f, {"is_backwards", "isBackwards"});
      c.jump_only = req_bool(f, {"jump_only", "jumpOnly"});
      break;
    case T::BuyProperty:
    case T::UpgradeProperty:
    case T::PayRent:
    case T::ResolveSpaceEvent:
      c.space_id = req_space_id(f);
      break;
    case T::PlayPlinko:
      c.drop_cost = req_u64(f, {"drop_cost", "dropCost"});
      c.payout = req_u64(f, {"payout"});
      break;
    case T::ResolvePath:
      c.next_node_id = req_string(f, {"next_node_id", "nextNodeId"});
      c.remaining_steps = req_u32(f, {"remaining_steps", "remainingSteps"});
      c.multiplier = req_u32(f, {"multiplier"});
      c.is_backwards = req_bool(f, {"is_backwards", "isBackwards"});
      break;
    case T::MovePlayer:
      c.steps = req_u32(f, {"steps"});
      c.multiplier = req_u32(f, {"multiplier"});
      c.force_auto_pick = req_bool(f, {"force_auto_pick", "forceAutoPick"});
      c.is_backwards = req_bool(f, {"is_backwards", "isBackwards"});
      c.jump_only = req_bool(f, {"jump_only", "jumpOnly"});
      break;
    case T::ResolveSpace:
      c.space_id = req_space_id(f);
      c.multiplier = req_u32(f, {"multiplier"});
      c.ignore_rent = req_bool(f, {"ignore_rent", "ignoreRent"});
      break;
    case T::EndTurn:
    case T::BuyEnergy:
    case T::RedrawHand:
      break;
    case T::ResolveBuyProperty:
    case T::ResolveUpgradeProperty:
    case T::ResolveLandmarkDispute:
      c.space_id = req_space_id(f);
      c.accept = req_bool(f, {"accept"});
      break;
    case T::ResolvePayToll:
      c.space_id = opt_string(f, {"space_id", "spaceId"});
      c.amount = req_u64(f, {"amount"});
      break;
    case T::ResolveTarget:
      c.card_id = req_string(f, {"card_id", "cardId"});
      c.target_id = req_string(f, {"target_id", "targetId"});
      c.multiplier = opt_u32(f, {"multiplier"}).value_or(1);
      break;
    case T::ResolveEvent:
      c.card_id = req_string(f, {"card_id", "cardId"});
      c.event_type = req_string(f, {"event_type", "eventType"});
      c.outcome = req_i32(f, {"outcome"});
      break;
    case T::ResolveInvestment:
      c.space_id = req_space_id(f);
      c.action = read_investment_action(require(f, {"action"}));
      break;
  }
}

bool is_unit(CommandType t) {
  return t == CommandType::EndTurn || t == CommandType::BuyEnergy || t == CommandType::RedrawHand;
}

CommandType command_type_from(const std::string& name) {
  int i = index_of(kCommandNames, name);
  if (i < 0) fail("unknown variant `" + name + "`, expected one of " + expected_list(kCommandNames));
  return static_cast<CommandType>(i);
}

}  // namespace

GameCommand read_command(const Json& j) {
  GameCommand c;
  if (j.is_string()) {
    c.type = command_type_from(j.get<std::string>());
    if (!is_unit(c.type)) fail("invalid type: unit variant, expected struct variant `" + j.get<std::string>() + "`");
    return c;
  }
  if (!j.is_object() || j.size() != 1) {
    fail("invalid type: expected a variant name or a map with a single key");
  }
  auto it = j.begin();
  c.type = command_type_from(it.key());
  const Json& fields = it.value();
  if (is_unit(c.type)) {
    if (!fields.is_null()) fail("invalid type: expected unit for variant `" + it.key() + "`");
    return c;
  }
  if (!fields.is_object()) fail("invalid type: expected struct variant `" + it.key() + "`");
  read_command_fields(c, fields);
  return c;
}

OJson write_command(const GameCommand& c) {
  using T = CommandType;
  if (is_unit(c.type)) return OJson(command_name(c.type));
  OJson f = OJson::object();
  switch (c.type) {
    case T::PlayCard:
    case T::PlayReversedCard:
      f["card_id"] = c.card_id;
      f["multiplier"] = c.multiplier;
      break;
    case T::PlayNudgedCard:
      f["card_id"] = c.card_id;
      f["multiplier"] = c.multiplier;
      f["is_reversed"] = c.is_reversed;
      f["step_delta"] = c.step_delta;
      break;
    case T::PlayMovementCard:
      f["max_steps"] = c.max_steps;
      f["is_random"] = c.is_random;
      f["multiplier"] = c.multiplier;
      f["is_backwards"] = c.is_backwards;
      f["jump_only"] = c.jump_only;
      break;
    case T::BuyProperty:
    case T::UpgradeProperty:
    case T::PayRent:
    case T::ResolveSpaceEvent:
      f["space_id"] = c.space_id.value_or("");
      break;
    case T::PlayPlinko:
      f["drop_cost"] = out_u64(c.drop_cost);
      f["payout"] = out_u64(c.payout);
      break;
    case T::ResolvePath:
      f["next_node_id"] = c.next_node_id;
      f["remaining_steps"] = c.remaining_steps;
      f["multiplier"] = c.multiplier;
      f["is_backwards"] = c.is_backwards;
      break;
    case T::MovePlayer:
      f["steps"] = c.steps;
      f["multiplier"] = c.multiplier;
      f["force_auto_pick"] = c.force_auto_pick;
      f["is_backwards"] = c.is_backwards;
      f["jump_only"] = c.jump_only;
      break;
    case T::ResolveSpace:
      f["space_id"] = c.space_id.value_or("");
      f["multiplier"] = c.multiplier;
      f["ignore_rent"] = c.ignore_rent;
      break;
    case T::ResolveBuyProperty:
    case T::ResolveUpgradeProperty:
    case T::ResolveLandmarkDispute:
      f["space_id"] = c.space_id.value_or("");
      f["accept"] = c.accept;
      break;
    case T::ResolvePayToll:
      f["space_id"] = out_opt_str(c.space_id);
      f["amount"] = out_u64(c.amount);
      break;
    case T::ResolveTarget:
      f["card_id"] = c.card_id;
      f["target_id"] = c.target_id;
      f["multiplier"] = c.multiplier;
      break;
    case T::ResolveEvent:
      f["card_id"] = c.card_id;
      f["event_type"] = c.event_type;
      f["outcome"] = c.outcome;
      break;
    case T::ResolveInvestment:
      f["space_id"] = c.space_id.value_or("");
      f["action"] = investment_action_name(c.action);
      break;
    default:
      break;
  }
  OJson o = OJson::object();
  o[command_name(c.type)] = std::move(f);
  return o;
}

// ---- pending actions ----

PendingAction read_pending_action(const Json& j) {
  expect_object(j, "internally tagged enum PendingAction");
  std::string type = req_string(j, {"type"});
  int i = index_of(kPendingNames, type);
  if (i < 0) fail("unknown variant `" + type + "`, expected one of " + expected_list(kPendingNames));
  PendingAction a;
  a.type = static_cast<PendingActionType>(i);
  using T = PendingActionType;
  auto read_space_field = [&]() { a.space = read_space(require(j, {"space"})); };
  switch (a.type) {
    case T::ChooseDirection: {
      a.space_id = req_string(j, {"spaceId", "space_id"});
      a.amount = req_u32(j, {"amount"});
      a.multiplier = req_u32(j, {"multiplier"});
      a.is_backwards = req_bool(j, {"isBackwards", "is_backwards"});
      const Json& paths = require(j, {"availablePaths", "available_paths"});
      if (!paths.is_array()) fail("invalid type: expected a sequence for field `availablePaths`");
      for (const auto& p : paths) {
        if (!p.is_array()) fail("invalid type: expected a sequence in `availablePaths`");
        std::vector<std::string> path;
        for (const auto& id : p) path.push_back(as_string(id, "availablePaths"));
        a.available_paths.push_back(std::move(path));
      }
      a.card_id = opt_string(j, {"cardId", "card_id"});
      a.continuation_actions = in_actions(j, {"continuationActions", "continuation_actions"});
      break;
    }
    case T::LandmarkDispute:
    case T::BuyPropertyDialog:
    case T::UpgradePropertyDialog:
      read_space_field();
      a.amount = req_u64(j, {"amount"});
      a.player_id = req_string(j, {"playerId", "player_id"});
      break;
    case T::InvestmentDialog:
      read_space_field();
      a.amount = req_u64(j, {"amount"});
      a.invest_amount = req_u64(j, {"investAmount", "invest_amount"});
      a.redeem_amount = req_u64(j, {"redeemAmount", "redeem_amount"});
      a.player_shares = req_u64(j, {"playerShares", "player_shares"});
      a.total_shares = req_u64(j, {"totalShares", "total_shares"});
      a.co_investor_count = req_u32(j, {"coInvestorCount", "co_investor_count"});
      a.player_id = req_string(j, {"playerId", "player_id"});
      break;
    case T::SelectTarget: {
      a.target_type = req_string(j, {"targetType", "target_type"});
      a.card_id = req_string(j, {"cardId", "card_id"});
      if (const Json* e = find(j, {"effectOnTarget", "effect_on_target"}); e && !e->is_null()) {
        a.effect_on_target = read_card_action(*e);
      }
      a.multiplier = req_u32(j, {"multiplier"});
      a.continuation_actions = in_actions(j, {"continuationActions", "continuation_actions"});
      break;
    }
    case T::PlayEvent:
      a.event_type = req_string(j, {"eventType", "event_type"});
      a.card_id = req_string(j, {"cardId", "card_id"});
      break;
    case T::SpaceEventDialog:
      read_space_field();
      a.event = read_space_event_config(require(j, {"event"}));
      a.player_id = req_string(j, {"playerId", "player_id"});
      break;
  }
  return a;
}

OJson write_pending_action(const PendingAction& a) {
  OJson o = OJson::object();
  o["type"] = pending_action_type_name(a.type);
  using T = PendingActionType;
  auto space = [&]() { return a.space ? write_space(*a.space) : OJson(nullptr); };
  switch (a.type) {
    case T::ChooseDirection: {
      o["spaceId"] = a.space_id;
      o["amount"] = out_u64(a.amount);
      o["multiplier"] = a.multiplier;
      o["isBackwards"] = a.is_backwards;
      OJson paths = OJson::array();
      for (const auto& p : a.available_paths) paths.push_back(out_list(p));
      o["availablePaths"] = std::move(paths);
      o["cardId"] = out_opt_str(a.card_id);
      o["continuationActions"] = out_actions(a.continuation_actions);
      break;
    }
    case T::LandmarkDispute:
    case T::BuyPropertyDialog:
    case T::UpgradePropertyDialog:
      o["space"] = space();
      o["amount"] = out_u64(a.amount);
      o["playerId"] = a.player_id;
      break;
    case T::InvestmentDialog:
      o["space"] = space();
      o["amount"] = out_u64(a.amount);
      o["investAmount"] = out_u64(a.invest_amount);
      o["redeemAmount"] = out_u64(a.redeem_amount);
      o["playerShares"] = out_u64(a.player_shares);
      o["totalShares"] = out_u64(a.total_shares);
      o["coInvestorCount"] = a.co_investor_count;
      o["playerId"] = a.player_id;
      break;
    case T::SelectTarget:
      o["targetType"] = a.target_type;
      o["cardId"] = a.card_id.value_or("");
      o["effectOnTarget"] = a.effect_on_target ? write_card_action(*a.effect_on_target) : OJson(nullptr);
      o["multiplier"] = a.multiplier;
      o["continuationActions"] = out_actions(a.continuation_actions);
      break;
    case T::PlayEvent:
      o["eventType"] = a.event_type;
      o["cardId"] = a.card_id.value_or("");
      break;
    case T::SpaceEventDialog:
      o["space"] = space();
      o["event"] = a.event ? write_space_event_config(*a.event) : OJson(nullptr);
      o["playerId"] = a.player_id;
      break;
  }
  return o;
}

// ---- events and results ----

OJson write_event(const GameEvent& e) {
  OJson o = OJson::object();
  o["type"] = game_event_type_name(e.type);
  using T = GameEventType;
  switch (e.type) {
    case T::MoneyChanged:
      o["playerId"] = e.player_id;
      o["amount"] = out_i64(e.amount);
      break;
    case T::GemsChanged:
    case T::EnergyChanged:
      o["playerId"] = e.player_id;
      o["amount"] = static_cast<int32_t>(e.amount);
      break;
    case T::PositionChanged:
      o["playerId"] = e.player_id;
      o["nodeId"] = e.node_id;
      break;
    case T::SpaceMutated:
      o["space"] = e.space ? write_space(*e.space) : OJson(nullptr);
      break;
    case T::ModifiersChanged: {
      o["playerId"] = e.player_id;
      OJson mods = OJson::array();
      for (const auto& m : e.modifiers) mods.push_back(write_modifier(m));
      o["modifiers"] = std::move(mods);
      break;
    }
    case T::PropertyUpgraded:
      o["spaceId"] = e.space_id;
      o["newLevel"] = e.new_level;
      break;
    case T::Jailed:
    case T::Freed:
    case T::PlayerTurnSkipped:
      o["playerId"] = e.player_id;
      break;
    case T::HandMutated:
      o["playerId"] = e.player_id;
      o["cards"] = out_list(e.cards);
      break;
    case T::EngineError:
      o["message"] = e.message;
      break;
  }
  return o;
}

OJson write_result(const CommandResult& r) {
  OJson o = OJson::object();
  OJson players = OJson::array();
  for (const auto& p : r.players) players.push_back(write_player(p));
  o["players"] = std::move(players);
  o["path"] = out_list(r.path);
  if (r.mutated_spaces) {
    OJson spaces = OJson::array();
    for (const auto& s : *r.mutated_spaces) spaces.push_back(write_space(s));
    o["mutatedSpaces"] = std::move(spaces);
  } else {
    o["mutatedSpaces"] = nullptr;
  }
  o["pendingAction"] = r.pending_action ? write_pending_action(*r.pending_action) : OJson(nullptr);
  OJson events = OJson::array();
  for (const auto& e : r.events) events.push_back(write_event(e));
  o["events"] = std::move(events);
  o["frenzyTurnsLeft"] = nullptr;
  o["authoritativeState"] = nullptr;
  return o;
}

BotPlayer read_bot_player(const Json& j) {
  expect_object(j, "struct BotPlayer");
  BotPlayer b;
  b.id = req_string(j, {"id"});
  b.money = opt_u64(j, {"money"}).value_or(0);
  b.energy = opt_u32(j, {"energy"}).value_or(0);
  b.position = opt_string(j, {"position"}).value_or("");
  b.previous_position = opt_string(j, {"previousPosition", "previous_position"});
  if (const Json* h = find(j, {"hand"}); h && !h->is_null()) {
    if (!h->is_array()) fail("invalid type: expected a sequence for field `hand`");
    for (const auto& c : *h) {
      expect_object(c, "struct BotCard");
      BotCard card;
      card.id = req_string(c, {"id"});
      card.card_id = req_string(c, {"cardId", "card_id"});
      card.max_steps = opt_u32(c, {"maxSteps", "max_steps"}).value_or(0);
      b.hand.push_back(std::move(card));
    }
  }
  b.is_bankrupt = opt_bool(j, {"isBankrupt", "is_bankrupt"}).value_or(false);
  b.in_jail = opt_bool(j, {"inJail", "in_jail"}).value_or(false);
  return b;
}

std::vector<BotPlayer> read_bot_players(const Json& j) {
  if (!j.is_array()) fail("invalid type: expected a sequence of players");
  std::vector<BotPlayer> out;
  for (const auto& e : j) out.push_back(read_bot_player(e));
  return out;
}

}  // namespace wire
}  // namespace velmora
