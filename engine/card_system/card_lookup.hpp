#pragma once
// Matching a played card id to its definition and to the entry in the hand.
#include <optional>
#include <string>
#include <vector>

#include "game_data/game_data.hpp"
#include "wire/records.hpp"

namespace velmora::cards {

// The definition id of a played id: the id without a trailing "_sync" when the
// catalogue has it; for "inst_<R>" the longest catalogue id that is R or a
// prefix of R followed by "_"; otherwise the id itself.
std::string definition_id(const GameDataResource* data, const std::string& played_id);

// Index of the hand entry a play takes, first match wins: same instance id,
// then same definition id, then the longest definition id matching "inst_<R>".
std::optional<size_t> find_hand_entry(const std::vector<CardInHand>& hand, const std::string& played_id,
                                      const std::string& definition);

// "[inst_a (wands_3), ...]" for error texts.
std::string describe_hand(const std::vector<CardInHand>& hand);

// The first TargetSelect of a list, looking into chance and condition
// branches, with the effects that follow it (its own list first, then the
// enclosing lists), as a run would carry them.
struct TargetSelectSite {
  std::optional<CardAction> effect_on_target;
  std::vector<CardAction> continuation;
};
std::optional<TargetSelectSite> find_target_select(const std::vector<CardAction>& actions);

}  // namespace velmora::cards
