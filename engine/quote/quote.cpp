/*
 * Answers what a command would do without keeping its effects. quote_command runs the command
 * against the engine again and again: DrawEnumerator scripts the seeded RNG so each run takes a
 * different combination of draw outcomes, and TableCopy puts the board spaces and the changeable
 * resources back after every run. run_once can follow a move with the landing it leads to, then
 * gathers the path, the stop, the paired payments, the money changes, any pending dialog and the
 * player's holding on the space. Distinct outcomes are kept by their JSON text and summed up as
 * reachable stops and the player's money range, which write_quote writes out.
 */
#include "quote/quote.hpp"

#include <algorithm>
#include <limits>

#include "card_system/shield.hpp"
#include "core/resources.hpp"
#include "economy_system/causal_log.hpp"
#include "economy_system/economy_rules.hpp"
#include "facade/engine.hpp"
#include "wire/records_text.hpp"

namespace velmora {

namespace {

// Wide enough to subtract two balances without overflow.
__extension__ using I128 = __int128;

// Outcomes a single draw may have before the quote walks only the first ones.
constexpr uint64_t kMaxArity = 32;

// Walks every sequence of draw outcomes once, like an odometer: a run replays
// the choices made so far and takes the first outcome of every new draw.
class DrawEnumerator : public DrawScript {
 public:
  uint64_t pick(uint64_t arity) override {
    // A draw with too many outcomes to walk (an event's figures) keeps its first outcome, and the
    // quote says it is a sample; the draws around it are still walked.
    if (arity == 0 || arity > kMaxArity) {
      truncated_ = true;
      arity = 1;
    }
    // When replaying, return the choice recorded for this draw position.
    if (at_ < trail_.size()) return trail_[at_++].first;
    // A new draw starts at its first outcome; advance later steps through the rest.
    trail_.emplace_back(0, arity);
    ++at_;
    return 0;
  }
  // Moves to the next untried sequence; false when all were run.
  bool advance() {
    // The last draw that still has untried outcomes moves on, and exhausted draws after it are
    // dropped so the next run finds them afresh. Example: the trail (0,2),(1,2) becomes (1,2); the
    // next run replays choice 1 and starts any new draws at 0.
    at_ = 0;
    while (!trail_.empty()) {
      auto& [choice, arity] = trail_.back();
      if (choice + 1 < arity) {
        ++choice;
        return true;
      }
      trail_.pop_back();
    }
    return false;
  }
  [[nodiscard]] bool drew() const {
    // Only draws with more than one outcome count, so a draw forced to a single outcome does not
    // by itself make the quote random.
    return std::any_of(trail_.begin(), trail_.end(), [](const auto& t) { return t.second > 1; });
  }
  [[nodiscard]] bool truncated() const { return truncated_; }

 private:
  std::vector<std::pair<uint64_t, uint64_t>> trail_;  // (choice, arity) per draw
  // The next trail position to replay; advance resets it to 0 before each run.
  size_t at_ = 0;
  // Set once any draw exceeds kMaxArity or has no outcomes; it makes the quote incomplete.
  bool truncated_ = false;
};

// The resources a command may change, kept to be put back after each run.
template <class T>
struct Saved {
  // Empty when the resource did not exist, so put removes any copy the run may have added.
  std::optional<T> value;
  void take(ecs::World& w) {
    if (const T* r = w.resource<T>()) value = *r;
  }
  void put(ecs::World& w) const {
    if (value) {
      w.insert_resource(*value);
    } else {
      (void)w.remove_resource<T>();
    }
  }
};

class TableCopy {
 public:
  explicit TableCopy(ecs::World& world) : world_(world) {
    // Commands change spaces, never ids or edges: the indexes stay valid.
    if (const auto* board = world.resource<BoardResource>()) spaces_ = board->spaces;
    // Snapshots are taken once, before the first run, and every restore returns to them.
    rng_.take(world);
    jailed_.take(world);
    counter_.take(world);
    causal_.take(world);
  }
  void restore() {
    // A board that was absent at construction is not restored.
    if (auto* board = world_.resource<BoardResource>(); board != nullptr && spaces_) board->spaces = *spaces_;
    rng_.put(world_);
    jailed_.put(world_);
    counter_.put(world_);
    causal_.put(world_);
  }

 private:
  ecs::World& world_;
  std::optional<std::vector<Space>> spaces_;
  Saved<SeededRngResource> rng_;
  Saved<JailedThisTurn> jailed_;
  Saved<cards::ModifierCounter> counter_;
  Saved<CausalLogResource> causal_;
};

// The reason used for a money cause that has none, chosen by the command that produced the step.
const char* default_reason(CommandType type) {
  switch (type) {
    case CommandType::ResolveSpace: return "landing";
    case CommandType::EndTurn:
    case CommandType::EndTurnCountdown: return "turn";
    case CommandType::BuyProperty:
    case CommandType::ResolveBuyProperty: return "purchase";
    case CommandType::UpgradeProperty:
    case CommandType::ResolveUpgradeProperty: return "upgrade";
    case CommandType::ResolveLandmarkDispute: return "bid";
    case CommandType::PayRent:
    case CommandType::ResolvePayToll: return "toll";
    case CommandType::PlayPlinko: return "plinko";
    case CommandType::BuyEnergy: return "energy";
    case CommandType::RedrawHand: return "redraw";
    case CommandType::ResolveSpaceEvent: return "event";
    case CommandType::ResolveInvestment: return "investment";
    default: return "card";
  }
}

// Commands that can move the player; only these may be followed by a landing.
bool walks(CommandType type) {
  switch (type) {
    case CommandType::PlayCard:
    case CommandType::PlayReversedCard:
    case CommandType::PlayNudgedCard:
    case CommandType::PlayMovementCard:
    case CommandType::MovePlayer:
    case CommandType::ResolvePath:
    case CommandType::ResolveTarget: return true;
    default: return false;
  }
}

// Returns the first player with the id, or null.
const Player* find_player(const std::vector<Player>& players, const std::string& id) {
  for (const auto& p : players) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

// Pairs the money changes of one rule: each loser pays the gainers in event
// order, what is left over goes to or comes from the bank.
void pair_payments(const std::vector<std::pair<std::string, int64_t>>& changes, const std::string& reason,
                   const std::string& space_id, std::vector<QuotePayment>& out) {
  // Example: A -100, B +60 and C +30 give A→B 60, A→C 30 and A→bank 10. Gains are used up in order
  // across all losers, an empty id stands for the bank, and zero changes are ignored.
  std::vector<std::pair<std::string, uint64_t>> gains;
  for (const auto& [id, amount] : changes) {
    if (amount > 0) gains.emplace_back(id, static_cast<uint64_t>(amount));
  }
  size_t g = 0;
  for (const auto& [id, amount] : changes) {
    if (amount >= 0) continue;
    // A magnitude that also works for INT64_MIN.
    uint64_t loss = static_cast<uint64_t>(-(amount + 1)) + 1;
    while (loss > 0 && g < gains.size()) {
      const uint64_t moved = std::min(loss, gains[g].second);
      out.push_back({id, gains[g].first, moved, reason, space_id});
      loss -= moved;
      gains[g].second -= moved;
      if (gains[g].second == 0) ++g;
    }
    // Any loss no gainer covers goes to the bank.
    if (loss > 0) out.push_back({id, "", loss, reason, space_id});
  }
  // Any gain no loser covered comes from the bank.
  for (; g < gains.size(); ++g) {
    if (gains[g].second > 0) out.push_back({"", gains[g].first, gains[g].second, reason, space_id});
  }
}

void payments_of(const CommandResult& step, CommandType type, std::vector<QuotePayment>& out) {
  // Only consecutive causes with the same reason and space are paired together; a later cause with
  // a reason seen before starts a new group.
  std::vector<std::pair<std::string, int64_t>> group;
  std::string reason, space;
  auto flush = [&] {
    if (!group.empty()) pair_payments(group, reason, space, out);
    group.clear();
  };
  for (const auto& cause : step.money_causes) {
    // Causes that point past the step's events are skipped.
    if (cause.event_index >= step.events.size()) continue;
    const GameEvent& ev = step.events[cause.event_index];
    const std::string r = cause.reason.empty() ? default_reason(type) : cause.reason;
    if (r != reason || cause.space_id != space) {
      flush();
      reason = r;
      space = cause.space_id;
    }
    group.emplace_back(ev.player_id, ev.amount);
  }
  flush();
}

std::optional<QuoteHolding> holding_of(const BoardResource* board, const std::string& space_id,
                                       const std::string& player_id) {
  // Only Property spaces have a holding; other types and unknown ids give none.
  if (board == nullptr || space_id.empty()) return std::nullopt;
  const Space* s = board->find(space_id);
  if (s == nullptr || s->type != PropertyType::Property) return std::nullopt;
  QuoteHolding h;
  h.space_id = s->id;
  h.shares = economy::shares_of(*s, player_id);
  h.total_shares = economy::narrow(economy::total_shares(*s));
  h.pool = economy::pool_of(*s);
  h.value = economy::share_value(*s, player_id);
  h.level = s->level;
  h.visit_fee = economy::visit_fee(*s);
  h.earning_per_visit = economy::holder_cut(*s, player_id, h.visit_fee);
  return h;
}

// One run of the command (and the landing after it) on the table as it stands.
QuoteOutcome run_once(Engine& engine, const std::vector<Player>& players, const std::string& player_id,
                      const GameCommand& command, const QuoteOptions& options) {
  QuoteOutcome o;
  o.steps.push_back(engine.run(players, player_id, command));
  const CommandResult* last = &o.steps.back();
  const Player* mover = find_player(last->players, player_id);
  // A landing follows only when landings are requested, the command can walk, nothing is pending,
  // the path moved past its first node, and the mover is found and not in jail.
  if (options.follow_landing && walks(command.type) && !last->pending_action && last->path.size() > 1 &&
      mover != nullptr && !mover->in_jail.value_or(false)) {
    GameCommand landing;
    landing.type = CommandType::ResolveSpace;
    landing.space_id = mover->position;
    // At least 1, so the landing never runs with a multiplier of 0.
    landing.multiplier = std::max<uint32_t>(command.multiplier, 1);
    std::vector<Player> after = last->players;
    o.steps.push_back(engine.run(after, player_id, landing));
    // push_back may reallocate the steps, so the pointer is taken again.
    last = &o.steps.back();
  }
  for (size_t i = 0; i < o.steps.size(); ++i) {
    const auto& step = o.steps[i];
    for (size_t k = 0; k < step.path.size(); ++k) {
      // A later step starts where the one before stopped.
      if (k == 0 && !o.path.empty() && o.path.back() == step.path[0]) continue;
      o.path.push_back(step.path[k]);
    }
    // The first step's money falls back on the command's default reason; the landing's falls back
    // on ResolveSpace's.
    payments_of(step, i == 0 ? command.type : CommandType::ResolveSpace, o.payments);
    o.shields_used += step.shields_used;
  }
  mover = find_player(last->players, player_id);
  o.stop = mover != nullptr ? mover->position : std::string();
  // Players are paired by position in the two lists. Only changed balances are listed, clamped to
  // ±INT64_MAX.
  for (size_t i = 0; i < players.size() && i < last->players.size(); ++i) {
    const auto before = static_cast<I128>(players[i].money);
    const auto after = static_cast<I128>(last->players[i].money);
    if (before == after) continue;
    constexpr I128 kMax = std::numeric_limits<int64_t>::max();
    o.money.emplace_back(players[i].id, static_cast<int64_t>(std::clamp<I128>(after - before, -kMax, kMax)));
  }
  o.dialog = last->pending_action;
  // The command's own space when it names one, else the stop.
  o.holding = holding_of(engine.world().resource<BoardResource>(), command.space_id.value_or(o.stop), player_id);
  return o;
}

void write_outcome(wire::JsonWriter& w, const QuoteOutcome& o) {
  w.begin_object();
  w.key("path");
  w.begin_array();
  for (const auto& id : o.path) w.string(id);
  w.end_array();
  w.key("stop");
  w.string(o.stop);
  w.key("payments");
  w.begin_array();
  for (const auto& p : o.payments) {
    w.begin_object();
    w.key("payer");
    // Empty ids stand for the bank and are written as null.
    p.payer.empty() ? w.null() : w.string(p.payer);
    w.key("payee");
    p.payee.empty() ? w.null() : w.string(p.payee);
    w.key("amount");
    w.safe_number(p.amount);
    w.key("reason");
    w.string(p.reason);
    w.key("spaceId");
    p.space_id.empty() ? w.null() : w.string(p.space_id);
    w.end_object();
  }
  w.end_array();
  w.key("money");
  w.begin_array();
  for (const auto& [id, amount] : o.money) {
    w.begin_object();
    w.key("playerId");
    w.string(id);
    w.key("amount");
    w.safe_number(amount);
    w.end_object();
  }
  w.end_array();
  w.key("dialog");
  if (o.dialog) {
    wire::write_pending_action(w, *o.dialog);
  } else {
    w.null();
  }
  w.key("holding");
  if (o.holding) {
    const auto& h = *o.holding;
    w.begin_object();
    w.key("spaceId");
    w.string(h.space_id);
    w.key("shares");
    w.safe_number(h.shares);
    w.key("totalShares");
    w.safe_number(h.total_shares);
    w.key("pool");
    w.safe_number(h.pool);
    w.key("value");
    w.safe_number(h.value);
    w.key("level");
    w.number(h.level);
    w.key("visitFee");
    w.safe_number(h.visit_fee);
    w.key("earningPerVisit");
    w.safe_number(h.earning_per_visit);
    w.end_object();
  } else {
    w.null();
  }
  w.key("shieldsUsed");
  w.number(o.shields_used);
  w.key("spaces");
  w.begin_array();
  // The last state of every space a step changed, first change first.
  std::vector<const Space*> spaces;
  for (const auto& step : o.steps) {
    if (!step.mutated_spaces) continue;
    for (const auto& s : *step.mutated_spaces) {
      // A linear search by id keeps each space's first position and its latest state. The pointers
      // refer into o.steps, which outlives this loop.
      auto it = std::find_if(spaces.begin(), spaces.end(), [&](const Space* x) { return x->id == s.id; });
      if (it == spaces.end()) {
        spaces.push_back(&s);
      } else {
        *it = &s;
      }
    }
  }
  for (const Space* s : spaces) wire::write_space(w, *s);
  w.end_array();
  w.end_object();
}

std::string outcome_text(const QuoteOutcome& o) {
  // The whole serialised outcome serves as its identity for dropping duplicates, so outcomes that
  // differ in any written field are kept apart.
  wire::JsonWriter w(512);
  write_outcome(w, o);
  return w.take();
}

}  // namespace

Quote quote_command(Engine& engine, const std::vector<Player>& players, const std::string& player_id,
                    const GameCommand& command, const QuoteOptions& options) {
  Quote q;
  q.command = command_name(command.type);
  ecs::World& world = engine.world();
  TableCopy table(world);
  DrawEnumerator draws;
  std::vector<std::string> seen;  // outcome texts, to keep each outcome once
  // Counts every run, duplicates included; max_outcomes limits runs, not distinct outcomes.
  uint32_t runs = 0;
  try {
    for (;;) {
      // Set before every run, because restore puts back the RNG as it was copied before the first
      // run.
      if (auto* rng = world.resource<SeededRngResource>()) rng->rng.set_script(&draws);
      QuoteOutcome o = run_once(engine, players, player_id, command, options);
      // The table is restored right after each run, before serialising or the next run.
      table.restore();
      ++runs;
      std::string text = outcome_text(o);
      if (std::find(seen.begin(), seen.end(), text) == seen.end()) {
        seen.push_back(std::move(text));
        q.outcomes.push_back(std::move(o));
      }
      // The limit is checked only when another sequence remains, so a search that ends exactly at
      // the limit stays complete.
      if (!draws.advance()) break;
      if (runs >= options.max_outcomes) {
        q.complete = false;
        break;
      }
    }
  } catch (const BoundaryError& e) {
    // A refused command restores the table and reports no outcomes.
    table.restore();
    q.refused = e.what();
    q.outcomes.clear();
    return q;
  } catch (...) {
    // Other errors also restore the table before propagating.
    table.restore();
    throw;
  }
  // Random if any draw had a choice, more than one run happened, or a draw was cut short.
  q.random = draws.drew() || runs > 1 || draws.truncated();
  if (draws.truncated()) q.complete = false;
  bool first = true;
  for (const auto& o : q.outcomes) {
    if (std::find(q.reachable.begin(), q.reachable.end(), o.stop) == q.reachable.end()) q.reachable.push_back(o.stop);
    // A player absent from the money list changed by 0.
    int64_t mine = 0;
    for (const auto& [id, amount] : o.money) {
      if (id == player_id) mine = amount;
    }
    // The first outcome seeds both bounds.
    q.money_min = first ? mine : std::min(q.money_min, mine);
    q.money_max = first ? mine : std::max(q.money_max, mine);
    first = false;
  }
  return q;
}

void write_quote(wire::JsonWriter& w, const Quote& q) {
  w.begin_object();
  w.key("command");
  w.string(q.command);
  w.key("refused");
  // Null unless the command was refused.
  q.refused ? w.string(*q.refused) : w.null();
  w.key("random");
  w.boolean(q.random);
  w.key("complete");
  w.boolean(q.complete);
  w.key("reachable");
  w.begin_array();
  for (const auto& id : q.reachable) w.string(id);
  w.end_array();
  w.key("moneyMin");
  w.safe_number(q.money_min);
  w.key("moneyMax");
  w.safe_number(q.money_max);
  w.key("outcomes");
  w.begin_array();
  for (const auto& o : q.outcomes) write_outcome(w, o);
  w.end_array();
  w.end_object();
}

}  // namespace velmora
