/*
 * Resolves a player's landing on a space according to the space's type and the game mode. In
 * ranked play a property offers a purchase, charges rent or offers an upgrade, while giant spaces
 * always end in a landmark dispute. In casual play a property either pays or taxes the lander
 * directly, or offers an investment dialog. Event-like spaces store a freshly generated event on
 * the space and ask the lander to read it. The command handlers remove or clear the player's
 * earlier state, call the resolvers, and settle any resulting decision both on the active player's
 * record and in the command output.
 */
#include "landing/landing.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "card_system/player_state.hpp"
#include "economy_system/economy_internal.hpp"
#include "economy_system/economy_rules.hpp"
#include "economy_system/economy_system.hpp"

namespace velmora {

using economy::EconomyParams;

namespace {

// Every missing resource or component in resolve_space raises this one error, which names no
// particular piece.
EngineError component_error() { return EngineError::component_missing("Component"); }

bool blank(const std::string& s) {
  // An empty id counts as blank, because all_of over no characters is true, so an empty space_id
  // resolves to the first Start space.
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

const Space* first_of_type(const BoardResource& board, std::initializer_list<PropertyType> types) {
  for (const auto& s : board.spaces) {
    if (std::find(types.begin(), types.end(), s.type) != types.end()) return &s;
  }
  return nullptr;
}

// The named space, or for the well-known ids "jail"/"prison"/"start" (and a
// blank id) the first space of that kind.
Space& locate(BoardResource& board, const std::string& id) {
  // An exact id match is tried first, so a real space whose id is "jail" or "start" wins over the
  // type fallback.
  if (Space* s = board.find(id)) return *s;
  const Space* fallback = nullptr;
  if (id == "jail" || id == "prison") {
    fallback = first_of_type(board, {PropertyType::Jail, PropertyType::Prison});
  } else if (id == "start" || blank(id)) {
    fallback = first_of_type(board, {PropertyType::Start});
  }
  if (fallback == nullptr) throw EngineError::component_missing("resolve_space: space '" + id + "' not found");
  // first_of_type returns a const pointer, so the space is found again by id to get a mutable
  // reference.
  return *board.find(fallback->id);
}

PendingAction dialog(PendingActionType type, const Space& space, uint64_t amount, const std::string& player_id) {
  PendingAction a;
  a.type = type;
  a.space = space;
  a.amount = amount;
  a.player_id = player_id;
  return a;
}

struct Lander {
  ecs::Entity entity;
  std::string id;
};

std::optional<PendingAction> ranked_property(CommandContext& ctx, const Lander& lander, Space& space,
                                             const EconomyParams& p, bool ignore_rent) {
  const auto owner = economy::owner_entity(ctx, space);
  const bool owned_by_other = space.owner_id && *space.owner_id != lander.id;
  // Rent is due only when another player owns the space, the caller has not waived rent, and the
  // owner is not bankrupt. A space whose owner entity cannot be found still collects.
  const bool collects = owned_by_other && !ignore_rent && !(owner && economy::is_bankrupt(ctx, *owner));

  if (!economy::is_giant(space)) {
    if (!space.owner_id) return dialog(PendingActionType::BuyPropertyDialog, space, space.price, lander.id);
    if (collects) {
      // A shield cancels this rent payment outright and no dialog follows.
      if (economy::shield_absorbs(ctx, lander.entity)) return std::nullopt;
      const auto* fatigue = ctx.try_component<Fatigue>(lander.entity);
      // Each fatigue level adds 5 percent. For example, level 2 gives a factor of 1.1, and a
      // missing component or an unset level gives 1.0.
      const double tiredness = 1.0 + 0.05 * static_cast<double>(fatigue ? fatigue->level.value_or(0) : 0);
      // Factor, escalation, base rent, multiplier (1 in ranked), tiredness, in this
      // order: truncation sees the same rounding as every other client of these rules.
      const double exponent = space.level == 0 ? 0.0 : static_cast<double>(space.level - 1);
      const double rent = economy::rent_factor(ctx, owner) * std::pow(p.rent_escalation, exponent) *
                          static_cast<double>(space.base_rent) * 1.0 * tiredness;
      pay_money(ctx, lander.entity, economy::trunc_u64(rent), owner);
      return std::nullopt;
    }
    // An upgrade is offered only to the owner and only below max_level, and the cost depends on
    // the current level.
    if (space.owner_id == lander.id && space.level < p.max_level) {
      return dialog(PendingActionType::UpgradePropertyDialog, space,
                    economy::times_pow2(p.base_upgrade_cost, space.level), lander.id);
    }
    return std::nullopt;
  }

  const uint64_t pool = economy::pool_of(space);
  // Worked cases with increment 5000: an unowned landmark with pool 3000 and giant_base 8000 asks
  // 8000, the owner always asks 5000, and a rival asks 3000 + 5000 = 8000, saturating instead of
  // wrapping.
  const uint64_t amount = !space.owner_id                 ? std::max(pool, p.giant_base)
                          : *space.owner_id == lander.id ? p.landmark_increment
                                                         : saturating_add(pool, p.landmark_increment);
  // Because of short-circuit evaluation, shield_absorbs is consulted only when rent is actually
  // due.
  if (collects && !economy::shield_absorbs(ctx, lander.entity)) {
    double base = economy::escalated_rent(space, p.rent_escalation);
    if (pool > 0) {
      // A funded pool sets a floor of a tenth of the pool; for example, pool 20000 makes rent at
      // least 2000. An empty pool on a space with no base rent charges a tenth of giant_base
      // instead.
      base = std::max(base, static_cast<double>(pool) * 0.1);
    } else if (space.base_rent == 0) {
      base = static_cast<double>(p.giant_base) * 0.1;
    }
    pay_money(ctx, lander.entity, economy::trunc_u64(economy::rent_factor(ctx, owner) * base), owner);
  }
  // A lander bankrupted by the rent gets no dispute dialog.
  if (economy::is_bankrupt(ctx, lander.entity)) return std::nullopt;
  // Paying may have reset spaces; the dialog shows the space as it stands now.
  return dialog(PendingActionType::LandmarkDispute, space, amount, lander.id);
}

std::optional<PendingAction> casual_property(CommandContext& ctx, const Lander& lander, Space& space,
                                             const EconomyParams& p) {
  // A free, non-giant property is a system yield space. Without a yield value nothing happens;
  // otherwise the lander gains money or pays a loss.
  if (space.price == 0 && !economy::is_giant(space)) {
    if (!space.system_yield) return std::nullopt;
    const int64_t yield = *space.system_yield;
    if (yield >= 0) {
      economy::add_money(ctx, lander.entity, static_cast<uint64_t>(yield));
      return std::nullopt;
    }
    if (economy::shield_absorbs(ctx, lander.entity)) return std::nullopt;
    Wallet& wallet = economy::require_wallet(ctx, lander.entity);
    // The yield is negated as -(yield + 1) + 1 so that INT64_MIN does not overflow. For example,
    // yield -300 on a wallet of 10000 at rate 0.05 takes 300 + 500 = 800.
    const uint64_t loss = saturating_add(static_cast<uint64_t>(-(yield + 1)) + 1,
                                           economy::trunc_u64(p.casual_wealth_tax_rate * static_cast<double>(wallet.money)));
    // The wallet bottoms out at zero rather than wrapping.
    wallet.money = wallet.money > loss ? wallet.money - loss : 0;
    return std::nullopt;
  }
  // The investment amount is at least 100, so a free giant space offers 100.
  PendingAction a = dialog(PendingActionType::InvestmentDialog, space, std::max<uint64_t>(space.price, 100), lander.id);
  a.invest_amount = a.amount;
  a.redeem_amount = economy::share_value(space, lander.id);
  a.player_shares = economy::shares_of(space, lander.id);
  a.total_shares = economy::narrow(economy::total_shares(space));
  a.co_investor_count = economy::holder_count(space);
  return a;
}

// The one jailing rule of the engine (golden key, one turn, jailed-this-turn, "jailed" event).
void imprison(CommandContext& ctx, const Lander& lander) { cards::jail_player(ctx, lander.entity, true, "Component"); }

// Stores the event on the space (both modes) and asks the lander to read it.
PendingAction offer_event(CommandContext& ctx, Space& space, SpaceEventConfig config, const std::string& player_id) {
  // The same config fills both halves of the SpaceEvent, and marking the space mutated follows the
  // write.
  space.space_event = SpaceEvent{config, config};
  ctx.mark_space_mutated(space.id);
  PendingAction a;
  a.type = PendingActionType::SpaceEventDialog;
  a.space = space;
  a.event = std::move(config);
  a.player_id = player_id;
  return a;
}

// The rule behind a landing's money, as quotes name it.
const char* money_reason_of(CommandContext& ctx, const Space& space) {
  switch (space.type) {
    case PropertyType::Property:
      // These branches use the same conditions as resolve_space's dispatch: ranked properties
      // always give "toll", and casual yield spaces are tagged by the sign of their yield.
      if (ctx.ranked()) return "toll";
      if (space.price == 0 && !economy::is_giant(space) && space.system_yield) {
        return *space.system_yield >= 0 ? "yield" : "wealth_tax";
      }
      return "landing";
    case PropertyType::Tax: return "tax";
    default: return "landing";
  }
}

}  // namespace

std::optional<PendingAction> resolve_space(CommandContext& ctx, ecs::Entity player, const std::string& space_id,
                                           uint32_t multiplier, bool ignore_rent) {
  // Any earlier unsettled landing for this player is removed before the checks below, so it is
  // gone even if resolution then throws.
  ctx.world().remove<UnsettledLanding>(player);
  auto* board = ctx.world().resource<BoardResource>();
  const auto* data = ctx.world().resource<GameDataResource>();
  if (board == nullptr || data == nullptr) throw component_error();
  const auto* identity = ctx.try_component<Identity>(player);
  if (identity == nullptr || ctx.try_component<Wallet>(player) == nullptr) throw component_error();
  const Lander lander{player, identity->id};
  const EconomyParams p = economy::params_of(*data);
  // This watch stays alive for the whole resolution and covers every money change made in the
  // switch.
  economy::MoneyWatch money_events(ctx);

  Space& space = locate(*board, space_id);
  // Ranked play ignores the multiplier. Casual play clamps it, so 0 becomes 1 and 9 becomes 5.
  const uint32_t m = ctx.ranked() ? 1 : std::clamp<uint32_t>(multiplier, 1, 5);

  // The reason is set before any money moves in the type switch.
  ctx.set_money_reason(money_reason_of(ctx, space), space.id);
  switch (space.type) {
    case PropertyType::Property:
      return ctx.ranked() ? ranked_property(ctx, lander, space, p, ignore_rent) : casual_property(ctx, lander, space, p);
    case PropertyType::Prison:
      imprison(ctx, lander);
      return std::nullopt;
    case PropertyType::Tax:
      if (!economy::shield_absorbs(ctx, player)) pay_money(ctx, player, p.tax, std::nullopt);
      return std::nullopt;
    case PropertyType::Crossroads:
      return offer_event(ctx, space, crossroads_event(ctx, space, m), lander.id);
    case PropertyType::Fortune:
    case PropertyType::Chest:
    case PropertyType::Event: {
      // The generator receives a copy taken before it runs, which does not change when offer_event
      // then writes the new event onto the board's space.
      const Space snapshot = space;
      return offer_event(ctx, space, generate_space_event(ctx, player, snapshot), lander.id);
    }
    case PropertyType::Start:
    case PropertyType::Jail:
    case PropertyType::Minigame:
    case PropertyType::Plinko:
      return std::nullopt;
  }
  // This is reached only for a type value outside the listed cases.
  return std::nullopt;
}

namespace {

// The answer replaces what the player owed; a new decision (if any) is stored on the record.
void settle_pending(CommandContext& ctx, std::optional<PendingAction> pending) {
  if (pending) {
    // Only a real decision is stored on the active player, but the output is always overwritten,
    // so an empty result clears any earlier pending action there.
    ctx.world().insert(ctx.active(), PendingDecision{*pending});
  }
  ctx.out().pending_action = std::move(pending);
}

}  // namespace

void handle_resolve_space(CommandContext& ctx, const GameCommand& command) {
  // A missing space_id becomes an empty id, which locate resolves to the first Start space.
  auto pending = resolve_space(ctx, ctx.active(), command.space_id.value_or(""), command.multiplier, command.ignore_rent);
  settle_pending(ctx, std::move(pending));
}

void handle_resolve_space_event(CommandContext& ctx, const GameCommand& command) {
  economy::clear_pending(ctx, ctx.active(), PendingActionType::SpaceEventDialog);
  auto result = resolve_space_event(ctx, ctx.active(), command.space_id.value_or(""));
  ctx.out().path = std::move(result.path);
  settle_pending(ctx, std::move(result.pending));
}

void handle_resolve_event(CommandContext& ctx, const GameCommand& command) {
  const ecs::Entity player = ctx.active();
  // A space event is resolved at the player's current node, not at any id carried by the command.
  if (command.event_type == "space" || command.card_id == "space_event") {
    const auto* position = ctx.try_component<Position>(player);
    if (position == nullptr) throw EngineError::component_missing("Position");
    economy::clear_pending(ctx, player, PendingActionType::PlayEvent);
    auto result = resolve_space_event(ctx, player, position->node_id);
    ctx.out().path = std::move(result.path);
    settle_pending(ctx, std::move(result.pending));
    return;
  }
  // A non-positive outcome ends the command before the card is checked, so no money moves and no
  // pending event is cleared.
  if (command.outcome <= 0) return;
  const auto* data = ctx.world().resource<GameDataResource>();
  if (data == nullptr || data->find_card(command.card_id) == nullptr) {
    throw EngineError::invalid_action("resolve_event: unknown card_id '" + command.card_id + "'");
  }
  auto* rng = ctx.world().resource<SeededRngResource>();
  if (rng == nullptr) throw EngineError::resource_missing("SeededRngResource");
  economy::clear_pending(ctx, player, PendingActionType::PlayEvent);
  ctx.set_money_reason("event");
  economy::MoneyWatch money_events(ctx);
  constexpr std::array<int64_t, 5> kAmounts = {-100, 0, 100, 200, 500};
  // The seeded generator picks one of the five amounts, so replaying with the same seed gives the
  // same money change.
  const int64_t amount = kAmounts[rng->rng.index(static_cast<uint32_t>(kAmounts.size()))];
  if (amount < 0) {
    // Only the loss case can be absorbed by a shield, while a drawn 0 still goes through
    // add_money.
    if (!economy::shield_absorbs(ctx, player)) pay_money(ctx, player, static_cast<uint64_t>(-amount), std::nullopt);
  } else {
    economy::add_money(ctx, player, static_cast<uint64_t>(amount));
  }
}

}  // namespace velmora
