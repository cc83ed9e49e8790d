#include "wire/records_json.hpp"

#include <array>
#include <string_view>

#include "game_data/card_action.hpp"
#include "wire/record_readers.hpp"

namespace velmora {

namespace {
using wire::readers::kCommandNames;
using wire::readers::kTypeNames;
using wire::readers::kColorNames;
using wire::readers::kPendingNames;
using wire::readers::kEventNames;
using wire::readers::kInvestmentNames;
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

}  // namespace

Modifier read_modifier(const Json& j) { return readers::modifier(NlohmannView(j)); }

OJson write_modifier(const Modifier& m) {
  OJson o = OJson::object();
  o["id"] = out_opt_str(m.id);
  o["type"] = m.type;
  o["durationTurns"] = m.duration_turns;
  o["value"] = m.value;
  o["sourcePlayerId"] = out_opt_str(m.source_player_id);
  return o;
}

Player read_player(const Json& j) { return readers::player(NlohmannView(j)); }

std::vector<Player> read_players(const Json& j) { return readers::players(NlohmannView(j)); }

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

PropertyType read_property_type(const Json& j) { return readers::property_type(NlohmannView(j)); }

PropertyColor read_property_color(const Json& j) { return readers::property_color(NlohmannView(j)); }

SpaceEventConfig read_space_event_config(const Json& j) {
  return readers::space_event_config(NlohmannView(j));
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

Space read_space(const Json& j) { return readers::space(NlohmannView(j)); }

std::vector<Space> read_spaces(const Json& j) { return readers::spaces(NlohmannView(j)); }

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

using readers::is_unit;

GameCommand read_command(const Json& j) { return readers::command(NlohmannView(j)); }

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

PendingAction read_pending_action(const Json& j) { return readers::pending_action(NlohmannView(j)); }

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

BotPlayer read_bot_player(const Json& j) { return readers::bot_player(NlohmannView(j)); }

std::vector<BotPlayer> read_bot_players(const Json& j) { return readers::bot_players(NlohmannView(j)); }

}  // namespace wire
}  // namespace velmora
