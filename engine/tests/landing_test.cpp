/*
 * Drives each landing rule through the engine table fixture. Each test builds a small board, runs
 * a ResolveSpace or ResolveSpaceEvent command as p1 through `run`, or reads the failure text
 * through `fails`, and then checks money, the pending dialog and the changed spaces. Generated
 * chest events are predicted by replaying the same seed through a local ChaCha12 in `draws_for`.
 * Cash-out entries planted in the causal log steer which decision row the engine picks. `ranked()`
 * and `set_game_mode` switch the mode, which chooses between the two event configs and their
 * wording. Tests that loop over cases reset the board and the players on every pass, so each case
 * starts from 1000 money.
 */
#include "landing/landing.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "core/resources.hpp"
#include "economy_system/causal_log.hpp"
#include "facade/engine.hpp"
#include "fixtures/boards.hpp"
#include "fixtures/engine_table.hpp"
#include "landing/mythos_events.hpp"

namespace velmora {
namespace {

using fixtures::player;
using fixtures::property;
using fixtures::space;

// Multiplier and ignore_rent default to the neutral values. The ranked cases below expect the
// multiplier to be ignored, so only casual landings feel it.
GameCommand land(std::string id, uint32_t multiplier = 1, bool ignore_rent = false) {
  GameCommand c;
  c.type = CommandType::ResolveSpace;
  c.space_id = std::move(id);
  c.multiplier = multiplier;
  c.ignore_rent = ignore_rent;
  return c;
}

// Settles the event already stored on the named space. The tests expect a ComponentMissing failure
// when no space has that id.
GameCommand resolve_event_at(std::string id) {
  GameCommand c;
  c.type = CommandType::ResolveSpaceEvent;
  c.space_id = std::move(id);
  return c;
}

// Gives a fixture property an owner and a level. Price 200 and base rent 50 are the defaults that
// the ranked rent arithmetic below starts from.
Space owned(std::string id, std::string owner, uint32_t level, uint64_t price = 200, uint64_t rent = 50) {
  Space s = property(std::move(id), {}, price, rent);
  s.owner_id = std::move(owner);
  s.level = level;
  return s;
}

// The five amounts a generated event draws, in order.
struct Draws {
  uint32_t roll, a, b, c, k;
};
// Each range_u32 call moves the stream forward, so the five draws must be taken in the engine's
// order. If the order were swapped, every expected a, b, c or k would be read from the wrong
// position.
Draws draws_for(uint64_t seed) {
  ChaCha12 r(seed);
  Draws d{};
  d.roll = r.range_u32(0, 99);
  d.a = r.range_u32(100, 180);
  d.b = r.range_u32(90, 160);
  d.c = r.range_u32(60, 110);
  d.k = r.range_u32(1, 2);
  return d;
}
// Searches upward from seed 1 and returns the first seed whose draws satisfy `wanted`. It has no
// upper bound, so it only returns when some seed matches.
uint64_t seed_where(const std::function<bool(const Draws&)>& wanted) {
  for (uint64_t seed = 1;; ++seed) {
    if (wanted(draws_for(seed))) return seed;
  }
}

// Two fixture players. The tests treat 1000 as each player's starting money.
class Landing : public fixtures::EngineTable {
 protected:
  Landing() : EngineTable({player("p1"), player("p2")}) {}

  void cash_out(const std::string& who, const std::string& space_name, uint64_t amount) {
    // Plants a cash-out entry in the world's causal log. The generated chest event reads these
    // entries to pick its row and to build its cause tag.
    append_cash_out(engine.world(), {who, "somewhere", space_name, amount, 1});
  }
  size_t log_size() {
    // A world without the log resource counts as an empty log. Tests can then check consumption
    // even before any entry has been written.
    const auto* log = engine.world().resource<CausalLogResource>();
    return log ? log->entries.size() : 0;
  }
};

// ---- Finding the space -------------------------------------------------------

TEST_F(Landing, WellKnownIdsFallBackToTheFirstSpaceOfTheirKind) {
  engine.set_board({space("home", PropertyType::Start, {}), space("cell", PropertyType::Prison, {})});
  // Set beforehand so the test can show that resolving the landing clears it.
  p(1).unsettled_space_id = "cell";
  // No space has the id "prison", so the first Prison-type space, "cell", is the one resolved.
  auto jailed = run(land("prison"));
  ASSERT_EQ(jailed.events.size(), 1u);  // reported like the card jailings
  EXPECT_EQ(jailed.events[0].type, GameEventType::Jailed);
  EXPECT_EQ(jailed.events[0].player_id, "p1");
  EXPECT_TRUE(p(1).in_jail.value_or(false));
  EXPECT_EQ(p(1).jail_turns, 1u);
  EXPECT_FALSE(p(1).unsettled_space_id);
  EXPECT_TRUE(engine.world().resource<JailedThisTurn>()->player_ids.contains("p1"));
  // A blank id resolves to the first Start space. Landing there opens no dialog.
  auto r = run(land("   "), "p2");  // blank: the start
  EXPECT_FALSE(r.pending_action);
  EXPECT_EQ(fails(land("nowhere")),
            "[Engine] ResolveSpace failed: ComponentMissing(\"resolve_space: space 'nowhere' not found\")");
}

TEST_F(Landing, PrisonSparesACasualGoldenKey) {
  // The golden key relic keeps a casual lander out of jail. After `ranked()` the same relic no
  // longer helps.
  board({space("cell", PropertyType::Prison, {})});
  p(1).relics = {"golden_key"};
  run(land("cell"));
  EXPECT_FALSE(p(1).in_jail.value_or(false));
  ranked();
  run(land("cell"));
  EXPECT_TRUE(p(1).in_jail.value_or(false));
}

TEST_F(Landing, TaxIsPaidToTheBankUnlessShielded) {
  board({space("tax", PropertyType::Tax, {})});
  // Tax goes to the bank, so nobody's money rises. The lander drops from 1000 to 800.
  run(land("tax"));
  EXPECT_EQ(p(1).money, 800u);
  // This shield still has 2 turns left, but one tax payment removes the whole modifier rather than
  // counting it down.
  p(1).modifiers = {{"shield", 2, 0, std::nullopt}};
  run(land("tax"));
  EXPECT_EQ(p(1).money, 800u);
  EXPECT_TRUE(p(1).modifiers.empty());
}

// ---- Properties, ranked ------------------------------------------------------

TEST_F(Landing, RankedPropertyOutcomes) {
  struct Case {
    const char* name;
    Space space;
    GameCommand command;
    std::optional<PendingActionType> pending;
    uint64_t amount;  // dialog amount
    uint64_t paid;
  };
  // The upgrade dialog quotes 4000 for a level-2 property. A property at level 5 opens no dialog
  // at all.
  const Case cases[] = {
      {"unowned: buy dialog at the price", property("x", {}, 240, 50), land("x"), PendingActionType::BuyPropertyDialog,
       240, 0},
      // 50 * 2^(2-1) * (1 + 0.05 * 4 fatigue); the multiplier is ignored in ranked games
      {"rival's: rent with fatigue", owned("x", "p2", 2), land("x", 3), std::nullopt, 0, 120},
      {"rival's, ignore_rent", owned("x", "p2", 2), land("x", 1, true), std::nullopt, 0, 0},
      {"own: upgrade dialog", owned("x", "p1", 2), land("x"), PendingActionType::UpgradePropertyDialog, 4000, 0},
      {"own at the top level", owned("x", "p1", 5), land("x"), std::nullopt, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Mode, board, players and fatigue are all reset on each pass, so the money checks start from
    // 1000. Fatigue only changes the rent cases.
    ranked();
    board({c.space});
    players = {player("p1"), player("p2")};
    p(1).fatigue_level = 4;
    auto r = run(c.command);
    ASSERT_EQ(r.pending_action.has_value(), c.pending.has_value());
    if (c.pending) {
      EXPECT_EQ(r.pending_action->type, *c.pending);
      EXPECT_EQ(r.pending_action->amount, c.amount);
      EXPECT_EQ(r.pending_action->player_id, "p1");
      ASSERT_TRUE(p(1).pending_action);  // stored on the record as well
    }
    // Whatever p1 pays as rent is credited to p2. Dialog cases pay nothing.
    EXPECT_EQ(p(1).money, 1000 - c.paid);
    EXPECT_EQ(p(2).money, 1000 + c.paid);
  }
}

// The rent is one product truncated once: factor x escalation x base rent x
// tiredness, multiplied in that order (with a 1.2 escalation the order decides
// whether 27 stays 27 or truncates to 26).
TEST_F(Landing, RankedRentProductIsTakenInItsFixedOrder) {
  struct Case {
    uint64_t base_rent;
    uint32_t level, fatigue;
    uint64_t rent;
  };
  const Case cases[] = {
      {10, 3, 5, 27},  // 1.5 * 1.44 * 10 * 1.25
      {20, 3, 5, 54},
      {15, 2, 0, 26},  // 1.5 * 1.2 rounds just below 1.8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base_rent);
    ranked();
    // A 1.2 escalation makes the product non-integral, so the multiplication order shows in the
    // truncated result. Level 3 gives 1.2 squared, 1.44.
    engine.world().resource<GameDataResource>()->economy.rent_escalation_multiplier = 1.2;
    board({owned("x", "p2", c.level, 200, c.base_rent)});
    players = {player("p1"), player("p2")};
    p(1).fatigue_level = c.fatigue;
    // The 1.5 at the front of the case notes is the factor expected from this boost. It carries no
    // value of its own.
    p(2).modifiers = {{"rent_boost", 2, 0, std::nullopt}};
    run(land("x"));
    EXPECT_EQ(p(1).money, 1000 - c.rent);
    EXPECT_EQ(p(2).money, 1000 + c.rent);
  }
}

TEST_F(Landing, RankedRentSkipsBankruptOwnersAndShieldedPayers) {
  ranked();
  board({owned("x", "p2", 1)});
  // A bankrupt owner collects nothing, so p1 keeps 1000.
  p(2).is_bankrupt = true;
  run(land("x"));
  EXPECT_EQ(p(1).money, 1000u);
  p(2).is_bankrupt = false;
  // The plain shields counter blocks one rent payment and drops from 1 to 0.
  p(1).shields = 1;
  run(land("x"));
  EXPECT_EQ(p(1).money, 1000u);
  EXPECT_EQ(p(1).shields, 0u);
}

TEST_F(Landing, RankedGiantLandmarkChargesThenOffersADispute) {
  struct Case {
    const char* name;
    std::optional<std::string> owner;
    std::optional<uint64_t> pool;
    uint64_t rent_paid, dispute;
  };
  // Rival with a pool of 3000: rent is 300. With no pool and no rent: 500, a tenth of 5000. The
  // dispute amount differs by owner: 8000, 5000 for the lander's own landmark, and the larger of
  // pool and G, 7000, when unowned.
  const Case cases[] = {
      {"rival's, pooled: a tenth of the pool", "p2", 3000, 300, 8000},
      {"rival's, no pool or rent: a tenth of G", "p2", std::nullopt, 500, 5000},
      {"own: the increment", "p1", 3000, 0, 5000},
      {"unowned: max(P, G)", std::nullopt, 7000, 0, 7000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ranked();
    Space g = property("g", {}, 0, 0);
    g.is_giant_landmark = true;
    g.investment_pool = c.pool;
    g.owner_id = c.owner;
    g.level = 1;
    board({g});
    // Players are reset so each case's rent is measured from 1000.
    players = {player("p1"), player("p2")};
    auto r = run(land("g"));
    EXPECT_EQ(p(1).money, 1000 - c.rent_paid);
    ASSERT_TRUE(r.pending_action);
    EXPECT_EQ(r.pending_action->type, PendingActionType::LandmarkDispute);
    EXPECT_EQ(r.pending_action->amount, c.dispute);
  }
  // A lander bankrupted by the rent gets no dispute.
  p(1).money = 10;
  // Clears the dialog left by the last case, so the final check only sees what this landing
  // produces.
  p(1).pending_action.reset();
  Space g = property("g", {}, 0, 0);
  g.is_giant_landmark = true;
  // A tenth of 30000 is 3000, far more than the 10 p1 holds. The rent bankrupts p1, and no dispute
  // follows.
  g.investment_pool = 30000;
  g.owner_id = "p2";
  board({g});
  auto r = run(land("g"));
  EXPECT_TRUE(p(1).is_bankrupt.value_or(false));
  EXPECT_FALSE(r.pending_action);
}

// ---- Properties, casual --------------------------------------------------------

TEST_F(Landing, CasualPropertyOffersTheInvestmentDialog) {
  Space x = property("x", {}, 60, 20);
  x.investment_pool = 900;
  x.investor_shares = std::map<std::string, uint64_t>{{"p1", 100}, {"p2", 200}};
  board({x});
  // The multiplier of 4 does not change any dialog amount here.
  auto r = run(land("x", 4));
  ASSERT_TRUE(r.pending_action);
  const auto& a = *r.pending_action;
  EXPECT_EQ(a.type, PendingActionType::InvestmentDialog);
  EXPECT_EQ(a.amount, 100u);  // max(price, 100)
  EXPECT_EQ(a.invest_amount, 100u);
  // p1 holds 100 of the 300 shares of a 900 pool, so redeeming is worth 900 × 100 / 300 = 300.
  EXPECT_EQ(a.redeem_amount, 300u);
  EXPECT_EQ(a.player_shares, 100u);
  EXPECT_EQ(a.total_shares, 300u);
  EXPECT_EQ(a.co_investor_count, 2u);
  EXPECT_EQ(p(1).money, 1000u);
}

TEST_F(Landing, CasualSystemYieldLots) {
  struct Case {
    std::optional<int64_t> yield;
    uint32_t shields;
    uint64_t money_after;
  };
  // A loss of 100 also costs a 5% wealth tax on 1000, which is 50, giving 850. A single shield
  // blocks the loss entirely. A loss of 5000 stops at 0. No yield changes nothing.
  const Case cases[] = {
      {50, 0, 1050},
      {-100, 0, 850},  // 1000 - 100 - 5% wealth tax
      {-100, 1, 1000},
      {-5000, 0, 0},
      {std::nullopt, 0, 1000},
  };
  for (const auto& c : cases) {
    Space lot = property("lot", {}, 0, 0);
    lot.system_yield = c.yield;
    board({lot});
    // Only p1 is present, and players are reset for every case.
    players = {player("p1")};
    p(1).shields = c.shields;
    auto r = run(land("lot"));
    EXPECT_EQ(p(1).money, c.money_after) << c.yield.value_or(0);
    EXPECT_FALSE(r.pending_action);
  }
}

// ---- Crossroads --------------------------------------------------------------

TEST_F(Landing, CrossroadsHubPaysOnResolutionAndFeedsTheBestProperty) {
  Space big = property("big", {}, 500, 20);
  Space pooled = property("pooled", {}, 100, 20);
  pooled.investment_pool = 50;
  // `big` has the highest price, but `pooled` is the only space with a pool. The expected target
  // is `pooled`.
  board({space("hub", PropertyType::Crossroads, {}), big, pooled, property("small", {}, 100, 20)});
  auto r = run(land("hub", 2));
  ASSERT_TRUE(r.pending_action);
  ASSERT_EQ(r.pending_action->type, PendingActionType::SpaceEventDialog);
  const SpaceEventConfig& e = *r.pending_action->event;
  // With multiplier 2, the reward is 2 × 300. The bonus shares and the pool bonus are fixed
  // separately, at 400 and 500.
  EXPECT_EQ(e.reward_money, 600);
  EXPECT_EQ(e.pool_bonus, 500u);
  EXPECT_EQ(e.bonus_shares, 400u);
  EXPECT_EQ(e.target_space_id, "pooled");  // the pool outranks the price
  EXPECT_EQ(e.theme_id, "golden_hub");
  EXPECT_EQ(e.title, "🚇 黄金交通枢纽 · 客流金池全收");
  EXPECT_EQ(e.effect_summary, "💰 提走枢纽金池 +$600 · 🎁 【pooled】 +400股 (底池 +$500)");
  EXPECT_EQ(p(1).money, 1000u);  // nothing paid on landing
  ASSERT_TRUE(at("hub").space_event);
  ASSERT_TRUE(r.mutated_spaces);

  // Resolution pays the 600 and adds 500 to pooled's 50 pool, giving 550. It grants p1 the 400
  // shares and leaves 200 in the hub's own pool.
  r = run(resolve_event_at("hub"));
  EXPECT_EQ(p(1).money, 1600u);
  EXPECT_EQ(at("pooled").investment_pool, 550u);
  EXPECT_EQ(at("pooled").investor_shares->at("p1"), 400u);
  EXPECT_EQ(at("pooled").level, 1u);
  EXPECT_EQ(at("hub").investment_pool, 200u);
  EXPECT_FALSE(p(1).pending_action);
}

TEST_F(Landing, CrossroadsMultiplierIsClampedAndRankedHasNoTarget) {
  struct Case {
    bool ranked;
    uint32_t multiplier;
    int64_t reward;
  };
  // Casual multipliers are clamped to 1..5. So 9 pays 5 × 300 = 1500 and 0 pays 1 × 300 = 300.
  // Ranked pays 300 whatever the multiplier, and names no target space.
  for (const auto& c : {Case{false, 9, 1500}, Case{false, 0, 300}, Case{true, 4, 300}}) {
    engine.set_game_mode(c.ranked ? "ranked" : "casual");
    board({space("hub", PropertyType::Crossroads, {}), property("x", {}, 100)});
    auto r = run(land("hub", c.multiplier));
    const SpaceEventConfig& e = *r.pending_action->event;
    EXPECT_EQ(e.reward_money, c.reward) << c.multiplier;
    EXPECT_EQ(e.target_space_id.has_value(), !c.ranked);
    if (c.ranked) {
      EXPECT_EQ(e.effect_summary, "💰 提走枢纽金池 +$300");
      EXPECT_EQ(e.description, "精准停靠城市十字咽喉！你一把提走了过往财阀累积的 +$300 客流繁荣金池！");
    }
  }
}

// ---- Generated events --------------------------------------------------------

struct RowCase {
  const char* name;
  int row;
};

// Everything a decision row fixes, for both modes. p1 lands on the chest.
class MythosRows : public Landing {
 protected:
  SpaceEventConfig land_on_chest(uint64_t seed) {
    // The engine is seeded just before landing, so the event's amounts line up with
    // `draws_for(seed)`.
    engine.set_seed(seed);
    auto r = run(land("chest"));
    EXPECT_TRUE(r.pending_action);
    EXPECT_EQ(r.pending_action->type, PendingActionType::SpaceEventDialog);
    // The event written onto the chest must carry the dialog's title in its ranked_mode slot, even
    // in casual games.
    EXPECT_EQ(at("chest").space_event->ranked_mode.title, r.pending_action->event->title);
    return *r.pending_action->event;
  }
  // `lot` is the only priced property, so generated events target it.
  void plain_board() { board({space("chest", PropertyType::Chest, {}), property("lot", {}, 300, 20)}); }
  // p1 holds shares in "mine" (so it is the featured space A).
  void invested_board() {
    Space mine = property("mine", {}, 300, 20);
    mine.investment_pool = 100;
    mine.investor_shares = std::map<std::string, uint64_t>{{"p1", 10}};
    board({space("chest", PropertyType::Chest, {}), property("lot", {}, 300, 20), mine});
  }
};

void expect_description(const SpaceEventConfig& e, int theme, const std::string& setup, bool gain) {
  // A description must read as setup + "，" + punchline + "！". The punchline comes from the theme's
  // gain or loss list. An empty setup accepts any of the theme's setups, for rows whose setup is
  // not derived from game state.
  const MythosTheme& t = mythos_theme(theme);
  const auto& lines = gain ? t.gain_punchlines : t.loss_punchlines;
  bool matched = false;
  for (auto line : lines) {
    std::string expected = setup + "，" + std::string(line) + "！";
    if (setup.empty()) {
      for (auto s : t.setups) matched |= e.description == std::string(s) + "，" + std::string(line) + "！";
    } else {
      matched |= e.description == expected;
    }
  }
  EXPECT_TRUE(matched) << e.description;
  EXPECT_EQ(e.theme_id, std::string(t.id));
  EXPECT_EQ(e.theme_name, std::string(t.name));
  EXPECT_EQ(e.theme_icon, std::string(t.icon));
}

TEST_F(MythosRows, Row1OwnCashOutCostsADryCleaningBill) {
  plain_board();
  // Entries are appended in order: p2's first, then p1's. p1 lands, so p1's own cash-out decides
  // row 1.
  cash_out("p2", "Old Mill", 10);
  cash_out("p1", "Harbor", 640);
  const uint64_t seed = 11;
  const Draws d = draws_for(seed);
  const auto e = land_on_chest(seed);
  // Half of `a`, but never less than 75. The same amount feeds lot's pool.
  const uint64_t cost = std::max<uint64_t>(d.a / 2, 75);
  EXPECT_EQ(e.reward_money, -static_cast<int64_t>(cost));
  EXPECT_EQ(e.pool_bonus, cost);
  EXPECT_EQ(e.bonus_shares, 0u);
  EXPECT_EQ(e.cause_tag, "🔗 因果：刚从【Harbor】套现 $640");
  EXPECT_EQ(e.title, "📱 走路太飘踩水坑");
  EXPECT_EQ(e.target_space_id, "lot");
  EXPECT_EQ(e.effect_summary, "💸 -$" + std::to_string(cost) + " ➔ 🔥 【lot】底池 +$" + std::to_string(cost));
  expect_description(e, 3, "刚从【Harbor】套现走路太飘", false);
  // Only the lander's entry is consumed. p2's entry stays in the log for the next landing.
  EXPECT_EQ(log_size(), 1u);  // consumed; the rival's entry stays

  // The rival's entry drives the next event (row 2): p2 still has money.
  const Draws d2 = draws_for(12);
  const auto e2 = land_on_chest(12);
  // The steal is capped by p2's 1000 money. After this event the log is empty.
  const uint64_t steal = std::min<uint64_t>(1000, d2.a);
  EXPECT_EQ(e2.rival_player_id, "p2");
  EXPECT_EQ(e2.steal_amount, steal);
  EXPECT_EQ(e2.reward_money, static_cast<int64_t>(steal));
  EXPECT_EQ(e2.pool_bonus, d2.c);
  EXPECT_EQ(e2.bonus_shares, d2.c);
  EXPECT_EQ(e2.cause_tag, "🔗 因果：对手刚从【Old Mill】跑路");
  expect_description(e2, 2, "对手刚从【Old Mill】套现准备溜走", true);
  EXPECT_EQ(log_size(), 0u);
}

TEST_F(MythosRows, RivalCashOutNeedsASolventRival) {
  plain_board();
  cash_out("p2", "Old Mill", 10);
  // With 39 money p2 is not solvent enough to trigger row 2. The rival entry is therefore not
  // consumed, and the log still holds it afterwards.
  p(2).money = 39;
  // Equal-ish worth is broken by p1's 1000: row 5 rather than row 2.
  const auto e = land_on_chest(3);
  EXPECT_EQ(e.title, "🐕 首富被拉去发红包");
  EXPECT_EQ(log_size(), 1u);
}

TEST_F(MythosRows, Rows3And4FollowTheStakeAndTheRoll) {
  invested_board();
  // A roll under 38 gives row 3. The range 38 to 54 gives row 4. Both need p1's stake in `mine`.
  const uint64_t low = seed_where([](const Draws& d) { return d.roll < 38; });
  const Draws d = draws_for(low);
  auto e = land_on_chest(low);
  EXPECT_EQ(e.reward_money, static_cast<int64_t>(d.a));
  EXPECT_EQ(e.pool_bonus, d.b);
  EXPECT_EQ(e.target_space_id, "mine");
  EXPECT_EQ(e.title, "🍢 夜市带火【mine】");
  EXPECT_EQ(e.cause_tag, "🔗 因果：身为【mine】合投股东");
  EXPECT_EQ(e.effect_summary, "💰 +$" + std::to_string(d.a) + " · 📈 【mine】底池 +$" + std::to_string(d.b));
  expect_description(e, 1, "你投资的【mine】门口摆起网红夜市摊", true);

  const uint64_t mid = seed_where([](const Draws& d) { return d.roll >= 38 && d.roll < 55; });
  const Draws d4 = draws_for(mid);
  e = land_on_chest(mid);
  EXPECT_EQ(e.reward_money, -70);
  // Row 4 charges a flat 70 and adds 40 on top of b to the pool.
  EXPECT_EQ(e.pool_bonus, d4.b + 40u);
  EXPECT_EQ(e.title, "🐕 赞助大妈引爆底池");
  expect_description(e, 4, "路过自家持股的【mine】被居委会大妈拉住", false);

  // Ranked wording of the same rows.
  ranked();
  e = land_on_chest(low);
  EXPECT_EQ(e.cause_tag, "🔗 因果：身为【mine】地产大亨");
  EXPECT_EQ(e.pool_bonus, 0u);
  e = land_on_chest(mid);
  EXPECT_EQ(e.title, "🐕 赞助大妈场面失控");
  EXPECT_EQ(e.cause_tag, "🔗 因果：身为【mine】核心房东");
  EXPECT_EQ(e.effect_summary, "💸 -$70");
}

TEST_F(MythosRows, Rows5And6FollowTheWorthGap) {
  plain_board();
  // 1000 against 500 puts p1 ahead by more than 150, which selects row 5: a flat 80 payment and c
  // shares on lot.
  p(2).money = 500;  // p1 leads by more than 150
  const Draws d = draws_for(5);
  auto e = land_on_chest(5);
  EXPECT_EQ(e.reward_money, -80);
  EXPECT_EQ(e.bonus_shares, d.c);
  EXPECT_EQ(e.effect_summary, "🧧 -$80 ➔ 🎁 【lot】 +" + std::to_string(d.c) + "股 (底池 +$" + std::to_string(d.b) + ")");
  expect_description(e, 4, "刚登顶富豪榜第一就被整条街熟人认了出来", false);

  // The rival now leads, so row 6 steals `a` from p2 and adds a Walk of k steps.
  p(2).money = 5000;  // now the rival is far ahead
  p(2).name = "Mogul";
  const Draws d6 = draws_for(6);
  e = land_on_chest(6);
  EXPECT_EQ(e.rival_player_id, "p2");
  EXPECT_EQ(e.steal_amount, d6.a);
  EXPECT_EQ(e.cause_tag, "🔗 因果：首富【Mogul】当街高调炫富");
  ASSERT_TRUE(e.effects);
  ASSERT_EQ(e.effects->size(), 1u);
  EXPECT_EQ((*e.effects)[0].type, CardActionType::Walk);
  EXPECT_EQ((*e.effects)[0].value, d6.k);
  expect_description(e, 0, "偶遇榜一首富【Mogul】在茶水间高调炫富", true);

  ranked();
  e = land_on_chest(6);
  // Ranked folds c into the cash reward instead of granting shares.
  EXPECT_EQ(e.reward_money, static_cast<int64_t>(d6.a + d6.c));
  EXPECT_EQ(e.effect_summary, "💰 +$" + std::to_string(d6.a + d6.c) + " · 🏃 +" + std::to_string(d6.k) + "步");
}

TEST_F(MythosRows, Rows7To9FollowTheRollAlone) {
  plain_board();
  // With no stake and no worth gap, the roll alone decides: under 40 gives row 7, 40 to 74 row 8,
  // and 75 or more row 9.
  const uint64_t s7 = seed_where([](const Draws& d) { return d.roll < 40; });
  const uint64_t s8 = seed_where([](const Draws& d) { return d.roll >= 40 && d.roll < 75; });
  const uint64_t s9 = seed_where([](const Draws& d) { return d.roll >= 75; });

  const Draws d7 = draws_for(s7);
  auto e = land_on_chest(s7);
  EXPECT_EQ(e.title, "🎰 锦鲤附体白捡干股");
  EXPECT_EQ(e.reward_money, static_cast<int64_t>(d7.a));
  EXPECT_EQ(e.pool_bonus, d7.b);
  EXPECT_EQ(e.bonus_shares, d7.c);
  expect_description(e, 5, "", true);

  const Draws d8 = draws_for(s8);
  e = land_on_chest(s8);
  EXPECT_EQ(e.title, "☕ 摸鱼引爆全街分红");
  ASSERT_TRUE(e.effects);
  ASSERT_EQ(e.effects->size(), 2u);
  EXPECT_EQ((*e.effects)[0].type, CardActionType::CollectAllRents);
  // The second effect is the walk of k steps that follows the collect-all-rents effect.
  EXPECT_EQ((*e.effects)[1].value, d8.k);
  EXPECT_EQ(e.effect_summary, "☕ +$" + std::to_string(d8.a) + " · 🔥 全街分红 · 🏃 +" + std::to_string(d8.k) + "步");
  expect_description(e, 0, "", true);

  const Draws d9 = draws_for(s9);
  e = land_on_chest(s9);
  EXPECT_EQ(e.title, "🍌 平地摔跤因祸得福");
  EXPECT_EQ(e.reward_money, -75);
  EXPECT_EQ(e.bonus_shares, d9.c + 20u);
  expect_description(e, 2, "", false);

  ranked();
  e = land_on_chest(s7);
  EXPECT_EQ(e.title, "🎰 锦鲤附体喜提横财");
  // Ranked row 7 pays a + c in cash, with no pool bonus or shares.
  EXPECT_EQ(e.reward_money, static_cast<int64_t>(d7.a + d7.c));
  EXPECT_EQ(e.pool_bonus, 0u);
  EXPECT_EQ(e.bonus_shares, 0u);
  EXPECT_EQ(e.description.find("现场收获现金红利"), std::string::npos);  // the outcome is not in the text
  e = land_on_chest(s8);
  EXPECT_EQ(e.title, "☕ 摸鱼引爆全街收租");
  e = land_on_chest(s9);
  // Ranked row 9 turns the c + 20 shares into cash on top of the 75 loss.
  EXPECT_EQ(e.reward_money, -75 + static_cast<int64_t>(d9.c + 20));
}

TEST_F(MythosRows, SameSeedSameAmountsDifferentWordingAllowed) {
  plain_board();
  // Landing twice with the same seed must repeat the amounts and the title. The descriptions are
  // allowed to differ.
  auto a = land_on_chest(21);
  auto b = land_on_chest(21);
  EXPECT_EQ(a.reward_money, b.reward_money);
  EXPECT_EQ(a.pool_bonus, b.pool_bonus);
  EXPECT_EQ(a.bonus_shares, b.bonus_shares);
  EXPECT_EQ(a.title, b.title);
}

TEST_F(MythosRows, BoardWithoutPricedPropertyHasNoTarget) {
  // `free` has price 0, so no space qualifies as a target. The summary names a fallback place
  // instead.
  board({space("chest", PropertyType::Chest, {}), property("free", {}, 0, 0)});
  const uint64_t s7 = seed_where([](const Draws& d) { return d.roll < 40; });
  auto e = land_on_chest(s7);
  EXPECT_FALSE(e.target_space_id);
  EXPECT_NE(e.effect_summary->find("【联邦大厅】"), std::string::npos);
  auto r = run(resolve_event_at("chest"));
  // Resolution still pays `a`, but changes no space.
  EXPECT_EQ(p(1).money, 1000u + draws_for(s7).a);
  EXPECT_FALSE(r.mutated_spaces);
}

// ---- Resolving events ----------------------------------------------------------

class EventResolution : public Landing {
 protected:
  // Writes the configs straight onto the board, skipping the generator. The second config is the
  // one casual games use.
  void event_board(SpaceEventConfig config, std::optional<SpaceEventConfig> casual = std::nullopt) {
    Space chest = space("chest", PropertyType::Event, {});
    Space lot = property("lot", {}, 300, 20);
    board({chest, lot});
    engine.world().resource<BoardResource>()->find("chest")->space_event = SpaceEvent{std::move(config), std::move(casual)};
  }
};

TEST_F(EventResolution, ShieldAbsorbsANegativeReward) {
  SpaceEventConfig e;
  e.reward_money = -300;
  event_board(e);
  // A one-turn shield absorbs the 300 loss and is removed. The second resolution then charges the
  // full 300.
  p(1).modifiers = {{"shield", 1, 0, std::nullopt}};
  run(resolve_event_at("chest"));
  EXPECT_EQ(p(1).money, 1000u);
  EXPECT_TRUE(p(1).modifiers.empty());
  run(resolve_event_at("chest"));
  EXPECT_EQ(p(1).money, 700u);
}

TEST_F(EventResolution, StealTakesWhatTheRivalHasUnlessShielded) {
  struct Case {
    const char* name;
    uint64_t rival_money;
    uint32_t rival_shields;
    std::string rival_id;
    uint64_t p1_after, p2_after;
  };
  // Rival pays: 1000 + 100 − 150 + 150 = 1100. Rival short: 1000 + 100 − 150 + 40 = 990. When
  // nothing is taken, 950 is left.
  const Case cases[] = {
      // reward 100, steal 150: the lander gets reward - steal + taken
      {"rival pays the steal", 1000, 0, "p2", 1100, 850},
      {"rival short of money", 40, 0, "p2", 990, 0},
      {"shielded rival", 1000, 1, "p2", 950, 1000},
      {"unknown rival", 1000, 0, "ghost", 950, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SpaceEventConfig e;
    e.reward_money = 100;
    e.steal_amount = 150;
    e.rival_player_id = c.rival_id;
    event_board(e);
    players = {player("p1"), player("p2")};
    p(2).money = c.rival_money;
    p(2).shields = c.rival_shields;
    run(resolve_event_at("chest"));
    EXPECT_EQ(p(1).money, c.p1_after);
    EXPECT_EQ(p(2).money, c.p2_after);
  }
}

TEST_F(EventResolution, ModeChoosesTheConfigAndRankedSparesOwnedTargets) {
  SpaceEventConfig ranked_cfg, casual_cfg;
  ranked_cfg.reward_money = 10;
  ranked_cfg.pool_bonus = 70;
  ranked_cfg.target_space_id = "lot";
  casual_cfg.reward_money = 20;
  casual_cfg.pool_bonus = 70;
  casual_cfg.bonus_shares = 90;
  casual_cfg.target_space_id = "lot";
  event_board(ranked_cfg, casual_cfg);
  // Casual uses the casual config. Lot's pool becomes 90, the larger of the 90 shares and the 70
  // bonus.
  auto r = run(resolve_event_at("chest"));
  EXPECT_EQ(p(1).money, 1020u);
  EXPECT_EQ(at("lot").investment_pool, 90u);  // max(shares, bonus)
  EXPECT_EQ(at("lot").investor_shares->at("p1"), 90u);
  ASSERT_TRUE(r.mutated_spaces);
  EXPECT_EQ(r.mutated_spaces->front().id, "lot");

  ranked();
  // In ranked, a target owned by p2 is left untouched. Only the 10 reward is paid, raising p1 from
  // 1020 to 1030.
  engine.world().resource<BoardResource>()->find("lot")->owner_id = "p2";
  r = run(resolve_event_at("chest"));
  EXPECT_EQ(p(1).money, 1030u);
  EXPECT_EQ(at("lot").investment_pool, 90u);
  EXPECT_FALSE(r.mutated_spaces);
  EXPECT_EQ(fails(resolve_event_at("void")),
            "[Engine] ResolveSpaceEvent failed: ComponentMissing(\"resolve_space_event: space 'void' not found\")");
}

TEST_F(EventResolution, ResolveEventDrawsOneOfFiveAmounts) {
  board({});
  GameCommand c;
  c.type = CommandType::ResolveEvent;
  c.card_id = "whatever";
  c.event_type = "wheel";
  c.outcome = 0;
  // Outcome 0 is checked before the card, so even an unknown card id succeeds as a no-op.
  run(c);  // outcome 0: nothing, whatever the card
  EXPECT_EQ(p(1).money, 1000u);
  c.outcome = 1;
  EXPECT_EQ(fails(c), "[Engine] ResolveEvent failed: InvalidAction(\"resolve_event: unknown card_id 'whatever'\")");
  c.card_id = "chariot";
  constexpr int64_t kAmounts[] = {-100, 0, 100, 200, 500};
  // Players are reset for each seed. The expected amount is the first index(5) draw of a fresh
  // ChaCha12 with the same seed.
  for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
    engine.set_seed(seed);
    players = {player("p1"), player("p2")};
    run(c);
    ChaCha12 rng(seed);
    EXPECT_EQ(static_cast<int64_t>(p(1).money), 1000 + kAmounts[rng.index(5)]) << seed;
  }
}

TEST_F(EventResolution, ResolveEventForASpaceUsesThePlayersPosition) {
  SpaceEventConfig e;
  e.reward_money = 55;
  event_board(e);
  p(1).position = "chest";
  GameCommand c;
  c.type = CommandType::ResolveEvent;
  // The id "space_event" resolves the event stored on p1's current space, here "chest", paying its
  // 55.
  c.card_id = "space_event";
  c.event_type = "anything";
  run(c);
  EXPECT_EQ(p(1).money, 1055u);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(EventResolution, EffectsRunFromThePlayersSpace) {
  Space ev = space("ev", PropertyType::Event, {"lot"});
  Space lot = property("lot", {"ev"}, 300, 20);
  board({ev, lot});
  SpaceEventConfig e;
  CardAction step;
  step.type = CardActionType::Walk;
  step.value = 1;
  e.effects = std::vector<CardAction>{step};
  engine.world().resource<BoardResource>()->find("ev")->space_event = SpaceEvent{e, std::nullopt};
  // The walk starts from p1's position, so the position is set to the event space before each run.
  p(1).position = "ev";
  auto r = run(resolve_event_at("ev"));
  EXPECT_EQ(r.path, (std::vector<std::string>{"ev", "lot"}));
  EXPECT_EQ(p(1).position, "lot");
  // A walk leaves its landing for the client to settle.
  EXPECT_EQ(p(1).unsettled_space_id, "lot");

  CardAction trigger;
  trigger.type = CardActionType::TriggerEvent;
  trigger.event_type = "wheel";
  e.effects = std::vector<CardAction>{trigger};
  engine.world().resource<BoardResource>()->find("ev")->space_event = SpaceEvent{e, std::nullopt};
  // Reset again, because the walk above left p1 on `lot`.
  p(1).position = "ev";
  r = run(resolve_event_at("ev"));
  ASSERT_TRUE(r.pending_action);
  EXPECT_EQ(r.pending_action->type, PendingActionType::PlayEvent);
  // The wheel trigger becomes a PlayEvent dialog tagged with the id "space_event".
  EXPECT_EQ(r.pending_action->card_id, "space_event");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A card whose effects end on a space settles that landing through resolve_space.
TEST_F(Landing, CardEffectsEndingOnASpaceResolveItsLanding) {
  ranked();
  board({property("x", {}, 260, 20), owned("rent", "p2", 1, 200, 90)});
  // Cards are pushed straight into the game data. The cards are re-indexed before any play.
  auto& data = *engine.world().resource<GameDataResource>();
  for (const char* target : {"x", "rent"}) {
    CardConfig card;
    card.id = std::string("port_") + target;
    card.name = card.id;
    CardAction hop;
    hop.type = CardActionType::Teleport;
    hop.teleport_target = target;
    card.ranked_mode.effects = {hop};
    data.cards.push_back(card);
  }
  data.index_cards();
  GameCommand play;
  play.type = CommandType::PlayCard;
  play.card_id = "port_x";
  // The hand holds one instance of each card, so both plays below have a card to use.
  p(1).hand = {fixtures::card("inst_port_x_1", "port_x"), fixtures::card("inst_port_rent_1", "port_rent")};
  auto r = run(play);
  ASSERT_TRUE(r.pending_action);
  EXPECT_EQ(r.pending_action->type, PendingActionType::BuyPropertyDialog);
  // Teleporting onto unowned `x` opens its buy dialog at its 260 price.
  EXPECT_EQ(r.pending_action->amount, 260u);
  play.card_id = "port_rent";
  run(play);
  // The landing on `rent` charges its level-1 base rent of 90, since p1 has no fatigue. p1 drops
  // to 910 and p2 rises to 1090.
  EXPECT_EQ(p(1).money, 910u);
  EXPECT_EQ(p(2).money, 1090u);
}

}  // namespace
}  // namespace velmora
