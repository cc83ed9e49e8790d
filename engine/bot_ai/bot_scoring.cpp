/*
 * Rates a bot's cards by where each card would leave it. The last movement effect gives a stride,
 * simulate_walk follows the board's links to an end node, and landing_score values that node by
 * its ownership and shares. Cards without a known definition or a movement stride get a flat
 * score.
 */
#include "bot_ai/bot_scoring.hpp"

#include <algorithm>

namespace velmora::bots {

namespace {

// Walks longer than this only go round the board again; it bounds the work.
constexpr uint64_t kMaxSimulatedSteps = 10'000;

// Takes the magnitude without negating the smallest int64 directly: -5 becomes 4 + 1 = 5.
uint64_t magnitude(int64_t v) { return v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1 : static_cast<uint64_t>(v); }

std::optional<std::string> first_predecessor(const BoardResource& board, const std::string& id) {
  for (const auto& s : board.spaces) {
    // The first space in board order that lists id as a successor wins.
    if (std::find(s.next_nodes.begin(), s.next_nodes.end(), id) != s.next_nodes.end()) return s.id;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Stride> card_stride(const std::vector<CardAction>& effects) {
  std::optional<Stride> stride;
  // Each movement effect overwrites the one before it, so the final one decides. A random effect
  // uses the midpoint of its magnitudes, so min 2 and max 6 give 4, and it goes backwards only
  // when both bounds are negative.
  for (const auto& a : effects) {
    switch (a.type) {
      case CardActionType::Walk:
      case CardActionType::Jump:
        stride = Stride{magnitude(a.value), a.value < 0};
        break;
      case CardActionType::WalkRandom:
      case CardActionType::JumpRandom:
        stride = Stride{(magnitude(a.min) + magnitude(a.max)) / 2, a.min < 0 && a.max < 0};
        break;
      case CardActionType::Backwards:
        // A Backwards effect goes backwards for a non-negative value, and a negative value turns
        // it forward.
        stride = Stride{magnitude(a.value), a.value >= 0};
        break;
      default:
        break;
    }
  }
  return stride;
}

std::string simulate_walk(const BoardResource& board, const std::string& position,
                          const std::optional<std::string>& previous, uint64_t steps, bool backwards) {
  // An unknown position starts the walk from "start".
  std::string current = board.find(position) != nullptr ? position : std::string("start");
  std::optional<std::string> prev = previous;
  steps = std::min(steps, kMaxSimulatedSteps);
  for (uint64_t i = 0; i < steps; ++i) {
    const Space* here = board.find(current);
    if (here == nullptr) break;
    std::optional<std::string> next;
    if (!backwards) {
      if (here->next_nodes.empty()) break;
      auto it = std::find_if(here->next_nodes.begin(), here->next_nodes.end(),
                             [&](const std::string& n) { return !prev || n != *prev; });
      // If every successor is the previous node, the first one is taken anyway.
      next = it != here->next_nodes.end() ? *it : here->next_nodes.front();
    } else if (i == 0 && prev && board.find(*prev) != nullptr) {
      next = *prev;
    } else {
      next = first_predecessor(board, current);
      if (!next) break;
    }
    prev = current;
    current = *next;
  }
  return current;
}

int64_t landing_score(const BoardResource& board, const std::string& space_id, const std::string& bot_id,
                      bool ranked) {
  const Space* s = board.find(space_id);
  if (s == nullptr) return 0;
  if (!ranked && s->investor_shares) {
    const auto holders = std::count_if(s->investor_shares->begin(), s->investor_shares->end(),
                                       [](const auto& entry) { return entry.second > 0; });
    // Outside ranked play, a space where anyone holds shares scores 700 plus 200 per holder, so 2
    // holders give 1100, before ownership is looked at.
    if (holders >= 1) return 700 + 200 * static_cast<int64_t>(holders);
  }
  if (!s->owner_id) return (s->price > 0 || s->is_giant_landmark.value_or(false)) ? 500 : 0;
  return *s->owner_id == bot_id ? 200 : -800;
}

int64_t card_score(const BoardResource& board, const GameDataResource& data, const BotPlayer& bot,
                   const BotCard& card, bool ranked) {
  const CardConfig* config = data.find_card(card.card_id);
  if (config == nullptr) return 600;
  const auto stride = card_stride(data.mode_for(*config, ranked).effects);
  if (!stride || stride->steps == 0) return 600;
  const std::string end = simulate_walk(board, bot.position, bot.previous_position, stride->steps, stride->backwards);
  // A forward card ending on an unowned priced space scores 800 + 500 = 1300, and one ending on an
  // opponent's space scores 800 - 800 = 0.
  return (stride->backwards ? 400 : 800) + landing_score(board, end, bot.id, ranked);
}

}  // namespace velmora::bots
