#pragma once
// Components of a player entity for the length of one command. The facade
// builds them from the player record and rebuilds the record from them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "wire/records.hpp"

namespace velmora {

struct Identity {
  std::string id, name;
  std::optional<bool> is_ghost;
  std::optional<bool> is_bankrupt_input;  // kept so an untouched record round-trips null vs false
};

struct Wallet {
  uint64_t money = 0;
  uint32_t gems = 0, energy = 0, max_energy = 0, stars = 0, shields = 0, net_worth = 0;
};

struct Position {
  std::string node_id;
  std::optional<std::string> previous;
};

struct Hand {
  std::vector<CardInHand> cards;
};

struct ModifierList {
  std::vector<Modifier> items;
};

struct JailState {
  std::optional<bool> in_jail;
  std::optional<uint32_t> jail_turns;
  [[nodiscard]] bool jailed() const { return in_jail.value_or(false); }
};

struct Fatigue {
  std::optional<uint32_t> level;
};

// Fields the rules carry through untouched, or touch rarely.
struct Progression {
  uint32_t current_realm_id = 0;
  std::vector<uint32_t> realm_buildings;
  std::optional<PiggyBank> piggy_bank;
  std::optional<SeasonPass> season_pass;
  std::vector<uint32_t> tree_nodes;
  std::vector<std::string> relics;
  std::optional<uint32_t> abyss_keys;
};

// Markers added and removed while a command runs.
struct Bankrupt {};
struct PendingDecision {
  PendingAction action;
};
struct UnsettledLanding {
  std::string space_id;
};

}  // namespace velmora
