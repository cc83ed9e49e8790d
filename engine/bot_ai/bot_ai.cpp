/*
 * Picks commands for bot players: compute_bot_turn chooses which card to play, and
 * compute_bot_pending_action answers the pending action the engine left. Both read a list of
 * BotPlayer snapshots rather than engine components, and draw their randomness from the BotNoise
 * that bot_noise returns for the world. Board and game data come from world resources, and an
 * unknown player id or a missing resource throws BotError.
 */
#include "bot_ai/bot_ai.hpp"

#include <algorithm>
#include <limits>

#include "bot_ai/bot_noise.hpp"
#include "bot_ai/bot_scoring.hpp"
#include "core/resources.hpp"
#include "game_data/game_data.hpp"

namespace velmora {

namespace {

// 128-bit signed arithmetic in decide_investment keeps terms like invest*3 and pool minus redeem
// from wrapping or going negative in 64-bit unsigned values.
__extension__ using Int128 = __int128;

const BotPlayer* find_bot(const std::vector<BotPlayer>& players, const std::string& id) {
  auto it = std::find_if(players.begin(), players.end(), [&](const BotPlayer& p) { return p.id == id; });
  return it == players.end() ? nullptr : &*it;
}

std::string not_found(const char* entry, const std::string& id, size_t count) {
  return std::string("[BotAI] ") + entry + ": player '" + id + "' not found in " + std::to_string(count) + " players";
}

bool is_ranked(ecs::World& world) {
  const auto* mode = world.resource<GameModeResource>();
  return mode != nullptr && mode->ranked;
}

GameCommand command_of(CommandType type) {
  GameCommand c;
  c.type = type;
  return c;
}

std::string space_id_of(const PendingAction& pending) {
  return pending.space ? pending.space->id : pending.space_id;
}

// Saturating addition: a sum past the uint64 maximum yields the maximum, so a huge amount makes a
// threshold unreachable instead of wrapping to a small value.
uint64_t plus(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

// Draws one branch via noise and resumes along its first node, with the pending step count clamped
// to uint32 and the same multiplier and direction.
GameCommand choose_direction(BotNoise& noise, const PendingAction& pending) {
  const auto& paths = pending.available_paths;
  if (paths.empty()) {
    throw BotError("[BotAI] ChooseDirection: available_paths is empty \u2014 this is a board/movement bug");
  }
  const uint32_t i = noise.index(static_cast<uint32_t>(paths.size()));
  if (paths[i].empty()) {
    throw BotError("[BotAI] ChooseDirection: path at index " + std::to_string(i) +
                   " is empty \u2014 this is a board/movement bug");
  }
  GameCommand c = command_of(CommandType::ResolvePath);
  c.next_node_id = paths[i].front();
  c.remaining_steps = static_cast<uint32_t>(std::min<uint64_t>(pending.amount, std::numeric_limits<uint32_t>::max()));
  c.multiplier = pending.multiplier;
  c.is_backwards = pending.is_backwards;
  return c;
}

GameCommand answer_dialog(CommandType type, const PendingAction& pending, bool accept) {
  GameCommand c = command_of(type);
  c.space_id = space_id_of(pending);
  c.accept = accept;
  return c;
}

// Takeover cost is max(30% of invest, 50) plus pool minus redeem. Example: invest 200, pool 500,
// redeem 100 gives 60 + 400 = 460. Each noise.unit() is drawn only when the conditions before it
// hold, so the number of draws depends on the state.
InvestmentAction decide_investment(BotNoise& noise, const BotPlayer& bot, const PendingAction& pending) {
  using A = InvestmentAction;
  const Int128 invest = pending.invest_amount;
  const Int128 redeem = pending.redeem_amount;
  const Int128 money = bot.money;
  const uint64_t total = pending.total_shares;
  const uint64_t shares = pending.player_shares;
  const std::optional<uint64_t> pool = pending.space ? pending.space->investment_pool : std::nullopt;
  const Int128 takeover = std::max<Int128>(invest * 3 / 10, 50) + (pool ? static_cast<Int128>(*pool) - redeem : 0);
  const auto i = static_cast<double>(pending.invest_amount);
  const auto r = static_cast<double>(pending.redeem_amount);

  // Nobody holds shares yet: invest unless money is below invest plus 50.
  if (shares == 0 && total == 0) return money < invest + 50 ? A::Skip : A::Invest;
  if (shares == 0) {
    // One draw decides both: below 0.22 with money of at least takeover + 150 means a takeover,
    // and below 0.58 means a short attack, as does an unaffordable invest. Example: with takeover
    // 460, money 700 and u = 0.1, the bot takes over, since 700 >= 610.
    const double u = noise.unit();
    if (u < 0.22 && money >= takeover + 150) return A::HostileTakeover;
    return (u < 0.58 || invest > money) ? A::ShortAttack : A::Invest;
  }
  // The bot is a holder here: with two or more co-investors and redeem at least 1.2 times invest,
  // it redeems half the time. At 1.3 times it always redeems when invest is unaffordable,
  // otherwise with a 0.45 chance.
  if (pending.co_investor_count >= 2 && r >= 1.2 * i && noise.unit() < 0.5) return A::Redeem;
  if (1.3 * i <= r) {
    if (money < invest) return A::Redeem;
    if (noise.unit() < 0.45) return A::Redeem;
  }
  if (money >= takeover + 200 && total > shares && noise.unit() < 0.25) return A::HostileTakeover;
  return money < invest + 80 ? A::Redeem : A::Invest;
}

// A Teleport effect targets a space even when target_type names none of these.
bool targets_space(const PendingAction& pending) {
  const auto& t = pending.target_type;
  return t == "space" || t == "tile" || t == "node" || t == "property" ||
         (pending.effect_on_target && pending.effect_on_target->type == CardActionType::Teleport);
}

// Space targets: a random priced property or giant landmark, else any space; with no board,
// target_id stays unset. Player targets: a random non-bankrupt opponent. The multiplier is clamped
// to 1..5 only for player targets.
GameCommand select_target(ecs::World& world, BotNoise& noise, const std::vector<BotPlayer>& players,
                          const BotPlayer& bot, const PendingAction& pending) {
  GameCommand c = command_of(CommandType::ResolveTarget);
  c.card_id = pending.card_id.value_or("");
  if (targets_space(pending)) {
    std::vector<const Space*> candidates;
    if (const auto* board = world.resource<BoardResource>()) {
      for (const auto& s : board->spaces) {
        if (s.type == PropertyType::Property && (s.price > 0 || s.is_giant_landmark.value_or(false))) {
          candidates.push_back(&s);
        }
      }
      if (candidates.empty()) {
        for (const auto& s : board->spaces) candidates.push_back(&s);
      }
    }
    if (!candidates.empty()) c.target_id = candidates[noise.index(static_cast<uint32_t>(candidates.size()))]->id;
    c.multiplier = pending.multiplier;
    return c;
  }
  std::vector<const BotPlayer*> opponents;
  for (const auto& p : players) {
    if (p.id != bot.id && !p.is_bankrupt) opponents.push_back(&p);
  }
  if (!opponents.empty()) c.target_id = opponents[noise.index(static_cast<uint32_t>(opponents.size()))]->id;
  c.multiplier = std::clamp<uint32_t>(pending.multiplier, 1, 5);
  return c;
}

}  // namespace

GameCommand compute_bot_turn(ecs::World& world, const std::vector<BotPlayer>& players, const std::string& player_id,
                             const std::string& persona) {
  const BotPlayer* bot = find_bot(players, player_id);
  if (bot == nullptr) throw BotError(not_found("compute_bot_turn", player_id, players.size()));
  const bool ranked = is_ranked(world);
  // In ranked mode energy is ignored; casual bots with zero energy just end the turn.
  if (bot->hand.empty() || bot->is_bankrupt || (!ranked && bot->energy == 0)) return command_of(CommandType::EndTurn);

  const auto* board = world.resource<BoardResource>();
  if (board == nullptr) throw BotError("[BotAI] compute_bot_turn: BoardResource missing from ECS world");
  const auto* data = world.resource<GameDataResource>();
  if (data == nullptr) throw BotError("[BotAI] compute_bot_turn: GameDataResource missing from ECS world");

  BotNoise& noise = bot_noise(world);
  const bool aggressive = persona == "aggressive";
  const BotCard* chosen = nullptr;
  // Each card scores card_score plus noise.range(-100, 100), aggressive bots add noise.range(0,
  // 199), and jailed bots add 5000 to "judgement". The strict comparison keeps the first card on
  // ties, and a card must beat -1,000,000 to be chosen.
  int64_t best = -1'000'000;
  for (const auto& card : bot->hand) {
    int64_t score = bots::card_score(*board, *data, *bot, card, ranked);
    if (bot->in_jail && card.card_id == "judgement") score += 5000;
    score += noise.range(-100, 100);
    if (aggressive) score += noise.range(0, 199);
    if (score > best) {
      best = score;
      chosen = &card;
    }
  }
  if (chosen == nullptr) return command_of(CommandType::EndTurn);
  GameCommand play = command_of(CommandType::PlayCard);
  // The instance id is played, not the card type id.
  play.card_id = chosen->id;
  play.multiplier = 1;
  return play;
}

GameCommand compute_bot_pending_action(ecs::World& world, const std::vector<BotPlayer>& players,
                                       const std::string& player_id, const PendingAction& pending,
                                       const std::string& persona) {
  const BotPlayer* bot = find_bot(players, player_id);
  if (bot == nullptr) throw BotError(not_found("compute_bot_pending_action", player_id, players.size()));
  BotNoise& noise = bot_noise(world);
  using P = PendingActionType;
  switch (pending.type) {
    case P::ChooseDirection:
      return choose_direction(noise, pending);
    case P::LandmarkDispute:
      // Accepts when money covers the amount plus 50.
      return answer_dialog(CommandType::ResolveLandmarkDispute, pending, bot->money >= plus(pending.amount, 50));
    case P::BuyPropertyDialog: {
      const bool giant = pending.space && pending.space->is_giant_landmark.value_or(false);
      // Needs amount + 100, or + 50 for a giant landmark. An aggressive bot lowers this to amount
      // + 20 with a 0.7 chance, so a 300 price needs 400 or, on a lucky draw, 320.
      uint64_t threshold = plus(pending.amount, giant ? 50 : 100);
      if (persona == "aggressive" && noise.unit() < 0.7) threshold = plus(pending.amount, 20);
      return answer_dialog(CommandType::ResolveBuyProperty, pending, bot->money >= threshold);
    }
    case P::UpgradePropertyDialog:
      return answer_dialog(CommandType::ResolveUpgradeProperty, pending, bot->money >= plus(pending.amount, 100));
    case P::InvestmentDialog: {
      GameCommand c = command_of(CommandType::ResolveInvestment);
      c.space_id = space_id_of(pending);
      c.action = decide_investment(noise, *bot, pending);
      return c;
    }
    case P::SelectTarget:
      return select_target(world, noise, players, *bot, pending);
    case P::PlayEvent: {
      GameCommand c = command_of(CommandType::ResolveEvent);
      c.card_id = pending.card_id.value_or("");
      c.event_type = pending.event_type;
      // Events are always answered with outcome 1.
      c.outcome = 1;
      return c;
    }
    case P::SpaceEventDialog: {
      GameCommand c = command_of(CommandType::ResolveSpaceEvent);
      c.space_id = space_id_of(pending);
      return c;
    }
  }
  // Reached only for a type value outside the listed cases.
  throw BotError("[BotAI] compute_bot_pending_action: unknown pending action");
}

}  // namespace velmora
