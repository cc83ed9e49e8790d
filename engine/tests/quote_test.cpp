// Quotes against the commands they foretell: every situation of the table runs
// on two engines seeded alike. One quotes first and then plays; the other only
// plays. The quote must match what the command then does, field by field, and
// quoting must leave the table and the seeded stream as they were.
#include "quote/quote.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "core/resources.hpp"
#include "facade/engine.hpp"
#include "fixtures/boards.hpp"
#include "wire/records_text.hpp"

namespace velmora {
namespace {

using fixtures::card;
using fixtures::player;
using fixtures::property;
using fixtures::space;

// An event's wording comes from the operating system's randomness, not the seed: it is left out.
std::string without_wording(std::string text) {
  static const std::regex kWording(R"("description":"(?:[^"\\]|\\.)*")");
  return std::regex_replace(text, kWording, R"("description":"")");
}

std::string text_of(const CommandResult& r) {
  wire::JsonWriter w;
  wire::write_result(w, r);
  return without_wording(w.take());
}

std::string text_of(const std::optional<PendingAction>& a) {
  if (!a) return "null";
  wire::JsonWriter w;
  wire::write_pending_action(w, *a);
  return without_wording(w.take());
}

GameCommand play(CommandType type, const std::string& card_id) {
  GameCommand c;
  c.type = type;
  c.card_id = card_id;
  return c;
}

GameCommand invest_action(const std::string& space_id, InvestmentAction action) {
  GameCommand c;
  c.type = CommandType::ResolveInvestment;
  c.space_id = space_id;
  c.action = action;
  return c;
}

GameCommand landing_at(const std::string& space_id) {
  GameCommand c;
  c.type = CommandType::ResolveSpace;
  c.space_id = space_id;
  return c;
}

Space held(Space s, std::map<std::string, uint64_t> shares, uint64_t pool, uint32_t level = 1) {
  s.investor_shares = std::move(shares);
  s.investment_pool = pool;
  s.level = level;
  return s;
}

// start -> a -> b -> c -> tax -> fork -> {l1 -> l2 | r1 -> r2} -> join -> prison -> jail -> start
std::vector<Space> city() {
  Space tax = space("tax", PropertyType::Tax, {"fork"});
  return {
      space("start", PropertyType::Start, {"a"}),
      property("a", {"b"}, 300, 30),
      held(property("b", {"c"}, 400, 40), {{"p2", 400}, {"p3", 200}}, 2870, 2),
      held(property("c", {"tax"}, 200, 20), {{"p1", 100}}, 500),
      tax,
      space("fork", PropertyType::Event, {"l1", "r1"}),
      property("l1", {"l2"}),
      property("l2", {"join"}),
      property("r1", {"r2"}),
      property("r2", {"join"}),
      property("join", {"prison"}),
      space("prison", PropertyType::Prison, {"jail"}),
      space("jail", PropertyType::Jail, {"start"}),
  };
}

struct Situation {
  const char* name;
  std::function<void(std::vector<Player>&)> seat;  // changes to the three default seats
  GameCommand command;
  bool random = false;
  bool ranked = false;
  bool complete = true;  // every outcome can be walked
  std::function<std::vector<Space>()> board = city;
};

std::vector<Player> seats() {
  std::vector<Player> ps = {player("p1", "start"), player("p2", "a"), player("p3", "a")};
  ps[0].hand = {card("inst_swords_2_1", "swords_2"), card("inst_pentacles_1_2", "pentacles_1"),
                card("inst_devil_3", "devil")};
  return ps;
}

void hold(std::vector<Player>& ps, const std::string& card_id) {
  ps[0].hand.push_back(card("inst_" + card_id + "_9", card_id));
}

std::vector<Situation> situations() {
  using T = CommandType;
  using A = InvestmentAction;
  return {
      {"walk onto a stranger's holding (investment dialog)", [](auto&) {}, play(T::PlayCard, "swords_2")},
      {"walk onto a space one holds", [](auto& ps) { hold(ps, "swords_3"); }, play(T::PlayCard, "swords_3")},
      {"walk onto tax", [](auto& ps) { hold(ps, "swords_4"); }, play(T::PlayCard, "swords_4")},
      {"walk onto tax behind a shield", [](auto& ps) { hold(ps, "swords_4"); ps[0].shields = 1; }, play(T::PlayCard, "swords_4")},
      {"walk through a fork (direction dialog)", [](auto& ps) { ps[0].position = "c"; hold(ps, "swords_4"); },
       play(T::PlayCard, "swords_4")},
      {"walk onto an event space (the event's text is drawn)", [](auto& ps) { hold(ps, "swords_5"); },
       play(T::PlayCard, "swords_5"), true, false, false},
      {"reversed walk from a (backwards to start)",
       [](auto& ps) { ps[0].position = "b"; hold(ps, "swords_2"); }, play(T::PlayReversedCard, "swords_2")},
      {"walk past start (start bonus)", [](auto& ps) { ps[0].position = "jail"; hold(ps, "swords_2"); },
       play(T::PlayCard, "swords_2")},
      {"fly to start", [](auto& ps) { ps[0].position = "b"; hold(ps, "sun"); }, play(T::PlayCard, "sun")},
      {"swap places with a rival drawn at random", [](auto& ps) { hold(ps, "swords_13"); ps[2].position = "c"; },
       play(T::PlayCard, "swords_13"), true},
      {"jailed: the card serves the term",
       [](auto& ps) { ps[0].position = "jail"; ps[0].in_jail = true; ps[0].jail_turns = 2; hold(ps, "swords_2"); },
       play(T::PlayCard, "swords_2")},
      {"not enough energy (refused)", [](auto& ps) { ps[0].energy = 0; }, play(T::PlayCard, "swords_2")},
      {"teleport to an unowned space", [](auto&) {}, play(T::PlayCard, "pentacles_1"), true},
      {"chance: riches or jail", [](auto&) {}, play(T::PlayCard, "devil"), true},
      {"jump across the fork", [](auto& ps) { ps[0].position = "tax"; hold(ps, "wands_12"); },
       play(T::PlayCard, "wands_12"), true},
      {"pass: visit fee split between holders", [](auto& ps) { ps[0].position = "b"; }, invest_action("b", A::Skip)},
      {"pass behind a shield", [](auto& ps) { ps[0].position = "b"; ps[0].shields = 1; }, invest_action("b", A::Skip)},
      {"pass with a crystal shield", [](auto& ps) { ps[0].position = "b"; ps[0].relics = {"crystal_shield"}; },
       invest_action("b", A::Skip), true},
      {"pass short of cash", [](auto& ps) { ps[0].position = "b"; ps[0].money = 90; }, invest_action("b", A::Skip)},
      {"join holders", [](auto& ps) { ps[0].position = "b"; }, invest_action("b", A::Invest)},
      {"invest alone", [](auto& ps) { ps[0].position = "a"; }, invest_action("a", A::Invest)},
      {"invest again", [](auto& ps) { ps[0].position = "c"; }, invest_action("c", A::Invest)},
      {"redeem", [](auto& ps) { ps[0].position = "c"; }, invest_action("c", A::Redeem)},
      {"raid (short attack)", [](auto& ps) { ps[0].position = "b"; }, invest_action("b", A::ShortAttack)},
      {"takeover", [](auto& ps) { ps[0].money = 5000; ps[0].position = "b"; }, invest_action("b", A::HostileTakeover)},
      {"takeover short of cash", [](auto& ps) { ps[0].position = "b"; ps[0].money = 100; },
       invest_action("b", A::HostileTakeover)},
      {"ranked toll on an owned space",
       [](auto& ps) { ps[0].position = "a"; }, landing_at("a"), false, true, true,
       [] {
         auto b = city();
         b[1].owner_id = "p2";
         b[1].level = 3;
         return b;
       }},
      {"ranked giant landmark toll: a tenth of the pool",
       [](auto& ps) { ps[0].position = "a"; }, landing_at("a"), false, true, true,
       [] {
         auto b = city();
         b[1].owner_id = "p2";
         b[1].is_giant_landmark = true;
         b[1].investment_pool = 2870;
         return b;
       }},
      {"ranked toll to a bankrupt owner", [](auto& ps) { ps[0].position = "a"; ps[1].is_bankrupt = true; },
       landing_at("a"), false, true, true,
       [] {
         auto b = city();
         b[1].owner_id = "p2";
         return b;
       }},
  };
}

struct Table {
  Engine engine;
  explicit Table(const Situation& s, uint64_t seed) {
    engine.set_board(s.board());
    engine.set_seed(seed);
    if (s.ranked) engine.set_game_mode("ranked");
  }
  std::vector<CommandResult> play(std::vector<Player> players, const Situation& s, bool follow) {
    std::vector<CommandResult> out;
    out.push_back(engine.run(players, "p1", s.command));
    if (follow) {
      const auto& last = out.back();
      out.push_back(engine.run(last.players, "p1", landing_at(last.players[0].position)));
    }
    return out;
  }
  std::string board_text() {
    wire::JsonWriter w;
    w.begin_array();
    for (const auto& sp : engine.world().resource<BoardResource>()->spaces) wire::write_space(w, sp);
    w.end_array();
    return w.take();
  }
};

std::string refusal(Engine& engine, const std::vector<Player>& players, const GameCommand& c) {
  try {
    engine.run(players, "p1", c);
  } catch (const BoundaryError& e) {
    return e.what();
  }
  return "";
}

// Payments add up to each player's change of cash.
void expect_payments_balance(const QuoteOutcome& o, const std::vector<Player>& before) {
  std::map<std::string, int64_t> net;
  for (const auto& p : o.payments) {
    if (!p.payer.empty()) net[p.payer] -= static_cast<int64_t>(p.amount);
    if (!p.payee.empty()) net[p.payee] += static_cast<int64_t>(p.amount);
  }
  const auto& after = o.steps.back().players;
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(net[before[i].id], static_cast<int64_t>(after[i].money) - static_cast<int64_t>(before[i].money))
        << before[i].id;
  }
}

TEST(Quote, MatchesTheCommandItForetells) {
  for (const auto& s : situations()) {
    for (uint64_t seed : {3ull, 77ull, 9001ull, 123456789ull}) {
      SCOPED_TRACE(std::string(s.name) + " / seed " + std::to_string(seed));
      std::vector<Player> players = seats();
      s.seat(players);
      Table quoted(s, seed);
      Table plain(s, seed);
      const std::string board_before = quoted.board_text();
      const Quote q = quote_command(quoted.engine, players, "p1", s.command);
      EXPECT_EQ(quoted.board_text(), board_before);

      const std::string refused = refusal(plain.engine, players, s.command);
      EXPECT_EQ(!refused.empty(), std::string(s.name).find("refused") != std::string::npos) << refused;
      if (!refused.empty()) {
        ASSERT_TRUE(q.refused.has_value());
        EXPECT_EQ(*q.refused, refused);
        EXPECT_TRUE(q.outcomes.empty());
        continue;
      }
      ASSERT_FALSE(q.refused.has_value()) << *q.refused;
      ASSERT_FALSE(q.outcomes.empty());
      EXPECT_EQ(q.random, s.random);
      EXPECT_EQ(q.complete, s.complete);
      const bool follow = q.outcomes.front().steps.size() == 2;
      // Fresh engines seeded alike stand in for a hidden seed: the quoted table must play on as if never quoted.
      Table replay(s, seed);
      const auto real = replay.play(players, s, follow);
      const auto after_quote = quoted.play(players, s, follow);
      ASSERT_EQ(real.size(), after_quote.size());
      for (size_t i = 0; i < real.size(); ++i) EXPECT_EQ(text_of(after_quote[i]), text_of(real[i]));

      const auto& last = real.back();
      if (!s.random) {
        ASSERT_EQ(q.outcomes.size(), 1u);
        const QuoteOutcome& o = q.outcomes.front();
        ASSERT_EQ(o.steps.size(), real.size());
        for (size_t i = 0; i < real.size(); ++i) EXPECT_EQ(text_of(o.steps[i]), text_of(real[i]));
        EXPECT_EQ(o.stop, last.players[0].position);
        EXPECT_EQ(text_of(o.dialog), text_of(last.pending_action));
        expect_payments_balance(o, players);
        continue;
      }
      // A draw decides: the real play is one of the outcomes, and its stop is reachable.
      bool found = false;
      for (const auto& o : q.outcomes) {
        expect_payments_balance(o, players);
        if (o.steps.size() != real.size()) continue;
        bool same = o.stop == last.players[0].position && text_of(o.dialog) == text_of(last.pending_action);
        for (size_t i = 0; same && i < real.size(); ++i) {
          same = o.steps[i].path == real[i].path && o.steps[i].players[0].money == real[i].players[0].money;
        }
        found = found || same;
      }
      // A sampled quote (too many outcomes to walk) still names where the walk ends.
      EXPECT_TRUE(found || !s.complete);
      EXPECT_NE(std::find(q.reachable.begin(), q.reachable.end(), last.players[0].position), q.reachable.end());
    }
  }
}

const QuotePayment* paid(const QuoteOutcome& o, const std::string& reason, const std::string& payee) {
  for (const auto& p : o.payments) {
    if (p.reason == reason && p.payee == payee) return &p;
  }
  return nullptr;
}

// The figures a player reads in the dialogs, worked out by hand from the rules.
TEST(Quote, DecisionFiguresAndReasons) {
  const Situation base{"", [](auto&) {}, {}};
  Table t(base, 1);
  std::vector<Player> ps = seats();
  ps[0].position = "b";

  // b: level 2, base rent 40, pool 2870, p2 400 shares, p3 200. Fee max(2*40, 287) = 287.
  const Quote pass = quote_command(t.engine, ps, "p1", invest_action("b", InvestmentAction::Skip));
  ASSERT_EQ(pass.outcomes.size(), 1u);
  const auto& o = pass.outcomes.front();
  for (const char* payee : {"p2", "p3", ""}) ASSERT_NE(paid(o, "visit_fee", payee), nullptr) << payee;
  EXPECT_EQ(paid(o, "visit_fee", "p2")->amount, 191u);  // 287 * 400 / 600
  EXPECT_EQ(paid(o, "visit_fee", "p3")->amount, 95u);   // 287 * 200 / 600
  EXPECT_EQ(paid(o, "visit_fee", "")->amount, 1u);      // the rounding dust
  EXPECT_EQ(paid(o, "visit_fee", "p2")->payer, "p1");
  EXPECT_EQ(pass.money_min, -287);

  // Joining: ticket max(400, 100) = 400 buys 400 * 600 / 2870 = 83 shares.
  const Quote join = quote_command(t.engine, ps, "p1", invest_action("b", InvestmentAction::Invest));
  ASSERT_EQ(join.outcomes.size(), 1u);
  ASSERT_TRUE(join.outcomes.front().holding.has_value());
  const auto& h = *join.outcomes.front().holding;
  EXPECT_EQ(join.money_min, -400);
  EXPECT_EQ(h.shares, 83u);
  EXPECT_EQ(h.total_shares, 683u);
  EXPECT_EQ(h.level, 3u);
  EXPECT_EQ(h.earning_per_visit, h.visit_fee * 83 / 683);

  // Walking on a walk card: the card's money and the landing's dialog, in one quote.
  ps[0].position = "start";
  const Quote walk = quote_command(t.engine, ps, "p1", play(CommandType::PlayCard, "swords_2"));
  ASSERT_EQ(walk.outcomes.size(), 1u) << walk.refused.value_or("");
  const auto& w = walk.outcomes.front();
  EXPECT_EQ(w.path, (std::vector<std::string>{"start", "a", "b"}));
  EXPECT_EQ(w.stop, "b");
  ASSERT_TRUE(w.dialog.has_value());
  EXPECT_EQ(w.dialog->type, PendingActionType::InvestmentDialog);
  ASSERT_NE(paid(w, "card", "p1"), nullptr);
  EXPECT_EQ(paid(w, "card", "p1")->amount, 100u);
  EXPECT_EQ(paid(w, "card", "p1")->payer, "");
}

TEST(Quote, RandomOutcomesAreRangesNotTheDraw) {
  const Situation base{"", [](auto&) {}, {}};
  Table t(base, 5);
  std::vector<Player> ps = seats();
  // Unowned, and p1 holds no stake: the teleport may take any of them.
  const Quote q = quote_command(t.engine, ps, "p1", play(CommandType::PlayCard, "pentacles_1"));
  EXPECT_TRUE(q.random);
  std::vector<std::string> reach = q.reachable;
  std::sort(reach.begin(), reach.end());
  EXPECT_EQ(reach, (std::vector<std::string>{"a", "b", "join", "l1", "l2", "r1", "r2"}));

  // The devil: +2000 or off to jail.
  const Quote devil = quote_command(t.engine, ps, "p1", play(CommandType::PlayCard, "devil"));
  ASSERT_EQ(devil.outcomes.size(), 2u);
  EXPECT_EQ(devil.money_max, 2000);
  EXPECT_EQ(devil.money_min, 0);
  const auto jailed = [](const QuoteOutcome& o) { return o.steps.back().players[0].in_jail.value_or(false); };
  EXPECT_NE(jailed(devil.outcomes[0]), jailed(devil.outcomes[1]));
}

}  // namespace
}  // namespace velmora
