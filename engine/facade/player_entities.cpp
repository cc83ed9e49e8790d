/*
 * Moves a player record into the ECS world as one entity with a component per group of fields, and
 * reads the record back after a command. spawn_player builds the components from a record, and
 * adds the bankruptcy, pending-decision and unsettled-landing components only when the record has
 * them. rebuild_player starts from a default record and copies back each component it finds.
 * Handlers therefore change a player's record by changing, adding or removing these components
 * between the two calls.
 */
#include "facade/player_entities.hpp"

#include "core/components.hpp"

namespace velmora {

ecs::Entity spawn_player(ecs::World& world, const Player& p) {
  ecs::Entity e = world.spawn(
      Identity{p.id, p.name, p.is_ghost, p.is_bankrupt},
      Wallet{p.money, p.gems, p.energy, p.max_energy, p.stars, p.shields, p.net_worth},
      Position{p.position, p.previous_position}, Hand{p.hand}, ModifierList{p.modifiers},
      JailState{p.in_jail, p.jail_turns}, Fatigue{p.fatigue_level},
      Progression{p.current_realm_id, p.realm_buildings, p.piggy_bank, p.season_pass, p.tree_nodes, p.relics,
                  p.abyss_keys});
  // Optional components are added only when set, so a handler that removes PendingDecision or
  // UnsettledLanding leaves the rebuilt record without them.
  if (p.is_bankrupt.value_or(false)) world.insert(e, Bankrupt{});
  if (p.pending_action) world.insert(e, PendingDecision{*p.pending_action});
  if (p.unsettled_space_id) world.insert(e, UnsettledLanding{*p.unsettled_space_id});
  return e;
}

Player rebuild_player(ecs::World& world, ecs::Entity e) {
  // A component missing at rebuild time leaves that group of fields at the record's defaults.
  Player p;
  if (const auto* id = world.get<Identity>(e)) {
    p.id = id->id;
    p.name = id->name;
    p.is_ghost = id->is_ghost;
    p.is_bankrupt = id->is_bankrupt_input;
  }
  // The marker only turns bankruptcy on. Without it, the input flag kept in Identity passes
  // through, so removing the marker does not clear a flag that came in as true.
  if (world.has<Bankrupt>(e)) p.is_bankrupt = true;
  if (const auto* w = world.get<Wallet>(e)) {
    p.money = w->money;
    p.gems = w->gems;
    p.energy = w->energy;
    p.max_energy = w->max_energy;
    p.stars = w->stars;
    p.shields = w->shields;
    p.net_worth = w->net_worth;
  }
  if (const auto* pos = world.get<Position>(e)) {
    p.position = pos->node_id;
    p.previous_position = pos->previous;
  }
  if (const auto* h = world.get<Hand>(e)) p.hand = h->cards;
  if (const auto* m = world.get<ModifierList>(e)) p.modifiers = m->items;
  if (const auto* j = world.get<JailState>(e)) {
    p.in_jail = j->in_jail;
    p.jail_turns = j->jail_turns;
  }
  if (const auto* f = world.get<Fatigue>(e)) p.fatigue_level = f->level;
  if (const auto* g = world.get<Progression>(e)) {
    p.current_realm_id = g->current_realm_id;
    p.realm_buildings = g->realm_buildings;
    p.piggy_bank = g->piggy_bank;
    p.season_pass = g->season_pass;
    p.tree_nodes = g->tree_nodes;
    p.relics = g->relics;
    p.abyss_keys = g->abyss_keys;
  }
  if (const auto* pa = world.get<PendingDecision>(e)) p.pending_action = pa->action;
  if (const auto* u = world.get<UnsettledLanding>(e)) p.unsettled_space_id = u->space_id;
  return p;
}

}  // namespace velmora
