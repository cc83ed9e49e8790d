// Generated space events: the situation around the lander, the decision table,
// the texts of both modes, and applying a stored event.
#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <cctype>
#include <cstdint>

#include "card_system/effects.hpp"
#include "economy_system/causal_log.hpp"
#include "economy_system/economy_internal.hpp"
#include "economy_system/economy_rules.hpp"
#include "economy_system/economy_system.hpp"
#include "landing/landing.hpp"
#include "landing/mythos_events.hpp"

namespace velmora {

namespace {

// Fills each "{}" of `pattern` with the next argument.
std::string fill(std::string_view pattern, std::initializer_list<std::string> args) {
  // Copies the text between holes and appends one argument per "{}". Once the arguments run out,
  // the rest of the pattern is copied as is, holes included, and extra arguments are dropped.
  // Example: fill("a{}b{}", {"1"}) gives "a1b{}".
  std::string out;
  auto arg = args.begin();
  size_t pos = 0;
  while (pos < pattern.size()) {
    const size_t hole = pattern.find("{}", pos);
    if (hole == std::string_view::npos || arg == args.end()) {
      out.append(pattern.substr(pos));
      break;
    }
    out.append(pattern.substr(pos, hole - pos)).append(*arg++);
    pos = hole + 2;
  }
  return out;
}

std::string num(uint64_t v) { return std::to_string(v); }
std::string num(int64_t v) { return std::to_string(v); }

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that itself contains `from` is
  // not replaced again.
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
  }
}

// A space can feature in an event only if it is a Property that has a price or counts as a giant.
bool is_candidate(const Space& s) { return s.type == PropertyType::Property && (s.price > 0 || economy::is_giant(s)); }

// ---- The situation -----------------------------------------------------------

struct Rival {
  ecs::Entity entity;
  std::string id, name;
  // worth is cash plus stakes on every space, added with saturation.
  uint64_t money = 0, worth = 0;
};

struct Situation {
  std::string player_id;
  // Used when the player has no Wallet.
  uint64_t money = 1500;
  // Where texts and bonuses point: the top stake, else the highest market value, else the first
  // candidate; null on a board without candidates.
  const Space* featured = nullptr;
  const Space* top_stake = nullptr;  // A
  // Kept when nothing is featured.
  std::string label = "【联邦大厅】";
  // Cash plus stakes on candidate spaces only.
  uint64_t self_worth = 0;
  // The solvent other player with the highest worth; empty when there is none.
  std::optional<Rival> richest;
  std::optional<CashOutEntry> own_cash_out, rival_cash_out;
  // The rival's cash when a rival cash-out was picked; it caps the steal in decide.
  uint64_t rival_cash_out_money = 0;
};

uint64_t worth_on_board(const BoardResource& board, const std::string& id, bool candidates_only) {
  // The sum saturates, so a huge holding pins it at the maximum instead of wrapping. The lander's
  // own worth passes true (candidates only), while rivals pass false and count every space.
  uint64_t sum = 0;
  for (const auto& s : board.spaces) {
    if (!candidates_only || is_candidate(s)) sum = saturating_add(sum, economy::stake_value(s, id));
  }
  return sum;
}

// The entry it returns is taken out of the log.
std::optional<CashOutEntry> take_entry(CausalLogResource* log, size_t index_from_front) {
  // A missing log yields no entry. The index must be valid, which callers ensure by scanning
  // within the current size. Erasing the entry means one cash-out feeds at most one event.
  if (log == nullptr) return std::nullopt;
  CashOutEntry e = log->entries[index_from_front];
  log->entries.erase(log->entries.begin() + static_cast<std::ptrdiff_t>(index_from_front));
  return e;
}

Situation read_situation(CommandContext& ctx, ecs::Entity player, const BoardResource& board) {
  Situation s;
  s.player_id = ctx.player_id_of(player);
  if (const auto* w = ctx.try_component<Wallet>(player)) s.money = w->money;

  // One pass finds the first candidate, the highest market value and the player's top stake; the
  // strict > keeps the earliest space on ties.
  const Space* first = nullptr;
  const Space* best_market = nullptr;
  uint64_t best_market_value = 0, best_stake = 0;
  for (const auto& space : board.spaces) {
    if (!is_candidate(space)) continue;
    if (first == nullptr) first = &space;
    const uint64_t market = economy::market_value(space);
    if (market > best_market_value) best_market_value = market, best_market = &space;
    const uint64_t stake = economy::stake_value(space, s.player_id);
    if (stake > best_stake) best_stake = stake, s.top_stake = &space;
  }
  s.self_worth = saturating_add(s.money, worth_on_board(board, s.player_id, true));
  // Priority order: own top stake, then the highest market value, then the first candidate.
  s.featured = s.top_stake ? s.top_stake : best_market ? best_market : first;
  if (s.featured) s.label = "【" + s.featured->name + "】";

  if (const auto* index = ctx.world().resource<PlayerIndex>()) {
    for (const auto& [id, e] : index->entries) {
      // Skips the lander by entity and by id, and skips bankrupt players.
      if (e == player || id == s.player_id || economy::is_bankrupt(ctx, e)) continue;
      Rival r{e, id, "", economy::money_of(ctx, e), 0};
      if (const auto* identity = ctx.try_component<Identity>(e)) r.name = identity->name;
      r.worth = saturating_add(r.money, worth_on_board(board, id, false));
      if (!s.richest || r.worth >= s.richest->worth) s.richest = r;  // later wins a tie
    }
  }
  return s;
}

// Newest first: the player's own cash-out, else a solvent rival's.
void find_cash_outs(CommandContext& ctx, Situation& s) {
  // Two backward scans, so the newest entry wins: first the player's own, then another player's
  // that still resolves to an entity, is solvent and holds at least 40. An own cash-out stops the
  // rival search. The chosen entry is removed from the log.
  auto* log = ctx.world().resource<CausalLogResource>();
  if (log == nullptr) return;
  for (size_t i = log->entries.size(); i-- > 0;) {
    if (log->entries[i].player_id == s.player_id) {
      s.own_cash_out = take_entry(log, i);
      return;
    }
  }
  for (size_t i = log->entries.size(); i-- > 0;) {
    const auto rival = ctx.entity_of(log->entries[i].player_id);
    if (!rival || economy::is_bankrupt(ctx, *rival)) continue;
    const uint64_t money = economy::money_of(ctx, *rival);
    // decide's other steal case uses the same floor (money > 39).
    if (money < 40) continue;
    s.rival_cash_out_money = money;
    s.rival_cash_out = take_entry(log, i);
    return;
  }
}

struct Draws {
  // Used when the world has no seeded RNG. Roll 30 is below both the 38 and the 40 thresholds in
  // decide.
  uint32_t roll = 30, a = 130, b = 120, c = 80, k = 1;
};

Draws draw(CommandContext& ctx) {
  // All five values are drawn on every call, in a fixed order, whatever case decide takes, so each
  // event advances the seeded stream by the same number of draws.
  auto* seeded = ctx.world().resource<SeededRngResource>();
  if (seeded == nullptr) return {};
  auto& rng = seeded->rng;
  Draws d;
  d.roll = rng.range_u32(0, 99);
  d.a = rng.range_u32(100, 180);
  d.b = rng.range_u32(90, 160);
  d.c = rng.range_u32(60, 110);
  d.k = rng.range_u32(1, 2);
  return d;
}

// ---- The decision ------------------------------------------------------------

struct Row {
  int theme = 0;
  bool gain = false;
  // Signed money for the lander; a negative value is a payment.
  int64_t reward = 0;
  // Both bonuses target the featured space; resolve_space_event decides how they combine.
  uint64_t pool_bonus = 0, bonus_shares = 0;
  // resolve_space_event takes up to `steal` from this rival's wallet.
  std::optional<std::string> rival;
  uint64_t steal = 0;
  std::vector<CardAction> effects;
  std::string cause;
  // When set, this overrides the theme's setups in compose_mythos_description. When empty, the
  // four setups compete.
  std::optional<std::string> setup;
  // detail is the outcome sentence in casual games; ranked games rewrite it, along with the
  // summary.
  std::string detail, summary, title;
};

CardAction walk(int64_t steps) {
  CardAction a;
  a.type = CardActionType::Walk;
  a.value = steps;
  return a;
}

// The first matching case wins, in this order: own cash-out, rival cash-out, the two stake cases,
// the two rich-list cases, then the roll alone. Rows are aggregate-initialised in field order:
// theme, gain, reward, pool_bonus, bonus_shares, rival, steal, effects, cause, setup, detail,
// summary, title.
Row decide(const Situation& s, const Draws& d) {
  const std::string& label = s.label;
  const std::string a = num(uint64_t{d.a}), b = num(uint64_t{d.b}), c = num(uint64_t{d.c}), k = num(uint64_t{d.k});
  Row r;
  if (s.own_cash_out) {
    const auto& e = *s.own_cash_out;
    // a spans 100..180, so a/2 spans 50..90 and p spans 75..90. For example, a = 130 gives 65,
    // which is raised to 75. The lander loses p and the pool gains the same p.
    const uint64_t p = std::max<uint64_t>(d.a / 2, 75);
    r = {3, false, -static_cast<int64_t>(p), p, 0, {}, 0, {},
         fill("🔗 因果：刚从【{}】套现 ${}", {e.space_name, num(e.amount)}),
         fill("刚从【{}】套现走路太飘", {e.space_name}),
         fill("赔了 ${} 干洗费却帮{}底池涨了 +${}", {num(p), label, num(p)}),
         fill("💸 -${} ➔ 🔥 {}底池 +${}", {num(p), label, num(p)}), "📱 走路太飘踩水坑"};
  } else if (s.rival_cash_out) {
    const auto& e = *s.rival_cash_out;
    // The rival held at least 40. For example, rival cash 50 and a = 130 give a steal of 50.
    const uint64_t steal = std::min<uint64_t>(s.rival_cash_out_money, d.a);
    r = {2, true, static_cast<int64_t>(steal), d.c, d.c, e.player_id, steal, {},
         fill("🔗 因果：对手刚从【{}】跑路", {e.space_name}),
         fill("对手刚从【{}】套现准备溜走", {e.space_name}),
         fill("当场截胡 +${} 还白捡{} +{} 原始股", {num(steal), label, c}),
         fill("🍌 截胡 +${} · 🎁 {} +{}股", {num(steal), label, c}), "🍌 截胡跑路封口费"};
  } else if (s.top_stake && d.roll < 38) {
    // With a top stake, roll 0..37 gives this gain and 38..54 gives the sponsorship loss. A roll
    // of 55 or more falls through to the rich-list cases and can never reach the lucky case below,
    // which needs roll < 40.
    const std::string& name = s.top_stake->name;
    r = {1, true, d.a, d.b, 0, {}, 0, {},
         fill("🔗 因果：身为【{}】合投股东", {name}),
         fill("你投资的【{}】门口摆起网红夜市摊", {name}),
         fill("顺手替你持股的【{}】底池引流 +${}", {name, b}),
         fill("💰 +${} · 📈 【{}】底池 +${}", {a, name, b}), fill("🍢 夜市带火【{}】", {name})};
  } else if (s.top_stake && d.roll < 55) {
    const std::string& name = s.top_stake->name;
    // For example, b = 120 becomes 160, used for both the pool and the text.
    const std::string boosted = num(uint64_t{d.b} + 40);
    r = {4, false, -70, uint64_t{d.b} + 40, 0, {}, 0, {},
         fill("🔗 因果：身为【{}】明星股东", {name}),
         fill("路过自家持股的【{}】被居委会大妈拉住", {name}),
         fill("掏 ${} 赞助音响却让【{}】底池暴涨 +${}", {"70", name, boosted}),
         fill("💸 -${} ➔ 📈 【{}】底池 +${}", {"70", name, boosted}), "🐕 赞助大妈引爆底池"};
  } else if (s.self_worth > saturating_add(s.richest ? s.richest->worth : 0, 150)) {
    // The lander leads the richest rival by more than 150; with no rival, the bar is 150 itself.
    // saturating_add keeps a huge rival worth from wrapping.
    r = {4, false, -80, d.b, d.c, {}, 0, {},
         "🔗 因果：稳居富豪榜 #1 树大招风",
         std::string("刚登顶富豪榜第一就被整条街熟人认了出来"),
         fill("被迫发红包却获赠{} +{} 原始股", {label, c}),
         fill("🧧 -${} ➔ 🎁 {} +{}股 (底池 +${})", {"80", label, c, b}), "🐕 首富被拉去发红包"};
  } else if (s.richest && s.richest->worth > saturating_add(s.self_worth, 150) && s.richest->money > 39) {
    // The steal is capped by the richest rival's cash, and a walk of k steps follows.
    const uint64_t steal = std::min<uint64_t>(d.a, s.richest->money);
    r = {0, true, static_cast<int64_t>(steal), d.c, d.c, s.richest->id, steal, {walk(d.k)},
         fill("🔗 因果：首富【{}】当街高调炫富", {s.richest->name}),
         fill("偶遇榜一首富【{}】在茶水间高调炫富", {s.richest->name}),
         fill("顺走首富 +${} 并白嫖{} +{} 原始股", {num(steal), label, c}),
         fill("☕ 薅首富 +${} · 🎁 {} +{}股 · 🏃 +{}步", {num(steal), label, c, k}), "☕ 摸鱼逆袭薅首富"};
  } else if (d.roll < 40) {
    // No setup, so the theme's own setups are used.
    r = {5, true, d.a, d.b, d.c, {}, 0, {},
         "🔗 因果：街头转角偶遇锦鲤", std::nullopt,
         fill("白捡{} +{} 原始股且底池同步 +${}", {label, c, b}),
         fill("🎰 +${} · 🎁 {} +{}股 (底池 +${})", {a, label, c, b}), "🎰 锦鲤附体白捡干股"};
  } else if (d.roll < 75) {
    // Collects every rent first, then walks k steps.
    CardAction rents;
    rents.type = CardActionType::CollectAllRents;
    r = {0, true, d.a, d.b, 0, {}, 0, {rents, walk(d.k)},
         "🔗 因果：打工人带薪摸鱼奇遇", std::nullopt,
         fill("引爆全街合投分红还顺势多走 {} 步", {k}),
         fill("☕ +${} · 🔥 全街分红 · 🏃 +{}步", {a, k}), "☕ 摸鱼引爆全街分红"};
  } else {
    // For example, c = 80 gives 100 shares.
    const std::string shares = num(uint64_t{d.c} + 20);
    r = {2, false, -75, d.b, uint64_t{d.c} + 20, {}, 0, {},
         "🔗 因果：平地摔跤因祸得福", std::nullopt,
         fill("花 ${} 消灾却获老板送{} +{} 原始股", {"75", label, shares}),
         fill("💸 -${} ➔ 🎁 {} +{}股 (底池 +${})", {"75", label, shares, b}), "🍌 平地摔跤因祸得福"};
  }
  return r;
}

// Negating v + 1 and adding one back also handles INT64_MIN, whose plain negation overflows.
// Example: v = -5 gives 4 + 1 = 5.
uint64_t magnitude(int64_t v) { return v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v); }

// Ranked games have no co-investment: shares are paid out as money and the
// texts speak of landlords instead of shareholders.
void adjust_for_ranked(Row& r, SpaceEventConfig& config, std::string& outcome) {
  // Shares count as money here: a reward of -75 with 100 bonus shares gives +25. The pool bonus is
  // dropped.
  config.reward_money = r.reward + static_cast<int64_t>(r.bonus_shares);
  config.pool_bonus = 0;
  config.bonus_shares = 0;
  const int64_t money = config.reward_money;
  // The casual detail is replaced by a plain cash sentence built from the net amount.
  outcome = money == 0  ? std::string("全身而退毫发无损")
            : money < 0 ? fill("当场赔付现金罚单 -${}", {num(magnitude(money))})
                        : fill("现场收获现金红利 +${}", {num(magnitude(money))});
  // Only the listed phrases change; titles without them stay as decide wrote them.
  replace_all(r.title, "白捡干股", "喜提横财");
  replace_all(r.title, "引爆底池", "场面失控");
  replace_all(r.title, "全街分红", "全街收租");
  replace_all(r.cause, "合投股东", "地产大亨");
  replace_all(r.cause, "明星股东", "核心房东");
  std::string summary = money < 0 ? fill("💸 -${}", {num(magnitude(money))}) : fill("💰 +${}", {num(magnitude(money))});
  // Steps are summed over Walk and Jump effects. The walking part is added only when that sum is
  // positive.
  int64_t steps = 0;
  for (const auto& e : r.effects) {
    if (e.type == CardActionType::Walk || e.type == CardActionType::Jump) steps += e.value;
  }
  if (!r.effects.empty() && steps > 0) summary = fill("{} · 🏃 +{}步", {summary, num(steps)});
  r.summary = std::move(summary);
}

}  // namespace

SpaceEventConfig generate_space_event(CommandContext& ctx, ecs::Entity player, const Space& space,
                                      mythos::UniformSource& wording) {
  (void)space;  // the event is about the lander's situation, wherever it happens
  // With no board resource, the situation is read from this empty board: no featured space, the
  // default label and no stakes.
  static const BoardResource kNoBoard;
  const auto* board = ctx.world().resource<BoardResource>();
  Situation s = read_situation(ctx, player, board ? *board : kNoBoard);
  // Must follow read_situation, which fills player_id. It also removes the chosen cash-out from
  // the causal log.
  find_cash_outs(ctx, s);
  // Advances the seeded RNG. The wording draws come from the separate `wording` source.
  const Draws d = draw(ctx);
  Row r = decide(s, d);

  SpaceEventConfig config;
  std::string outcome = r.detail;
  if (ctx.ranked()) {
    adjust_for_ranked(r, config, outcome);
  } else {
    config.reward_money = r.reward;
    config.pool_bonus = r.pool_bonus;
    config.bonus_shares = r.bonus_shares;
  }
  const MythosTheme& theme = mythos_theme(r.theme);
  config.title = r.title;
  config.description = compose_mythos_description(r.theme, r.setup, r.gain, outcome, wording);
  // Effects stay unset when the row has none.
  if (!r.effects.empty()) config.effects = r.effects;
  config.theme_id = std::string(theme.id);
  config.theme_name = std::string(theme.name);
  config.theme_icon = std::string(theme.icon);
  config.cause_tag = r.cause;
  config.effect_summary = r.summary;
  // Set in both modes. In ranked games both bonuses are zero, so resolve_space_event leaves the
  // target alone.
  if (s.featured) config.target_space_id = s.featured->id;
  config.rival_player_id = r.rival;
  config.steal_amount = r.steal;
  return config;
}

SpaceEventConfig generate_space_event(CommandContext& ctx, ecs::Entity player, const Space& space) {
  // A fresh source per event, so the sentence can vary between calls while the amounts still
  // follow the seeded rules.
  EntropyUniformSource wording;
  return generate_space_event(ctx, player, space, wording);
}

SpaceEventConfig crossroads_event(CommandContext& ctx, const Space& hub, uint32_t m) {
  const auto* board = ctx.world().resource<BoardResource>();
  // Unlike generate_space_event, this requires the board.
  if (board == nullptr) throw EngineError::component_missing("BoardResource");
  const bool ranked = ctx.ranked();
  // m times the hub's pool, with 300 as both the floor and the default. For example, m = 2 with a
  // 500 pool gives 1000; with a 100 pool or none it gives 600. saturating_mul keeps large values
  // from wrapping.
  const uint64_t h = saturating_mul(m, hub.investment_pool ? std::max<uint64_t>(*hub.investment_pool, 300) : 300);

  SpaceEventConfig config;
  config.title = "🚇 黄金交通枢纽 · 客流金池全收";
  config.theme_id = "golden_hub";
  config.theme_name = "黄金交通枢纽 · 地铁快线";
  config.theme_icon = "🚇";
  config.cause_tag = "🚇 十字路口过境繁荣金池全额提现";
  // Capped at INT64_MAX because the reward is signed.
  config.reward_money = static_cast<int64_t>(std::min<uint64_t>(h, INT64_MAX));
  // Ranked games return here with cash only: no pool bonus, no shares and no target.
  if (ranked) {
    config.description = fill("精准停靠城市十字咽喉！你一把提走了过往财阀累积的 +${} 客流繁荣金池！", {num(h)});
    config.effect_summary = fill("💰 提走枢纽金池 +${}", {num(h)});
    return config;
  }
  // For example, m = 2 gives a 500 pool bonus and 400 shares.
  config.pool_bonus = uint64_t{m} * 250;
  config.bonus_shares = uint64_t{m} * 200;
  // The best property: giant first, then the larger pool, then the higher price; later wins a full tie.
  const Space* target = nullptr;
  auto key = [](const Space& s) { return std::tuple(economy::is_giant(s), economy::pool_of(s), s.price); };
  for (const auto& s : board->spaces) {
    // The tuples compare the giant flag first, then the pool, then the price. The >= lets a later
    // equal space replace an earlier one.
    if (is_candidate(s) && (target == nullptr || key(s) >= key(*target))) target = &s;
  }
  // Text fallback when no space qualifies; no target id is set then.
  const std::string name = target ? target->name : "核心地标";
  if (target) config.target_space_id = target->id;
  const std::string shares = num(config.bonus_shares), pool = num(config.pool_bonus);
  config.description = fill(
      "精准停靠城市十字咽喉！你一把提走了过往财阀累积的 +${} 客流繁荣金池，并搭乘地铁快线直投【{}】，获赠 +{} "
      "原始股（底池估值暴涨 +${}）！",
      {num(h), name, shares, pool});
  config.effect_summary = fill("💰 提走枢纽金池 +${} · 🎁 【{}】 +{}股 (底池 +${})", {num(h), name, shares, pool});
  return config;
}

// Applies a stored event in order: money first (the steal, then the net reward), then the
// crossroads reset, then the pool and share bonus, then any card effects, which may leave a
// pending action.
SpaceEventResolution resolve_space_event(CommandContext& ctx, ecs::Entity player, const std::string& space_id) {
  const auto* identity = ctx.try_component<Identity>(player);
  if (identity == nullptr) throw EngineError::component_missing("PlayerMarker");
  const std::string player_id = identity->id;
  auto* board = ctx.world().resource<BoardResource>();
  if (board == nullptr) throw EngineError::component_missing("BoardResource");
  Space* space = board->find(space_id);
  if (space == nullptr) throw EngineError::component_missing("resolve_space_event: space '" + space_id + "' not found");

  // Tags the money changes below with the event reason and this space.
  ctx.set_money_reason("event", space->id);
  economy::MoneyWatch money_events(ctx);
  std::optional<SpaceEventConfig> config;
  if (space->space_event) {
    const auto& ev = *space->space_event;
    // Casual games use the casual variant when one is stored. Otherwise, and always in ranked
    // games, the ranked variant is used.
    config = (!ctx.ranked() && ev.casual_mode) ? *ev.casual_mode : ev.ranked_mode;
  }

  if (config) {
    int64_t reward = config->reward_money;
    // Steal rows carry a reward equal to the steal, so the net below becomes exactly what was
    // taken. Example: reward 130, steal 130 and rival cash 50 give 50.
    if (config->steal_amount > 0 && config->rival_player_id) {
      uint64_t taken = 0;
      if (const auto rival = ctx.entity_of(*config->rival_player_id)) {
        // A rival's shield blocks the steal and leaves taken at 0. The shield is not consulted
        // when the rival is the player.
        if (*rival == player || !economy::shield_absorbs(ctx, *rival)) {
          Wallet* w = ctx.try_component<Wallet>(*rival);
          if (w == nullptr) throw EngineError::component_missing("Wallet");
          taken = std::min(w->money, config->steal_amount);
          w->money -= taken;
        }
      }
      // Signed sum in 128 bits: reward - steal + taken cannot overflow there.
      __extension__ const __int128 total =
          static_cast<__int128>(reward) - static_cast<__int128>(config->steal_amount) + static_cast<__int128>(taken);
      reward = total > INT64_MAX ? INT64_MAX : total < INT64_MIN ? INT64_MIN : static_cast<int64_t>(total);
    }
    if (reward < 0) {
      // A shield on the player cancels the whole payment. Otherwise pay_money takes the magnitude.
      if (!economy::shield_absorbs(ctx, player)) pay_money(ctx, player, magnitude(reward), std::nullopt);
    } else if (reward > 0) {
      // Gains saturate at the wallet's maximum.
      economy::require_wallet(ctx, player).money =
          saturating_add(economy::require_wallet(ctx, player).money, static_cast<uint64_t>(reward));
    }
  }

  SpaceEventResolution result;
  if (space->type == PropertyType::Crossroads) {
    // Every resolution on a crossroads resets its pool to 200, whether or not an event is stored.
    space->investment_pool = 200;
    ctx.mark_space_mutated(space->id);
    result.updated_space_id = space->id;
  }
  // Without a stored event, only the crossroads reset applies.
  if (!config) return result;

  if ((config->pool_bonus != 0 || config->bonus_shares != 0) && config->target_space_id) {
    Space* target = board->find(*config->target_space_id);
    // Ranked games leave owned spaces alone. A missing target is skipped.
    if (target != nullptr && !(ctx.ranked() && target->owner_id)) {
      // With shares, the pool grows by the larger of the two figures; otherwise it grows by
      // pool_bonus. The crossroads with m = 1 gives max(200, 250) = 250.
      const uint64_t bonus = config->bonus_shares == 0 ? config->pool_bonus : std::max(config->bonus_shares, config->pool_bonus);
      target->investment_pool = saturating_add(economy::pool_of(*target), bonus);
      // A bonus lifts an unbuilt space to level 1.
      if (target->level == 0) target->level = 1;
      if (config->bonus_shares > 0) {
        if (!target->investor_shares) target->investor_shares.emplace();
        auto& mine = (*target->investor_shares)[player_id];
        mine = saturating_add(mine, config->bonus_shares);
        // More than two holders make the space a giant landmark.
        if (economy::holder_count(*target) > 2) target->is_giant_landmark = true;
      }
      ctx.mark_space_mutated(target->id);
      // Replaces the crossroads id when both spaces changed.
      result.updated_space_id = target->id;
    }
  }

  if (config->effects && !config->effects->empty()) {
    money_events.finish();  // the effects report their own money changes
    // Effects start at the player's current node when it is set and not all whitespace; otherwise
    // they start at the event's space.
    std::string start = space_id;
    if (const auto* pos = ctx.try_component<Position>(player); pos && !pos->node_id.empty()) {
      const bool blank = std::all_of(pos->node_id.begin(), pos->node_id.end(),
                                     [](unsigned char ch) { return std::isspace(ch) != 0; });
      if (!blank) start = pos->node_id;
    }
    EffectRun run = execute_actions(ctx, player, *config->effects, {start}, 1, false, 0);
    if (run.pending && (run.pending->type == PendingActionType::SelectTarget ||
                        run.pending->type == PendingActionType::PlayEvent)) {
      // Pending choices without a usable card id are labelled as coming from a space event.
      if (!run.pending->card_id || run.pending->card_id->empty() || *run.pending->card_id == "unknown") {
        run.pending->card_id = "space_event";
      }
    }
    result.path = std::move(run.path);
    result.pending = std::move(run.pending);
  }
  return result;
}

}  // namespace velmora
