#pragma once
// What a command would do, found by running it on a copy of the table: the
// walk, where it stops, each payment with its reason, the dialog it opens and
// the stake it leaves. A quote leaves the table and the seeded stream as they
// were. Outcomes that hang on a draw are all walked, so a random walk is
// reported as the set of spaces it can reach, never as the draw to come.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "wire/json_writer.hpp"
#include "wire/records.hpp"

namespace velmora {

class Engine;

struct QuotePayment {
  std::string payer, payee;  // empty: the bank
  uint64_t amount = 0;
  std::string reason;
  std::string space_id;
  friend bool operator==(const QuotePayment&, const QuotePayment&) = default;
};

// The active player's stake in the space the command concerns, after it.
struct QuoteHolding {
  std::string space_id;
  uint64_t shares = 0, total_shares = 0, pool = 0, value = 0;
  uint32_t level = 0;
  uint64_t visit_fee = 0;          // what a visitor without a stake would pay now
  uint64_t earning_per_visit = 0;  // the player's cut of that fee
  friend bool operator==(const QuoteHolding&, const QuoteHolding&) = default;
};

// One way the command can go. `steps` are the command and, when it ends on a
// space with nothing left to decide, the landing the client sends next.
struct QuoteOutcome {
  std::vector<CommandResult> steps;
  std::vector<std::string> path;  // the whole walk, start first
  std::string stop;
  std::vector<QuotePayment> payments;
  std::vector<std::pair<std::string, int64_t>> money;  // net change per player, input order
  std::optional<PendingAction> dialog;
  std::optional<QuoteHolding> holding;
  uint32_t shields_used = 0;
};

struct Quote {
  std::string command;             // the variant name
  std::optional<std::string> refused;  // the failure text when the command would be refused
  bool random = false;             // the outcome hangs on a draw
  bool complete = true;            // every outcome was walked
  std::vector<QuoteOutcome> outcomes;   // distinct outcomes, first found first
  std::vector<std::string> reachable;   // distinct stops over the outcomes
  int64_t money_min = 0, money_max = 0;  // the active player's net change over the outcomes
};

struct QuoteOptions {
  bool follow_landing = true;  // a walk that settles on a space goes on to ResolveSpace
  uint32_t max_outcomes = 64;  // outcomes walked before the quote reports itself incomplete
};

// Runs `command` for `player_id` on a copy of the engine's table. Never throws
// for a refused command (that is the quote's answer); throws BoundaryError for
// what send_command would refuse before running (no such player).
Quote quote_command(Engine& engine, const std::vector<Player>& players, const std::string& player_id,
                    const GameCommand& command, const QuoteOptions& options = {});

void write_quote(wire::JsonWriter& w, const Quote& quote);

}  // namespace velmora
