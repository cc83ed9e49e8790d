/*
 * Checks the engine's economy rules by sending commands and inspecting the results. Each test lays
 * out a board and players through the EngineTable fixture, sends GameCommands with run or fails,
 * then checks money, ownership, levels, investment pools, events and the cash-out log. Tests that
 * never call ranked() expect casual behaviour. Table-driven tests reset the board and players on
 * every case so that no case inherits money or ownership from the one before. The last group calls
 * the pure economy helpers directly, with no engine.
 */
#include "economy_system/economy_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/resources.hpp"
#include "economy_system/causal_log.hpp"
#include "economy_system/economy_rules.hpp"
#include "economy_system/famous_landmarks.hpp"
#include "facade/engine.hpp"
#include "fixtures/boards.hpp"
#include "fixtures/engine_table.hpp"

namespace velmora {
namespace {

using fixtures::player;
using fixtures::property;

// Always stores a value in space_id, even an empty one. A test that needs no space at all must
// reset the field afterwards, as the toll fallback test does. accept defaults to true, so dialog
// answers are yes unless false is passed.
GameCommand cmd(CommandType type, std::string space_id = "", bool accept = true) {
  GameCommand c;
  c.type = type;
  c.space_id = std::move(space_id);
  c.accept = accept;
  return c;
}

// Builds a ResolveInvestment command. The acting player is chosen by the optional second argument
// of run, not by the command itself.
GameCommand invest_cmd(std::string space_id, InvestmentAction action) {
  GameCommand c = cmd(CommandType::ResolveInvestment, std::move(space_id));
  c.action = action;
  return c;
}

// An engine with a board of properties, three players with 1000 each, p1 active.
class Economy : public fixtures::EngineTable {
 protected:
  Economy() : EngineTable({player("p1"), player("p2"), player("p3")}) {}

  // Copies the entries out of the causal log, so later appends do not change a result already
  // taken. Returns an empty vector when the resource is absent, so a test can ask before any
  // cash-out has happened.
  std::vector<CashOutEntry> log() {
    const auto* l = engine.world().resource<CausalLogResource>();
    return l ? std::vector<CashOutEntry>(l->entries.begin(), l->entries.end()) : std::vector<CashOutEntry>{};
  }
};

// Builds an owned property at a given level. Price defaults to 200 and base rent to 20, the values
// the worked numbers below assume.
Space owned(std::string id, std::string owner, uint32_t level, uint64_t price = 200, uint64_t rent = 20) {
  Space s = property(std::move(id), {}, price, rent);
  s.owner_id = std::move(owner);
  s.level = level;
  return s;
}

// Builds a giant landmark at level 1 with base rent 0. A nullopt pool means the landmark has no
// pool, which the purchase cases treat differently from a pool of 0.
Space giant(std::string id, uint64_t price, std::optional<uint64_t> pool, std::optional<std::string> owner = {}) {
  Space s = property(std::move(id), {}, price, 0);
  s.is_giant_landmark = true;
  s.investment_pool = pool;
  s.owner_id = std::move(owner);
  s.level = 1;
  return s;
}

// ---- Purchases and upgrades ------------------------------------------------

TEST_F(Economy, BuyPropertyRules) {
  // bought is whether p1 should end up owning "x", and paid is the exact amount expected to leave
  // p1's money.
  struct Case {
    const char* name;
    bool ranked;
    Space space;
    uint64_t money;
    bool bought;
    uint64_t paid;
  };
  // A Tax space stands in for any non-property type that must be refused.
  Space tax_space = property("x", {}, 200);
  tax_space.type = PropertyType::Tax;
  const Case cases[] = {
      {"casual never sells", false, property("x", {}, 200), 1000, false, 0},
      {"ranked buys", true, property("x", {}, 200), 1000, true, 200},
      {"too poor", true, property("x", {}, 200), 199, false, 0},
      {"already owned", true, owned("x", "p2", 1), 1000, false, 0},
      {"not a property", true, tax_space, 1000, false, 0},
      {"free lot is not for sale", true, property("x", {}, 0), 1000, false, 0},
      {"price-0 giant costs G", true, giant("x", 0, std::nullopt), 6000, true, 5000},
      {"price-0 giant costs its pool", true, giant("x", 0, 7000), 8000, true, 7000},
  };
  // Mode, board and players are all reset on each pass, so only the fields of the current case
  // decide the outcome.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.set_game_mode(c.ranked ? "ranked" : "casual");
    board({c.space});
    players = {player("p1"), player("p2")};
    p(1).money = c.money;
    auto r = run(cmd(CommandType::BuyProperty, "x"));
    EXPECT_EQ(at("x").owner_id.has_value() && *at("x").owner_id == "p1", c.bought);
    EXPECT_EQ(p(1).money, c.money - c.paid);
    // mutated_spaces is expected to be present exactly when a purchase went through.
    EXPECT_EQ(r.mutated_spaces.has_value(), c.bought);
  }
}

// The giant has price 0 and pool 0, so buying it costs G (5000) and sets its pool to max(0, 5000).
// A pool of 0 is treated like an absent pool here.
TEST_F(Economy, BuyingSetsLevelAndGiantPool) {
  ranked();
  board({giant("g", 0, 0), property("plain", {}, 300)});
  p(1).money = 10000;
  run(cmd(CommandType::BuyProperty, "g"));
  EXPECT_EQ(at("g").investment_pool, 5000u);  // max(price, G)
  // ResolveBuyProperty also buys outright, leaving 10000 - 5000 - 300 = 4700.
  run(cmd(CommandType::ResolveBuyProperty, "plain"));
  EXPECT_EQ(at("plain").level, 1u);
  EXPECT_EQ(p(1).money, 10000u - 5000u - 300u);
  // A missing space is an error for the purchase and for the dialog answer alike.
  EXPECT_EQ(fails(cmd(CommandType::BuyProperty, "nowhere")),
            "[Engine] BuyProperty failed: ComponentMissing(\"buy_property: space 'nowhere' not found\")");
  EXPECT_EQ(fails(cmd(CommandType::ResolveBuyProperty, "nowhere")),
            "[Engine] ResolveBuyProperty failed: ComponentMissing(\"resolve_buy_property: space 'nowhere' not found\")");
}

// A refused dialog must still clear pending_action, even though nothing is bought.
TEST_F(Economy, DeclinedPurchaseChangesNothingAndClearsTheDialog) {
  ranked();
  board({property("x", {}, 200)});
  PendingAction dialog;
  dialog.type = PendingActionType::BuyPropertyDialog;
  p(1).pending_action = dialog;
  auto r = run(cmd(CommandType::ResolveBuyProperty, "x", false));
  EXPECT_FALSE(at("x").owner_id);
  EXPECT_EQ(p(1).money, 1000u);
  EXPECT_FALSE(p(1).pending_action);
  EXPECT_FALSE(r.mutated_spaces);
}

// The first two upgrades cost 1.5 × price (300 each) whatever the level. The dialog path costs
// 4000 at level 2.
TEST_F(Economy, UpgradeCostsAndLandmarkConversion) {
  ranked();
  board({owned("a", "p1", 1, 200), owned("b", "p1", 4, 200), owned("c", "p1", 2, 200), owned("m", "p1", 5),
         owned("o", "p2", 1)});
  p(1).money = 20000;
  run(cmd(CommandType::UpgradeProperty, "a"));  // trunc(1.5 * 200)
  EXPECT_EQ(at("a").level, 2u);
  EXPECT_EQ(p(1).money, 19700u);
  run(cmd(CommandType::UpgradeProperty, "b"));  // reaches the landmark level
  EXPECT_EQ(at("b").level, 5u);
  EXPECT_TRUE(at("b").is_giant_landmark.value_or(false));
  // Reaching level 5 turns the space into a giant: 2 × 200 = 400 is below G, so the pool becomes
  // 5000.
  EXPECT_EQ(at("b").investment_pool, 5000u);  // max(2 * price, G)
  EXPECT_EQ(p(1).money, 19400u);
  run(cmd(CommandType::ResolveUpgradeProperty, "c"));  // baseUpgradeCost * 2^level
  EXPECT_EQ(at("c").level, 3u);
  EXPECT_EQ(p(1).money, 15400u);
  run(cmd(CommandType::UpgradeProperty, "m"));  // at the maximum
  run(cmd(CommandType::UpgradeProperty, "o"));  // not the payer's
  EXPECT_EQ(at("m").level, 5u);
  EXPECT_EQ(at("o").level, 1u);
  EXPECT_EQ(p(1).money, 15400u);
  p(1).money = 100;
  // With only 100 money, the 4000 upgrade is refused and the level stays at 3.
  run(cmd(CommandType::ResolveUpgradeProperty, "c"));  // unaffordable
  EXPECT_EQ(at("c").level, 3u);

  // Casual mode refuses upgrades outright: "a" stays at level 2 despite 20000 money.
  engine.set_game_mode("casual");
  p(1).money = 20000;
  run(cmd(CommandType::UpgradeProperty, "a"));
  EXPECT_EQ(at("a").level, 2u);
}

// Each case answers a dispute over a landmark whose pool is 6000. Whatever the owner, the dispute
// always ends with p1 owning it at level 2.
TEST_F(Economy, LandmarkDispute) {
  struct Case {
    const char* name;
    std::optional<std::string> owner;
    uint64_t cost, pool_after, previous_owner_gain;
  };
  // P = 6000, I = 5000, G = 5000.
  const Case cases[] = {
      {"own landmark: increment", "p1", 5000, 11000, 0},
      {"rival's landmark: pool + increment", "p2", 11000, 11000, 6000},
      {"unowned: max(P, G)", std::nullopt, 6000, 6000, 0},
  };
  // Own landmark: pay only I (5000), so the pool becomes 6000 + 5000. Rival's landmark: pay pool
  // plus I (11000), and the rival receives the old pool of 6000. Unowned: pay max(6000, 5000).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ranked();
    board({giant("lm", 0, 6000, c.owner)});
    players = {player("p1"), player("p2")};
    p(1).money = 20000;
    run(cmd(CommandType::ResolveLandmarkDispute, "lm"));
    EXPECT_EQ(p(1).money, 20000 - c.cost);
    EXPECT_EQ(p(2).money, 1000 + c.previous_owner_gain);
    EXPECT_EQ(at("lm").owner_id, "p1");
    EXPECT_EQ(at("lm").investment_pool, c.pool_after);
    EXPECT_EQ(at("lm").level, 2u);
  }
  // This runs after the loop, so it keeps ranked mode and the two players from the last case. p1
  // cannot afford 11000, so ownership stays with p2.
  board({giant("lm", 0, 6000, "p2")});
  p(1).money = 100;
  run(cmd(CommandType::ResolveLandmarkDispute, "lm"));
  EXPECT_EQ(at("lm").owner_id, "p2");
}

// ---- Rent, tolls and payments ---------------------------------------------

TEST_F(Economy, RankedRentWithRentFactorsAndShields) {
  // Level 3 with base 50 gives 50 × 2 × 2 = 200. double_rent doubles that to 400, and a rent_boost
  // of 1.25 makes it 250.
  struct Case {
    const char* name;
    std::vector<Modifier> owner_mods;
    uint32_t payer_shields;
    uint64_t paid;
  };
  const Case cases[] = {
      {"level 3, base 50, escalation 2", {}, 0, 200},
      {"owner holds double_rent", {{"double_rent", 2, 0, std::nullopt}}, 0, 400},
      {"rent_boost with a value", {{"rent_boost", 1, 1.25, std::nullopt}}, 0, 250},
      {"expired modifier ignored", {{"double_rent", 0, 0, std::nullopt}}, 0, 200},
      {"payer's shield absorbs", {}, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ranked();
    board({owned("x", "p2", 3, 200, 50)});
    players = {player("p1"), player("p2")};
    p(2).modifiers = c.owner_mods;
    p(1).shields = c.payer_shields;
    run(cmd(CommandType::PayRent, "x"));
    EXPECT_EQ(p(1).money, 1000 - c.paid);
    EXPECT_EQ(p(2).money, 1000 + c.paid);
    // This holds in every case: a shield is spent absorbing the rent, and no case leaves any
    // shield behind.
    EXPECT_EQ(p(1).shields, 0u);
  }
}

// The payer's debit event comes before the owner's credit, with signed amounts.
TEST_F(Economy, MoneyMovementsAreReportedAsEvents) {
  ranked();
  board({owned("x", "p2", 3, 200, 50), property("y", {}, 300)});
  auto r = run(cmd(CommandType::PayRent, "x"));
  ASSERT_EQ(r.events.size(), 2u);
  EXPECT_EQ(r.events[0].type, GameEventType::MoneyChanged);
  EXPECT_EQ(r.events[0].player_id, "p1");
  EXPECT_EQ(r.events[0].amount, -200);
  EXPECT_EQ(r.events[1].player_id, "p2");
  EXPECT_EQ(r.events[1].amount, 200);
  r = run(cmd(CommandType::BuyProperty, "y"));
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0].amount, -300);
  // "y" already belongs to p1, so the purchase does nothing, and no money change means no event.
  r = run(cmd(CommandType::BuyProperty, "y"));  // no change, no event
  EXPECT_TRUE(r.events.empty());
}

// Rent is skipped when the payer owns the space or when the owner is bankrupt.
TEST_F(Economy, RentSkipsOwnAndBankruptOwnersAndUsesGiantPool) {
  ranked();
  Space lm = giant("lm", 100, 3000, "p2");
  lm.base_rent = 10;
  board({owned("mine", "p1", 2, 200, 50), owned("broke", "p3", 2, 200, 50), lm});
  p(3).is_bankrupt = true;
  run(cmd(CommandType::PayRent, "mine"));
  run(cmd(CommandType::PayRent, "broke"));
  EXPECT_EQ(p(1).money, 1000u);
  // A giant's rent is the larger of its base rent and a tenth of its pool: max(10, 300) = 300.
  run(cmd(CommandType::PayRent, "lm"));  // max(10, 3000 * 0.1)
  EXPECT_EQ(p(1).money, 700u);
  EXPECT_EQ(p(2).money, 1300u);
}

TEST_F(Economy, PayTollCases) {
  struct Case {
    const char* name;
    bool ranked;
    Space space;
    uint64_t paid;
    uint64_t owner_gain;
  };
  // Builds an unowned, unpriced lot with a system yield, for the yield-driven toll cases.
  auto yielding = [](int64_t y, uint64_t rent) {
    Space s = property("x", {}, 0, rent);
    s.system_yield = y;
    return s;
  };
  Space giant_rentless = giant("x", 0, std::nullopt, "p2");
  Space giant_pool = giant("x", 0, 300, "p2");
  giant_pool.base_rent = 50;
  // Tolls on unowned spaces and bankrupt owners go to nobody, so only p2's money shows a
  // recipient. A casual giant with a pool charges a tenth of it (30) and ignores its base rent of
  // 50; in ranked play the larger value, 50, applies.
  const Case cases[] = {
      {"own space", false, owned("x", "p1", 2, 200, 30), 0, 0},
      {"rival, escalated rent", false, owned("x", "p2", 2, 200, 30), 60, 60},
      {"bankrupt rival: paid to the bank", false, owned("x", "p3", 2, 200, 30), 60, 0},
      {"giant without rent: tax", false, giant_rentless, 200, 200},
      {"giant with pool, casual: tenth of pool", false, giant_pool, 30, 30},
      {"giant with pool, ranked: at least the rent", true, giant_pool, 50, 50},
      {"unowned: base rent", false, property("x", {}, 0, 40), 40, 0},
      {"unowned without rent: tax", false, property("x", {}, 0, 0), 200, 0},
      {"positive yield: tax", false, yielding(10, 40), 200, 0},
      {"negative yield, casual: plus wealth tax", false, yielding(-100, 40), 150, 0},
      {"negative yield, ranked", true, yielding(-100, 40), 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.set_game_mode(c.ranked ? "ranked" : "casual");
    board({c.space});
    players = {player("p1"), player("p2"), player("p3")};
    // p3 is bankrupt in every case, so a space owned by p3 tests the pay-to-bank path.
    p(3).is_bankrupt = true;
    GameCommand toll = cmd(CommandType::ResolvePayToll, "x");
    toll.amount = 99999;  // ignored: the engine computes the toll
    run(toll);
    EXPECT_EQ(p(1).money, 1000 - c.paid);
    EXPECT_EQ(p(2).money, 1000 + c.owner_gain);
  }
}

// With no space_id, the toll is taken from the player's unsettled landing. A level-1 rent of 70
// moves from p1 to p2.
TEST_F(Economy, PayTollFallsBackToTheUnsettledLanding) {
  board({owned("x", "p2", 1, 200, 70)});
  p(1).unsettled_space_id = "x";
  GameCommand toll = cmd(CommandType::ResolvePayToll);
  toll.space_id.reset();
  run(toll);
  EXPECT_EQ(p(1).money, 930u);
  EXPECT_EQ(p(2).money, 1070u);
}

// Ranked liquidation sells at half price, cheapest first: 300 → 150, then 800 → 400. That gives
// 100 + 150 + 400 = 650, still short of 1000, so all 650 goes to p2 and p1 goes bankrupt.
TEST_F(Economy, RankedShortfallLiquidatesCheapestFirstThenBankrupts) {
  ranked();
  board({owned("cheap", "p1", 1, 300), owned("dear", "p1", 1, 800), owned("rent", "p2", 1, 200, 1000)});
  p(1).money = 100;
  auto r = run(cmd(CommandType::PayRent, "rent"));
  // +150, +400, still short of 1000: everything (650) goes, and so does the player.
  EXPECT_EQ(p(1).money, 0u);
  EXPECT_EQ(p(2).money, 1650u);
  EXPECT_EQ(p(1).is_bankrupt, true);
  EXPECT_FALSE(at("cheap").owner_id);
  EXPECT_FALSE(at("dear").owner_id);
  // Sold spaces are reset to level 1 with an empty pool.
  EXPECT_EQ(at("dear").level, 1u);
  EXPECT_EQ(at("dear").investment_pool, 0u);
  ASSERT_TRUE(r.mutated_spaces);
  // Only the two liquidated spaces are reported; the rent space is untouched.
  EXPECT_EQ(r.mutated_spaces->size(), 2u);
}

// Selling "cheap" brings 100 + 150 = 250, which covers the rent of 200, so "dear" is kept.
TEST_F(Economy, RankedShortfallStopsSellingOnceCovered) {
  ranked();
  board({owned("cheap", "p1", 1, 300), owned("dear", "p1", 1, 800), owned("rent", "p2", 1, 200, 200)});
  p(1).money = 100;
  run(cmd(CommandType::PayRent, "rent"));
  EXPECT_EQ(p(1).money, 50u);  // 100 + 150 - 200
  EXPECT_FALSE(at("cheap").owner_id);
  EXPECT_EQ(at("dear").owner_id, "p1");
  EXPECT_FALSE(p(1).is_bankrupt.value_or(false));
}

// Casual play neither sells nor bankrupts: the payer hands over all 100 and keeps the property.
TEST_F(Economy, CasualShortfallPaysWhatThereIs) {
  board({owned("rent", "p2", 1, 200, 1000), owned("mine", "p1", 1, 300)});
  p(1).money = 100;
  run(cmd(CommandType::PayRent, "rent"));
  EXPECT_EQ(p(1).money, 0u);
  EXPECT_EQ(p(2).money, 1100u);
  EXPECT_FALSE(p(1).is_bankrupt.value_or(false));
  EXPECT_EQ(at("mine").owner_id, "p1");
}

// ---- Plinko ------------------------------------------------------------------

TEST_F(Economy, PlinkoAcceptsExplainedPayoutsAndDrawsOtherwise) {
  struct Case {
    uint64_t drop, payout, money_after;
  };
  const Case cases[] = {
      {250, 500, 1400},   // odd drop cost plays as 100; 500 = 100 x 5
      {500, 100, 600},    // 500 x 0.2
      {1000, 10000, 10000},
      {100, 0, 0},        // drawn (see below)
  };
  // The seed and players are reset on each pass, so each case starts at 1000 and the drawn case
  // sees the same random stream as the check below.
  for (const auto& c : cases) {
    engine.set_seed(7);
    players = {player("p1")};
    GameCommand g = cmd(CommandType::PlayPlinko);
    g.drop_cost = c.drop;
    g.payout = c.payout;
    run(g);
    if (c.payout != 0) {
      EXPECT_EQ(p(1).money, c.money_after) << c.drop << "/" << c.payout;
    } else {
      constexpr double kSlots[] = {0.2, 5, 1, 0.5, 2, 0.5, 1, 5, 0.2};
      ChaCha12 rng(7);
      EXPECT_EQ(p(1).money, 900 + economy::round_u64(100 * kSlots[rng.index(9)]));
    }
  }
  // 499 cannot cover a drop of 500, so the play is refused and money is untouched.
  players = {player("p1")};
  p(1).money = 499;
  GameCommand g = cmd(CommandType::PlayPlinko);
  g.drop_cost = 500;
  g.payout = 2500;
  run(g);
  EXPECT_EQ(p(1).money, 499u);
}

// ---- Co-investment -----------------------------------------------------------

TEST_F(Economy, FirstAndSecondInvestment) {
  // The first investment pays a ticket equal to the price (200), earns one share per unit paid,
  // and adds a base bonus of level × rent (20), giving a pool of 220.
  board({property("x", {}, 200, 20)});
  run(invest_cmd("x", InvestmentAction::Invest));
  EXPECT_EQ(p(1).money, 800u);
  EXPECT_EQ(at("x").investor_shares->at("p1"), 200u);
  EXPECT_EQ(at("x").investment_pool, 220u);  // A + base bonus
  EXPECT_EQ(at("x").level, 2u);

  // Read across this step and the next, the bonus is base × holder count, plus 25% of the ticket
  // per earlier holder, plus a fifth of the pool.
  run(invest_cmd("x", InvestmentAction::Invest), "p2");
  // shares = 200 * 200 / 220; bonus = 40 * 2 + 200 * 25% + 220 / 5
  EXPECT_EQ(at("x").investor_shares->at("p2"), 181u);
  EXPECT_EQ(at("x").investment_pool, 594u);
  EXPECT_EQ(at("x").level, 3u);
  EXPECT_FALSE(at("x").is_giant_landmark.value_or(false));

  // A third holder makes it a giant landmark and earns 30% of (A + P).
  p(3).modifiers = {{"double_rent", 2, 0, std::nullopt}};
  run(invest_cmd("x", InvestmentAction::Invest), "p3");
  EXPECT_TRUE(at("x").is_giant_landmark.value_or(false));
  // double_rent is consumed by doubling the bonus, rather than being kept for rent.
  EXPECT_TRUE(p(3).modifiers.empty());  // double_rent spent on a doubled bonus
  // base = 3 * 20 = 60; (60*3 + 2*200*25/100 + 594/5) * 2 + (200 + 594) * 30/100
  EXPECT_EQ(at("x").investment_pool, 200u + 594u + (180u + 100u + 118u) * 2u + 238u);
}

// The ticket is max(price, 100). A price of 50 means 100, so 99 money is refused.
TEST_F(Economy, InvestmentNeedsTheTicketAndIsCasualOnly) {
  board({property("x", {}, 50, 20)});
  p(1).money = 99;  // ticket is max(price, 100)
  run(invest_cmd("x", InvestmentAction::Invest));
  EXPECT_FALSE(at("x").investor_shares);
  // Ranked mode refuses investment even when the ticket is affordable.
  ranked();
  p(1).money = 1000;
  run(invest_cmd("x", InvestmentAction::Invest));
  EXPECT_FALSE(at("x").investor_shares);
  EXPECT_EQ(fails(invest_cmd("gone", InvestmentAction::Redeem)),
            "[Engine] ResolveInvestment failed: ComponentMissing(\"resolve_investment: space 'gone' not found\")");
}

// Two holders: p1 200 shares, p2 181, pool 594, level 3.
class Invested : public Economy {
 protected:
  // Both investments run in casual mode, the fixture default, since investing is refused in ranked
  // play.
  void SetUp() override {
    board({property("x", {}, 200, 20)});
    run(invest_cmd("x", InvestmentAction::Invest), "p1");
    run(invest_cmd("x", InvestmentAction::Invest), "p2");
    ASSERT_EQ(at("x").investment_pool, 594u);
  }
};

TEST_F(Invested, RedeemPaysTheShareAndTrimsThePool) {
  // Sets p1 as owner directly on the board, so the test can watch ownership move on redeem.
  engine.world().resource<BoardResource>()->find("x")->owner_id = "p1";
  run(invest_cmd("x", InvestmentAction::Redeem));
  // Redeeming pays pool × own shares / all shares, rounded down: 594 × 200 / 381 = 311.
  EXPECT_EQ(p(1).money, 800u + 311u);  // 594 * 200 / 381
  EXPECT_FALSE(at("x").investor_shares->contains("p1"));
  EXPECT_EQ(at("x").owner_id, "p2");          // the largest remaining holder
  // 594 - 311 = 283. The 15% cut is rounded down (42) before subtracting, leaving 241.
  EXPECT_EQ(at("x").investment_pool, 241u);  // 283 less 15%
  auto entries = log();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].player_id, "p1");
  EXPECT_EQ(entries[0].amount, 311u);
  EXPECT_EQ(entries[0].holders_left, 1);

  // A sole holder's share is the whole pool. Afterwards shares, pool and level are all reset.
  run(invest_cmd("x", InvestmentAction::Redeem), "p2");  // the last holder: reset
  EXPECT_EQ(p(2).money, 800u + 241u);
  EXPECT_FALSE(at("x").investor_shares);
  EXPECT_FALSE(at("x").investment_pool);  // present only on inherent giants
  EXPECT_EQ(at("x").level, 1u);
  EXPECT_EQ(log().size(), 2u);

  // A non-holder gets nothing, and no log entry is written.
  run(invest_cmd("x", InvestmentAction::Redeem), "p3");  // holds nothing
  EXPECT_EQ(p(3).money, 1000u);
  EXPECT_EQ(log().size(), 2u);
}

TEST_F(Invested, RedeemWorksInRankedToo) {
  ranked();
  run(invest_cmd("x", InvestmentAction::Redeem), "p2");
  // Redeeming also works in ranked mode: 594 × 181 / 381 = 282.
  EXPECT_EQ(p(2).money, 800u + 282u);
}

// The visit fee is split by shares, each part rounded down: 60 × 200 / 381 = 31 and 60 × 181 / 381
// = 28.
TEST_F(Invested, VisitFeeIsSharedByHolders) {
  run(invest_cmd("x", InvestmentAction::Skip), "p3");
  // max(594 / 10, 3 * 20) = 60, split 200:181.
  EXPECT_EQ(p(3).money, 940u);
  EXPECT_EQ(p(1).money, 800u + 31u);
  EXPECT_EQ(p(2).money, 800u + 28u);
  run(invest_cmd("x", InvestmentAction::Skip), "p1");  // a holder pays nothing
  EXPECT_EQ(p(1).money, 831u);
  // A shield absorbs the whole fee and is spent doing so.
  p(3).shields = 1;
  run(invest_cmd("x", InvestmentAction::Skip), "p3");
  EXPECT_EQ(p(3).money, 940u);
  EXPECT_EQ(p(3).shields, 0u);
  p(3).money = 7;  // never more than the visitor has
  run(invest_cmd("x", InvestmentAction::Skip), "p3");
  EXPECT_EQ(p(3).money, 0u);
}

TEST_F(Invested, HostileTakeoverBuysOutTheOthers) {
  // Takeover cost = premium (60) + pool minus the taker's own share value (594 - 282). The 60
  // premium also raises the pool to 654, all of it held by p2.
  run(invest_cmd("x", InvestmentAction::HostileTakeover), "p2");
  // premium 60, cost 60 + (594 - 282)
  EXPECT_EQ(p(2).money, 800u - 372u);
  // Bought-out holders receive 75% of their share value, rounded down.
  EXPECT_EQ(p(1).money, 800u + 233u);  // 75% of 311
  ASSERT_EQ(at("x").investor_shares->size(), 1u);
  EXPECT_EQ(at("x").investor_shares->at("p2"), 654u);
  EXPECT_EQ(at("x").investment_pool, 654u);
  EXPECT_EQ(at("x").level, 4u);
  // With no other holders there is nothing to buy, so no money moves.
  run(invest_cmd("x", InvestmentAction::HostileTakeover), "p2");  // nobody else holds
  EXPECT_EQ(p(2).money, 428u);
}

TEST_F(Invested, ShortAttackDrainsThePoolAndCutsTheLargestRival) {
  // p2 collects the drain and the fee: 118 + 75 = 193. The cap of 494 equals the pool less 100,
  // the floor seen in the small-pool test.
  run(invest_cmd("x", InvestmentAction::ShortAttack), "p2");
  // D = min(max(594/5, 60), 494, 2500) = 118; fee = min(3 * 25, 800) = 75.
  EXPECT_EQ(p(2).money, 800u + 193u);
  EXPECT_EQ(p(1).money, 800u - 75u);
  // The largest rival loses 20% of its shares (200 → 160) and pays the fee. The level drops by
  // one, and the giant flag is stored as false, not left absent.
  EXPECT_EQ(at("x").investor_shares->at("p1"), 160u);
  EXPECT_EQ(at("x").investment_pool, 476u);
  EXPECT_EQ(at("x").level, 2u);
  EXPECT_EQ(at("x").is_giant_landmark, false);
  auto entries = log();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].player_id, "p2");
  EXPECT_EQ(entries[0].amount, 193u);
  EXPECT_EQ(entries[0].holders_left, 2);
}

// A pool of 120 loses a quarter (30), but the floor keeps it at 100, even though the attacker is
// still credited the full 30. The fee is level 1 × 25. The larger holder p2 loses 20% of its 10
// shares.
TEST_F(Economy, ShortAttackOnASmallPoolDrainsAQuarterAndKeepsAFloor) {
  Space s = property("x", {}, 200, 20);
  s.investment_pool = 120;
  s.investor_shares = std::map<std::string, uint64_t>{{"p1", 1}, {"p2", 10}};
  s.level = 1;
  board({s});
  run(invest_cmd("x", InvestmentAction::ShortAttack));
  EXPECT_EQ(p(1).money, 1000u + 30u + 25u);      // drain 120/4, fee 1 * 25
  EXPECT_EQ(at("x").investment_pool, 100u);  // max(90, 100)
  EXPECT_EQ(at("x").investor_shares->at("p2"), 8u);
}

TEST_F(Economy, CausalLogKeepsTheSixteenNewest) {
  // Twenty appends into a log that keeps sixteen, so the four oldest (p0 to p3) are dropped.
  for (int i = 0; i < 20; ++i) append_cash_out(engine.world(), {"p" + std::to_string(i), "s", "S", 1, 0});
  auto entries = log();
  ASSERT_EQ(entries.size(), 16u);
  EXPECT_EQ(entries.front().player_id, "p4");
  EXPECT_EQ(entries.back().player_id, "p19");
}

// ---- Shares and names ------------------------------------------------------

TEST(EconomyRules, ShareValueUses128BitIntermediates) {
  // Pool × shares here is about 2^126, which would overflow 64-bit arithmetic; the exact halves
  // are expected only if a wider intermediate is used.
  Space s;
  const uint64_t big = std::numeric_limits<uint64_t>::max() / 2;
  s.investment_pool = big;
  s.investor_shares = std::map<std::string, uint64_t>{{"a", big}, {"b", big}};
  EXPECT_EQ(economy::share_value(s, "a"), big / 2);
  // The share count of a sole holder does not matter: 3 shares out of 3 owns the whole pool, and a
  // name absent from the map is worth 0.
  s.investor_shares = std::map<std::string, uint64_t>{{"a", 3}};
  EXPECT_EQ(economy::share_value(s, "a"), big);  // a sole holder owns the pool
  EXPECT_EQ(economy::share_value(s, "b"), 0u);
}

TEST(EconomyRules, NormalisationCasesOfTheSharedListHold) {
  // The landmark list is shared as JSON text. Each normalisation case pairs an input with its
  // expected key, and every listed name must be recognised as famous.
  auto doc = nlohmann::json::parse(famous_landmarks_text());
  ASSERT_TRUE(doc.contains("normalisationCases"));
  for (const auto& c : doc["normalisationCases"]) {
    EXPECT_EQ(normalize_landmark_name(c["input"].get<std::string>()), c["key"].get<std::string>())
        << c["input"].get<std::string>();
  }
  for (const auto& n : doc["names"]) EXPECT_TRUE(is_famous_landmark_name(n.get<std::string>()));
}

// A famous name makes a space an inherent giant even without the flag. A flagged giant with a
// non-famous name counts as inherent only at price 0.
TEST(EconomyRules, InherentGiantLandmark) {
  Space s;
  s.name = "Times Square (Midtown)";
  s.price = 400;
  EXPECT_TRUE(economy::is_inherent_giant_landmark(s));
  s.name = "Wall St. Lot #1";
  EXPECT_FALSE(economy::is_inherent_giant_landmark(s));
  s.is_giant_landmark = true;
  EXPECT_FALSE(economy::is_inherent_giant_landmark(s));  // priced giants are made, not born
  s.price = 0;
  EXPECT_TRUE(economy::is_inherent_giant_landmark(s));
}

// p1 has no money and owes 5000 rent, so the famous landmark is liquidated. It loses its pool, but
// keeps the giant flag because of its name.
TEST_F(Economy, ResetKeepsTheGiantFlagOfFamousLandmarks) {
  ranked();
  Space famous = owned("ts", "p1", 3, 300);
  famous.name = "Times Square";
  famous.is_giant_landmark = true;
  famous.investment_pool = 900;
  board({famous, owned("rent", "p2", 1, 200, 5000)});
  p(1).money = 0;
  run(cmd(CommandType::PayRent, "rent"));
  EXPECT_EQ(at("ts").is_giant_landmark, true);
  EXPECT_EQ(at("ts").investment_pool, 0u);
  EXPECT_EQ(p(1).is_bankrupt, true);
}

}  // namespace
}  // namespace velmora
