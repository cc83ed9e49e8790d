/*
 * pay_money moves an amount from a payer to a recipient or to the bank. It pays in full when cash
 * allows; casual games take whatever cash there is. In ranked games liquidate sells the payer's
 * properties cheapest first, and if cash still falls short, the payer hands over the rest and
 * go_bankrupt returns every owned space to the bank and marks the payer Bankrupt. Every space sold
 * or released is reset with reset_space and marked mutated.
 */
#include <algorithm>
#include <vector>

#include "economy_system/economy_internal.hpp"
#include "economy_system/economy_rules.hpp"
#include "economy_system/economy_system.hpp"

namespace velmora {

namespace {

// Ranked shortfall: sell the payer's properties cheapest first while short;
// returns the money after the sales.
uint64_t liquidate(CommandContext& ctx, BoardResource* board, const std::string& payer_id, uint64_t money,
                   uint64_t amount) {
  // Without a board there is nothing to sell.
  if (board == nullptr) return money;
  struct Sale {
    size_t index;
    uint64_t value;
  };
  std::vector<Sale> sales;
  for (size_t i = 0; i < board->spaces.size(); ++i) {
    const Space& s = board->spaces[i];
    if (s.type != PropertyType::Property || s.owner_id != payer_id) continue;
    // The sale value is level times the largest of price, pool and 100: level 2 with price 300 and
    // no pool gives 600.
    const uint64_t unit = std::max({s.price, s.investment_pool.value_or(0), uint64_t{100}});
    sales.push_back({i, saturating_mul(std::max<uint64_t>(s.level, 1), unit)});
  }
  // The stable sort keeps board order among equal values.
  std::stable_sort(sales.begin(), sales.end(), [](const Sale& a, const Sale& b) { return a.value < b.value; });
  for (const Sale& sale : sales) {
    if (money >= amount) break;
    // A space sells for half its value, at least 50, so 600 yields 300; sales stop once cash
    // covers the amount.
    money = saturating_add(money, std::max<uint64_t>(sale.value / 2, 50));
    Space& s = board->spaces[sale.index];
    economy::reset_space(s);
    ctx.mark_space_mutated(s.id);
  }
  return money;
}

void go_bankrupt(CommandContext& ctx, BoardResource* board, ecs::Entity payer, const std::string& payer_id) {
  if (board != nullptr) {
    for (Space& s : board->spaces) {
      if (s.owner_id != payer_id) continue;
      economy::reset_space(s);
      ctx.mark_space_mutated(s.id);
    }
  }
  ctx.world().insert(payer, Bankrupt{});
}

}  // namespace

void pay_money(CommandContext& ctx, ecs::Entity payer, uint64_t amount, std::optional<ecs::Entity> recipient) {
  if (amount == 0) return;
  // Paying oneself is treated as paying the bank.
  if (recipient && *recipient == payer) recipient.reset();
  Wallet& wallet = economy::require_wallet(ctx, payer);
  if (amount <= wallet.money) {
    wallet.money -= amount;
    if (recipient) economy::add_money(ctx, *recipient, amount);
    return;
  }
  if (!ctx.ranked()) {
    // Casual games never bankrupt anyone: the payer hands over what there is.
    const uint64_t had = wallet.money;
    wallet.money = 0;
    if (recipient) economy::add_money(ctx, *recipient, had);
    return;
  }
  const std::string payer_id = ctx.player_id_of(payer);
  auto* board = ctx.world().resource<BoardResource>();
  wallet.money = liquidate(ctx, board, payer_id, wallet.money, amount);
  if (amount <= wallet.money) {
    wallet.money -= amount;
    if (recipient) economy::add_money(ctx, *recipient, amount);
    return;
  }
  // The recipient gets only the cash left; the rest of the debt goes unpaid.
  const uint64_t had = wallet.money;
  wallet.money = 0;
  if (recipient) economy::add_money(ctx, *recipient, had);
  // Inserting the marker may move the payer's components: nothing above is touched after it.
  go_bankrupt(ctx, board, payer, payer_id);
}

}  // namespace velmora
