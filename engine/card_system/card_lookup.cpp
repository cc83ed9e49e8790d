/*
 * Resolves which catalogue definition and which hand entry a played card id refers to, allowing a
 * "_sync" suffix and "inst_" instance ids. It also finds where a card's effects first ask for a
 * target. Instance matching prefers the longest definition id that names the remainder, so a more
 * specific id beats its prefixes.
 */
#include "card_system/card_lookup.hpp"

#include <string_view>

namespace velmora::cards {

namespace {

constexpr std::string_view kInstancePrefix = "inst_";
constexpr std::string_view kSyncSuffix = "_sync";

// `remainder` names `id` exactly or as "<id>_<suffix>".
bool names_card(std::string_view remainder, std::string_view id) {
  // An empty id would prefix everything, so it never matches.
  if (id.empty()) return false;
  if (remainder == id) return true;
  // With id "wands_3", "wands_3_12" matches but "wands_30" does not, because the next character
  // must be '_'.
  return remainder.size() > id.size() && remainder.substr(0, id.size()) == id && remainder[id.size()] == '_';
}

std::optional<std::string_view> instance_remainder(std::string_view id) {
  if (id.substr(0, kInstancePrefix.size()) != kInstancePrefix) return std::nullopt;
  return id.substr(kInstancePrefix.size());
}

}  // namespace

std::string definition_id(const GameDataResource* data, const std::string& played_id) {
  std::string id = played_id;
  // Only one trailing "_sync" is removed.
  if (id.size() >= kSyncSuffix.size() && std::string_view(id).substr(id.size() - kSyncSuffix.size()) == kSyncSuffix) {
    id.resize(id.size() - kSyncSuffix.size());
  }
  if (data == nullptr) return id;
  if (data->find_card(id) != nullptr) return id;
  if (auto remainder = instance_remainder(id)) {
    const CardConfig* best = nullptr;
    for (const auto& card : data->cards) {
      // For "inst_wands_3_7", if the catalogue has both "wands" and "wands_3", the longer one
      // wins.
      if (names_card(*remainder, card.id) && (best == nullptr || card.id.size() > best->id.size())) best = &card;
    }
    if (best != nullptr) return best->id;
  }
  return id;
}

std::optional<size_t> find_hand_entry(const std::vector<CardInHand>& hand, const std::string& played_id,
                                      const std::string& definition) {
  for (size_t i = 0; i < hand.size(); ++i) {
    if (hand[i].id == played_id) return i;
  }
  // The second pass checks the raw played id as well as its resolved definition.
  for (size_t i = 0; i < hand.size(); ++i) {
    if (hand[i].card_id == played_id || hand[i].card_id == definition) return i;
  }
  auto remainder = instance_remainder(played_id);
  if (!remainder) return std::nullopt;
  std::optional<size_t> best;
  for (size_t i = 0; i < hand.size(); ++i) {
    // This uses the same longest-match rule as definition_id, but against the card ids in the
    // hand.
    if (names_card(*remainder, hand[i].card_id) && (!best || hand[i].card_id.size() > hand[*best].card_id.size())) {
      best = i;
    }
  }
  return best;
}

std::string describe_hand(const std::vector<CardInHand>& hand) {
  std::string out = "[";
  for (size_t i = 0; i < hand.size(); ++i) {
    if (i > 0) out += ", ";
    out += hand[i].id + " (" + hand[i].card_id + ")";
  }
  return out + "]";
}

std::optional<TargetSelectSite> find_target_select(const std::vector<CardAction>& actions) {
  for (size_t k = 0; k < actions.size(); ++k) {
    const CardAction& a = actions[k];
    std::optional<TargetSelectSite> site;
    if (a.type == CardActionType::TargetSelect) {
      site = TargetSelectSite{};
      // Only the first effect on target is kept.
      if (!a.effect_on_target.empty()) site->effect_on_target = a.effect_on_target.front();
    } else if (a.type == CardActionType::Chance || a.type == CardActionType::Condition) {
      // A chance searches its success branch first, and a condition searches its true branch
      // first.
      const auto& first = a.type == CardActionType::Chance ? a.on_success : a.on_true;
      const auto& second = a.type == CardActionType::Chance ? a.on_failure : a.on_false;
      site = find_target_select(first);
      if (!site) site = find_target_select(second);
    }
    if (site) {
      // The site's own continuation is filled first, so the effects after it in the inner list
      // come before the effects after the enclosing effect.
      site->continuation.insert(site->continuation.end(), actions.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                actions.end());
      return site;
    }
  }
  return std::nullopt;
}

}  // namespace velmora::cards
