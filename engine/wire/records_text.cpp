/*
 * Converts the boundary records between JSON text and C++ structs without building a JSON tree.
 * Reading first parses text into a JsonTape with parse_text, then hands a TapeView to the readers
 * namespace. Writing streams each record field by field into a JsonWriter. The writers nest by
 * calling one another: write_result drives write_player, write_space, write_pending_action and
 * write_event, and those reach write_space, write_modifier and write_space_event_config in turn.
 * Keys are emitted in a fixed order, and optional fields are written as null rather than skipped,
 * so each record's shape does not depend on which optionals it holds.
 */
#include "wire/records_text.hpp"

#include "game_data/card_action.hpp"
#include "wire/record_readers.hpp"

namespace velmora::wire {

// The tape must be parsed before any read_* call gets a TapeView of it. On a parse failure, fail
// receives the tape's own error text, so the caller sees the parser's reason rather than a generic
// one.
void parse_text(JsonTape& tape, std::string_view text) {
  if (!tape.parse(text)) fail(tape.error());
}

// Each public reader only delegates to the matching readers:: function, so any field checks and
// failure reporting live there, not here.
Player read_player(const TapeView& j) { return readers::player(j); }
std::vector<Player> read_players(const TapeView& j) { return readers::players(j); }
Space read_space(const TapeView& j) { return readers::space(j); }
std::vector<Space> read_spaces(const TapeView& j) { return readers::spaces(j); }
GameCommand read_command(const TapeView& j) { return readers::command(j); }
PendingAction read_pending_action(const TapeView& j) { return readers::pending_action(j); }
BotPlayer read_bot_player(const TapeView& j) { return readers::bot_player(j); }
std::vector<BotPlayer> read_bot_players(const TapeView& j) { return readers::bot_players(j); }

namespace {

// Chooses the element writer at compile time: std::string elements go through string and every
// other element type through number. For example {"a","b"} becomes ["a","b"] and {1,2} becomes
// [1,2]. Any other element type must be accepted by JsonWriter::number.
template <class T>
void list(JsonWriter& w, const std::vector<T>& v) {
  w.begin_array();
  for (const auto& e : v) {
    if constexpr (std::is_same_v<T, std::string>) {
      w.string(e);
    } else {
      w.number(e);
    }
  }
  w.end_array();
}

// The opt_ helpers keep the key present when the value is absent: an empty optional writes null
// instead of omitting the key, which keeps each object's field set fixed.
void opt_string(JsonWriter& w, const std::optional<std::string>& v) {
  if (v) {
    w.string(*v);
  } else {
    w.null();
  }
}

void opt_bool(JsonWriter& w, const std::optional<bool>& v) {
  if (v) {
    w.boolean(*v);
  } else {
    w.null();
  }
}

// Templated so any numeric optional reaches the matching number overload of the writer.
template <class T>
void opt_number(JsonWriter& w, const std::optional<T>& v) {
  if (v) {
    w.number(*v);
  } else {
    w.null();
  }
}

// Like opt_number but routes present values through safe_number; used for optional fields such as
// investmentPool and systemYield.
template <class T>
void opt_safe_number(JsonWriter& w, const std::optional<T>& v) {
  if (v) {
    w.safe_number(*v);
  } else {
    w.null();
  }
}

// Card effects are rare in results; they keep their one nlohmann writer.
void card_action(JsonWriter& w, const CardAction& a) { w.raw(write_card_action(a).dump()); }

// Always writes an array, which is empty when there are no actions; each element is the raw
// nlohmann text inserted as is.
void card_actions(JsonWriter& w, const std::vector<CardAction>& actions) {
  w.begin_array();
  for (const auto& a : actions) card_action(w, a);
  w.end_array();
}

}  // namespace

// The key order here is the output order. id, value and sourcePlayerId become null when absent,
// while type and durationTurns are always present.
void write_modifier(JsonWriter& w, const Modifier& m) {
  w.begin_object();
  w.key("id");
  opt_string(w, m.id);
  w.key("type");
  w.string(m.type);
  w.key("durationTurns");
  w.number(m.duration_turns);
  w.key("value");
  opt_number(w, m.value);
  w.key("sourcePlayerId");
  opt_string(w, m.source_player_id);
  w.end_object();
}

// Writes the whole player with a fixed key order. The nested optional structs piggyBank and
// seasonPass become inline objects or null. pendingAction reuses write_pending_action, so a
// player's pending action has the same shape as the one in a command result.
void write_player(JsonWriter& w, const Player& p) {
  w.begin_object();
  w.key("id");
  w.string(p.id);
  w.key("name");
  w.string(p.name);
  w.key("isGhost");
  opt_bool(w, p.is_ghost);
  w.key("isBankrupt");
  opt_bool(w, p.is_bankrupt);
  w.key("fatigueLevel");
  opt_number(w, p.fatigue_level);
  w.key("money");
  w.safe_number(p.money);
  w.key("gems");
  w.number(p.gems);
  w.key("energy");
  w.number(p.energy);
  w.key("maxEnergy");
  w.number(p.max_energy);
  w.key("stars");
  w.number(p.stars);
  w.key("shields");
  w.number(p.shields);
  w.key("netWorth");
  w.number(p.net_worth);
  w.key("currentRealmId");
  w.number(p.current_realm_id);
  w.key("realmBuildings");
  list(w, p.realm_buildings);
  w.key("piggyBank");
  if (p.piggy_bank) {
    w.begin_object();
    w.key("currentGems");
    w.number(p.piggy_bank->current_gems);
    w.key("maxGems");
    w.number(p.piggy_bank->max_gems);
    w.key("level");
    w.number(p.piggy_bank->level);
    w.end_object();
  } else {
    w.null();
  }
  w.key("seasonPass");
  if (p.season_pass) {
    w.begin_object();
    w.key("xp");
    w.number(p.season_pass->xp);
    w.key("isPremium");
    w.boolean(p.season_pass->is_premium);
    w.key("claimedFree");
    list(w, p.season_pass->claimed_free);
    w.key("claimedPremium");
    list(w, p.season_pass->claimed_premium);
    w.end_object();
  } else {
    w.null();
  }
  w.key("position");
  w.string(p.position);
  w.key("previousPosition");
  opt_string(w, p.previous_position);
  w.key("treeNodes");
  list(w, p.tree_nodes);
  w.key("inJail");
  opt_bool(w, p.in_jail);
  w.key("jailTurns");
  opt_number(w, p.jail_turns);
  w.key("relics");
  list(w, p.relics);
  w.key("modifiers");
  w.begin_array();
  for (const auto& m : p.modifiers) write_modifier(w, m);
  w.end_array();
  w.key("abyssKeys");
  opt_number(w, p.abyss_keys);
  w.key("hand");
  // Each hand card is written as an object with exactly two keys, id and cardId.
  w.begin_array();
  for (const auto& c : p.hand) {
    w.begin_object();
    w.key("id");
    w.string(c.id);
    w.key("cardId");
    w.string(c.card_id);
    w.end_object();
  }
  w.end_array();
  w.key("pendingAction");
  if (p.pending_action) {
    write_pending_action(w, *p.pending_action);
  } else {
    w.null();
  }
  w.key("unsettledSpaceId");
  opt_string(w, p.unsettled_space_id);
  w.end_object();
}

// rewardMoney, poolBonus, bonusShares and stealAmount are always written through safe_number.
// effects is an array of raw card actions, or null when the config has none.
void write_space_event_config(JsonWriter& w, const SpaceEventConfig& c) {
  w.begin_object();
  w.key("title");
  w.string(c.title);
  w.key("description");
  w.string(c.description);
  w.key("rewardMoney");
  w.safe_number(c.reward_money);
  w.key("effects");
  if (c.effects) {
    card_actions(w, *c.effects);
  } else {
    w.null();
  }
  w.key("themeId");
  opt_string(w, c.theme_id);
  w.key("themeName");
  opt_string(w, c.theme_name);
  w.key("themeIcon");
  opt_string(w, c.theme_icon);
  w.key("causeTag");
  opt_string(w, c.cause_tag);
  w.key("effectSummary");
  opt_string(w, c.effect_summary);
  w.key("targetSpaceId");
  opt_string(w, c.target_space_id);
  w.key("poolBonus");
  w.safe_number(c.pool_bonus);
  w.key("bonusShares");
  w.safe_number(c.bonus_shares);
  w.key("rivalPlayerId");
  opt_string(w, c.rival_player_id);
  w.key("stealAmount");
  w.safe_number(c.steal_amount);
  w.end_object();
}

// type and color are written as the names returned by property_type_name and property_color_name,
// not as numeric enum values.
void write_space(JsonWriter& w, const Space& s) {
  w.begin_object();
  w.key("id");
  w.string(s.id);
  w.key("name");
  w.string(s.name);
  w.key("type");
  w.string(property_type_name(s.type));
  w.key("color");
  w.string(property_color_name(s.color));
  w.key("price");
  w.safe_number(s.price);
  w.key("baseRent");
  w.safe_number(s.base_rent);
  w.key("ownerId");
  opt_string(w, s.owner_id);
  w.key("level");
  w.number(s.level);
  w.key("nextNodes");
  list(w, s.next_nodes);
  w.key("isGiantLandmark");
  opt_bool(w, s.is_giant_landmark);
  w.key("investmentPool");
  opt_safe_number(w, s.investment_pool);
  w.key("investorShares");
  // investorShares is an object whose keys come from the container in its iteration order, with
  // each value written through safe_number. An absent container writes null, which differs from an
  // empty one, which writes {}.
  if (s.investor_shares) {
    w.begin_object();
    for (const auto& [k, v] : *s.investor_shares) {
      w.key(k);
      w.safe_number(v);
    }
    w.end_object();
  } else {
    w.null();
  }
  w.key("isRomanticLandmark");
  opt_bool(w, s.is_romantic_landmark);
  w.key("systemYield");
  opt_safe_number(w, s.system_yield);
  w.key("spaceEvent");
  // spaceEvent wraps two configs: rankedMode is always written, and casualMode is null when
  // absent.
  if (s.space_event) {
    w.begin_object();
    w.key("rankedMode");
    write_space_event_config(w, s.space_event->ranked_mode);
    w.key("casualMode");
    if (s.space_event->casual_mode) {
      write_space_event_config(w, *s.space_event->casual_mode);
    } else {
      w.null();
    }
    w.end_object();
  } else {
    w.null();
  }
  w.end_object();
}

// Commands are externally tagged. A command for which is_unit holds is just its name as a JSON
// string. Any other command becomes a one-key object whose key is the name and whose value holds
// the payload with snake-case keys. For example, a PlayCard with card_id "c1" and multiplier 2
// becomes {name: {"card_id":"c1","multiplier":2}}.
void write_command(JsonWriter& w, const GameCommand& c) {
  using T = CommandType;
  if (readers::is_unit(c.type)) {
    w.string(command_name(c.type));
    return;
  }
  w.begin_object();
  w.key(command_name(c.type));
  w.begin_object();
  // Shared by the cases whose space id is required: an absent space_id is written as an empty
  // string, not null. ResolvePayToll instead writes null through opt_string.
  auto space_id = [&] {
    w.key("space_id");
    w.string(c.space_id ? std::string_view(*c.space_id) : std::string_view());
  };
  switch (c.type) {
    case T::PlayCard:
    case T::PlayReversedCard:
      w.key("card_id");
      w.string(c.card_id);
      w.key("multiplier");
      w.number(c.multiplier);
      break;
    case T::PlayNudgedCard:
      w.key("card_id");
      w.string(c.card_id);
      w.key("multiplier");
      w.number(c.multiplier);
      w.key("is_reversed");
      w.boolean(c.is_reversed);
      w.key("step_delta");
      w.number(c.step_delta);
      break;
    case T::PlayMovementCard:
      w.key("max_steps");
      w.number(c.max_steps);
      w.key("is_random");
      w.boolean(c.is_random);
      w.key("multiplier");
      w.number(c.multiplier);
      w.key("is_backwards");
      w.boolean(c.is_backwards);
      w.key("jump_only");
      w.boolean(c.jump_only);
      break;
    case T::BuyProperty:
    case T::UpgradeProperty:
    case T::PayRent:
    case T::ResolveSpaceEvent:
      space_id();
      break;
    case T::PlayPlinko:
      w.key("drop_cost");
      w.safe_number(c.drop_cost);
      w.key("payout");
      w.safe_number(c.payout);
      break;
    case T::ResolvePath:
      w.key("next_node_id");
      w.string(c.next_node_id);
      w.key("remaining_steps");
      w.number(c.remaining_steps);
      w.key("multiplier");
      w.number(c.multiplier);
      w.key("is_backwards");
      w.boolean(c.is_backwards);
      break;
    case T::MovePlayer:
      w.key("steps");
      w.number(c.steps);
      w.key("multiplier");
      w.number(c.multiplier);
      w.key("force_auto_pick");
      w.boolean(c.force_auto_pick);
      w.key("is_backwards");
      w.boolean(c.is_backwards);
      w.key("jump_only");
      w.boolean(c.jump_only);
      break;
    case T::ResolveSpace:
      space_id();
      w.key("multiplier");
      w.number(c.multiplier);
      w.key("ignore_rent");
      w.boolean(c.ignore_rent);
      break;
    case T::ResolveBuyProperty:
    case T::ResolveUpgradeProperty:
    case T::ResolveLandmarkDispute:
      space_id();
      w.key("accept");
      w.boolean(c.accept);
      break;
    case T::ResolvePayToll:
      w.key("space_id");
      opt_string(w, c.space_id);
      w.key("amount");
      w.safe_number(c.amount);
      break;
    case T::ResolveTarget:
      w.key("card_id");
      w.string(c.card_id);
      w.key("target_id");
      w.string(c.target_id);
      w.key("multiplier");
      w.number(c.multiplier);
      break;
    case T::ResolveEvent:
      w.key("card_id");
      w.string(c.card_id);
      w.key("event_type");
      w.string(c.event_type);
      w.key("outcome");
      w.number(c.outcome);
      break;
    case T::ResolveInvestment:
      space_id();
      w.key("action");
      w.string(investment_action_name(c.action));
      break;
    // A non-unit type without a case here still gets both wrapping objects, so its payload is an
    // empty object.
    default:
      break;
  }
  w.end_object();
  w.end_object();
}

// Pending actions are internally tagged: the type name is written first, then only the fields that
// type uses, all with camel-case keys.
void write_pending_action(JsonWriter& w, const PendingAction& a) {
  using T = PendingActionType;
  w.begin_object();
  w.key("type");
  w.string(pending_action_type_name(a.type));
  auto space = [&] {
    w.key("space");
    if (a.space) {
      write_space(w, *a.space);
    } else {
      w.null();
    }
  };
  // Writes an empty string when card_id is absent. ChooseDirection writes cardId through
  // opt_string instead, so for that type the same absence becomes null.
  auto card_id = [&] {
    w.key("cardId");
    w.string(a.card_id ? std::string_view(*a.card_id) : std::string_view());
  };
  switch (a.type) {
    case T::ChooseDirection:
      w.key("spaceId");
      w.string(a.space_id);
      w.key("amount");
      w.safe_number(a.amount);
      w.key("multiplier");
      w.number(a.multiplier);
      w.key("isBackwards");
      w.boolean(a.is_backwards);
      w.key("availablePaths");
      w.begin_array();
      // availablePaths is an array of arrays, with each inner path written through list.
      for (const auto& p : a.available_paths) list(w, p);
      w.end_array();
      w.key("cardId");
      opt_string(w, a.card_id);
      w.key("continuationActions");
      card_actions(w, a.continuation_actions);
      break;
    case T::LandmarkDispute:
    case T::BuyPropertyDialog:
    case T::UpgradePropertyDialog:
      space();
      w.key("amount");
      w.safe_number(a.amount);
      w.key("playerId");
      w.string(a.player_id);
      break;
    case T::InvestmentDialog:
      space();
      w.key("amount");
      w.safe_number(a.amount);
      w.key("investAmount");
      w.safe_number(a.invest_amount);
      w.key("redeemAmount");
      w.safe_number(a.redeem_amount);
      w.key("playerShares");
      w.safe_number(a.player_shares);
      w.key("totalShares");
      w.safe_number(a.total_shares);
      w.key("coInvestorCount");
      w.number(a.co_investor_count);
      w.key("playerId");
      w.string(a.player_id);
      break;
    case T::SelectTarget:
      w.key("targetType");
      w.string(a.target_type);
      card_id();
      // effectOnTarget is a single card action written as raw text, or null when absent.
      w.key("effectOnTarget");
      if (a.effect_on_target) {
        card_action(w, *a.effect_on_target);
      } else {
        w.null();
      }
      w.key("multiplier");
      w.number(a.multiplier);
      w.key("continuationActions");
      card_actions(w, a.continuation_actions);
      break;
    case T::PlayEvent:
      w.key("eventType");
      w.string(a.event_type);
      card_id();
      break;
    case T::SpaceEventDialog:
      space();
      w.key("event");
      if (a.event) {
        write_space_event_config(w, *a.event);
      } else {
        w.null();
      }
      w.key("playerId");
      w.string(a.player_id);
      break;
  }
  w.end_object();
}

// Events are internally tagged like pending actions: after type, each event type writes only its
// own fields, and the player_id helper adds playerId for the types that call it.
void write_event(JsonWriter& w, const GameEvent& e) {
  using T = GameEventType;
  w.begin_object();
  w.key("type");
  w.string(game_event_type_name(e.type));
  auto player_id = [&] {
    w.key("playerId");
    w.string(e.player_id);
  };
  switch (e.type) {
    case T::MoneyChanged:
      player_id();
      w.key("amount");
      w.safe_number(e.amount);
      break;
    // Gem and energy amounts are converted to int32_t and written with number. MoneyChanged writes
    // the same amount field with safe_number instead.
    case T::GemsChanged:
    case T::EnergyChanged:
      player_id();
      w.key("amount");
      w.number(static_cast<int32_t>(e.amount));
      break;
    case T::PositionChanged:
      player_id();
      w.key("nodeId");
      w.string(e.node_id);
      break;
    case T::SpaceMutated:
      w.key("space");
      if (e.space) {
        write_space(w, *e.space);
      } else {
        w.null();
      }
      break;
    case T::ModifiersChanged:
      player_id();
      w.key("modifiers");
      w.begin_array();
      for (const auto& m : e.modifiers) write_modifier(w, m);
      w.end_array();
      break;
    case T::PropertyUpgraded:
      w.key("spaceId");
      w.string(e.space_id);
      w.key("newLevel");
      w.number(e.new_level);
      break;
    case T::Jailed:
    case T::Freed:
    case T::PlayerTurnSkipped:
      player_id();
      break;
    case T::HandMutated:
      player_id();
      w.key("cards");
      list(w, e.cards);
      break;
    // EngineError carries only the message and has no playerId.
    case T::EngineError:
      w.key("message");
      w.string(e.message);
      break;
  }
  w.end_object();
}

// The top-level response keys are players, path, mutatedSpaces, pendingAction and events, in that
// order. mutatedSpaces is null when absent, which differs from an empty array.
void write_result(JsonWriter& w, const CommandResult& r) {
  w.begin_object();
  w.key("players");
  w.begin_array();
  for (const auto& p : r.players) write_player(w, p);
  w.end_array();
  w.key("path");
  list(w, r.path);
  w.key("mutatedSpaces");
  if (r.mutated_spaces) {
    w.begin_array();
    for (const auto& s : *r.mutated_spaces) write_space(w, s);
    w.end_array();
  } else {
    w.null();
  }
  w.key("pendingAction");
  if (r.pending_action) {
    write_pending_action(w, *r.pending_action);
  } else {
    w.null();
  }
  w.key("events");
  w.begin_array();
  for (const auto& e : r.events) write_event(w, e);
  w.end_array();
  // frenzyTurnsLeft and authoritativeState are always written as null here; the keys are kept so
  // the response object always has the same set of keys.
  w.key("frenzyTurnsLeft");
  w.null();
  w.key("authoritativeState");
  w.null();
  w.end_object();
}

}  // namespace velmora::wire
