/*
 * Picks which players a targeted card effect reaches. Both list helpers walk the player index in
 * order and drop the caster and any entity carrying Bankrupt. resolve_target turns a target word
 * or a player id into at most one entity, and it uses the seeded generator only for the random
 * pick.
 */
#include "card_system/targeting.hpp"

namespace velmora::cards {

namespace {

bool is_eligible(CommandContext& ctx, ecs::Entity e) { return !ctx.world().has<Bankrupt>(e); }

uint64_t money_of(CommandContext& ctx, ecs::Entity e) {
  const auto* wallet = ctx.try_component<Wallet>(e);
  return wallet ? wallet->money : 0;
}

}  // namespace

std::vector<ecs::Entity> eligible_opponents(CommandContext& ctx, ecs::Entity caster) {
  std::vector<ecs::Entity> out;
  for (const auto& [id, e] : ctx.players().entries) {
    if (e != caster && is_eligible(ctx, e)) out.push_back(e);
  }
  return out;
}

std::vector<ecs::Entity> opponents_on_same_space(CommandContext& ctx, ecs::Entity caster) {
  std::vector<ecs::Entity> out;
  const auto* here = ctx.try_component<Position>(caster);
  if (here == nullptr) return out;
  // The caster's node id is copied once and compared with each opponent's Position; opponents
  // without a Position are skipped.
  const std::string node = here->node_id;
  for (ecs::Entity e : eligible_opponents(ctx, caster)) {
    const auto* pos = ctx.try_component<Position>(e);
    if (pos != nullptr && pos->node_id == node) out.push_back(e);
  }
  return out;
}

std::optional<ecs::Entity> resolve_target(CommandContext& ctx, ecs::Entity caster, const std::string& target,
                                          bool self_allowed) {
  if (target == "Self") return self_allowed ? std::optional<ecs::Entity>(caster) : std::nullopt;
  if (target == "RandomOpponent") {
    auto opponents = eligible_opponents(ctx, caster);
    // The index draw runs only when there is at least one opponent, so an empty list takes no
    // random draw.
    if (opponents.empty()) return std::nullopt;
    return opponents[ctx.rng().index(static_cast<uint32_t>(opponents.size()))];
  }
  if (target == "RichestOpponent") {
    std::optional<ecs::Entity> best;
    uint64_t best_money = 0;
    for (ecs::Entity e : eligible_opponents(ctx, caster)) {
      uint64_t money = money_of(ctx, e);
      // The strict comparison keeps the earliest opponent in player order on a tie, and an
      // opponent without a Wallet counts as 0; for example, money of 0, 500 and 500 picks the
      // second.
      if (!best || money > best_money) {
        best = e;
        best_money = money;
      }
    }
    return best;
  }
  auto e = ctx.entity_of(target);
  // An unknown id gives no target, and so does a known player who is bankrupt.
  if (!e || !is_eligible(ctx, *e)) return std::nullopt;
  if (*e == caster && !self_allowed) return std::nullopt;
  return e;
}

}  // namespace velmora::cards
