/*
 * Card effects that walk every board space once: one pays rent and dividends, the other raises
 * levels and investment pools. Both apply to spaces the player owns or holds shares in. Amounts
 * saturate, and each changed space is reported through mark_space_mutated.
 */
#include "card_system/property_effects.hpp"

#include <algorithm>

#include "card_system/player_state.hpp"
#include "card_system/shield.hpp"
#include "economy_system/economy_rules.hpp"

namespace velmora::cards {

namespace {

bool is_giant(const Space& s) { return s.is_giant_landmark.value_or(false); }

// Rent is base rent times the level, with level 0 counted as 1. It is raised to at least a tenth
// of a giant landmark's pool and never falls below 50. Base 20 at level 0 gives 50; base 30 at
// level 3 with a pool of 1000 gives 100.
uint64_t owned_rent(const Space& s) {
  uint64_t r = saturating_mul(s.base_rent, std::max<uint32_t>(s.level, 1));
  if (is_giant(s) && s.investment_pool) r = std::max(r, *s.investment_pool / 10);
  return std::max<uint64_t>(r, 50);
}

}  // namespace

void collect_all_rents(CommandContext& ctx, ecs::Entity player, uint32_t multiplier) {
  auto& wallet = ctx.component<Wallet>(player, "Wallet");
  const std::string id = ctx.player_id_of(player);
  const double factor = rent_factor(ctx.try_component<ModifierList>(player));
  uint64_t sum = 0;
  for (const auto& s : require_board(ctx).spaces) {
    if (s.owner_id && *s.owner_id == id) {
      sum = saturating_add(sum, scale(factor, static_cast<double>(owned_rent(s))));
      continue;
    }
    if (economy::shares_of(s, id) == 0) continue;
    // The same share value the investment rules pay out on a redeem.
    const uint64_t value = economy::share_value(s, id);
    // A shareholder earns 15% of their share value or the space's base rent, whichever is larger.
    double base = std::max(0.15 * static_cast<double>(value), static_cast<double>(s.base_rent));
    sum = saturating_add(sum, scale(factor, base));
  }
  // The multiplier applies once, to the whole sum. A multiplier of 0 credits nothing and emits no
  // event.
  credit(ctx, player, wallet, saturating_mul(sum, multiplier));
}

void upgrade_all_owned(CommandContext& ctx, ecs::Entity player) {
  const auto& rules = require_data(ctx).rules;
  const std::string id = ctx.player_id_of(player);
  auto& board = require_board(ctx);
  for (auto& s : board.spaces) {
    const bool owned = s.owner_id && *s.owner_id == id;
    if (owned) {
      if (s.level < rules.max_property_level) {
        s.level += 1;
        if (s.level == rules.landmark_level) {
          s.is_giant_landmark = true;
          // A space that reaches the landmark level with an empty pool gets a pool of twice its
          // price or the rules' base investment, whichever is larger.
          if (s.investment_pool.value_or(0) == 0) {
            s.investment_pool = std::max(saturating_mul(s.price, 2), rules.giant_landmark_base_investment);
          }
        }
      } else if (is_giant(s)) {
        // At the level cap only giant landmarks grow. The pool is first raised to its floor, then
        // gains a fifth of itself or the base rent, whichever is larger.
        uint64_t p = std::max({s.investment_pool.value_or(0), saturating_mul(s.price, 2),
                               rules.giant_landmark_base_investment});
        s.investment_pool = saturating_add(p, std::max(p / 5, s.base_rent));
      } else {
        continue;
      }
      ctx.mark_space_mutated(s.id);
      continue;
    }
    // A co-invested space grows its pool only if the pool already holds money. Reaching the
    // landmark level sets the flag here but seeds no pool.
    if (economy::shares_of(s, id) == 0) continue;
    bool changed = false;
    if (uint64_t pool = s.investment_pool.value_or(0); pool > 0) {
      s.investment_pool = saturating_add(pool, std::max(pool / 5, s.base_rent));
      changed = true;
    }
    if (s.level < rules.max_property_level) {
      s.level += 1;
      if (s.level == rules.landmark_level) s.is_giant_landmark = true;
      changed = true;
    }
    if (changed) ctx.mark_space_mutated(s.id);
  }
}

}  // namespace velmora::cards
