#pragma once
// What a command handler works with: the world (resources and the player
// entities of this command), the active player and the result being built.
#include <optional>
#include <string>
#include <vector>

#include "core/components.hpp"
#include "core/engine_error.hpp"
#include "core/resources.hpp"
#include "ecs/world.hpp"
#include "game_data/game_data.hpp"
#include "wire/records.hpp"

namespace velmora {

struct CommandOutput {
  std::vector<std::string> path;
  std::vector<std::string> mutated_space_ids;  // first-mutation order, no repeats
  std::optional<PendingAction> pending_action;
  std::vector<GameEvent> events;
  std::vector<MoneyCause> money_causes;
  uint32_t shields_used = 0;  // payments a shield absorbed
};

class CommandContext;

// The board and the game data the rules read; absent, ResourceMissing "BoardResource" / "GameDataResource".
BoardResource& require_board(CommandContext& ctx);
const GameDataResource& require_data(CommandContext& ctx);

class CommandContext {
 public:
  CommandContext(ecs::World& world, ecs::Entity active, std::string active_id, const char* command)
      : world_(world), active_(active), active_id_(std::move(active_id)), command_(command) {}

  [[nodiscard]] ecs::World& world() { return world_; }
  [[nodiscard]] ecs::Entity active() const { return active_; }
  [[nodiscard]] const std::string& active_id() const { return active_id_; }
  [[nodiscard]] const char* command() const { return command_; }
  CommandOutput& out() { return out_; }

  // Component of a player entity, or ComponentMissing "<Command>: <Name> missing".
  template <class T>
  T& component(ecs::Entity e, const char* name) {
    T* c = world_.get<T>(e);
    if (c == nullptr) throw EngineError::component_missing(std::string(command_) + ": " + name + " missing");
    return *c;
  }
  template <class T>
  T* try_component(ecs::Entity e) {
    return world_.get<T>(e);
  }

  // Resources, or ResourceMissing "<Command>: <Name> missing".
  template <class T>
  T& resource(const char* name) {
    T* r = world_.resource<T>();
    if (r == nullptr) throw EngineError::resource_missing(std::string(command_) + ": " + name + " missing");
    return *r;
  }

  BoardResource& board() { return resource<BoardResource>("BoardResource"); }
  const GameDataResource& data() { return resource<GameDataResource>("GameDataResource"); }
  ChaCha12& rng() { return resource<SeededRngResource>("SeededRngResource").rng; }
  bool ranked() {
    const auto* mode = world_.resource<GameModeResource>();
    return mode != nullptr && mode->ranked;
  }
  const PlayerIndex& players() { return resource<PlayerIndex>("PlayerIndex"); }
  [[nodiscard]] std::optional<ecs::Entity> entity_of(const std::string& player_id) {
    const auto* idx = world_.resource<PlayerIndex>();
    if (idx == nullptr) return std::nullopt;
    const ecs::Entity* e = idx->find(player_id);
    return e ? std::optional<ecs::Entity>(*e) : std::nullopt;
  }
  [[nodiscard]] std::string player_id_of(ecs::Entity e) {
    const auto* id = world_.get<Identity>(e);
    return id ? id->id : std::string();
  }

  // The rule the next money changes come from, until another is named.
  void set_money_reason(const char* reason, std::string space_id = {}) {
    reason_ = reason;
    reason_space_ = std::move(space_id);
  }
  [[nodiscard]] const char* money_reason() const { return reason_; }
  [[nodiscard]] const std::string& money_reason_space() const { return reason_space_; }

  void mark_space_mutated(const std::string& space_id);
  void emit(GameEvent event) { out_.events.push_back(std::move(event)); }
  void emit_money_changed(const std::string& player_id, int64_t amount);
  void emit_position_changed(const std::string& player_id, const std::string& node_id);

 private:
  ecs::World& world_;
  ecs::Entity active_;
  std::string active_id_;
  const char* command_;
  CommandOutput out_;
  const char* reason_ = "";
  std::string reason_space_;
};

// Names the rule behind the money changes of a block, then restores the one before.
class MoneyReasonScope {
 public:
  MoneyReasonScope(CommandContext& ctx, const char* reason, std::string space_id = {})
      : ctx_(ctx), reason_(ctx.money_reason()), space_(ctx.money_reason_space()) {
    ctx.set_money_reason(reason, std::move(space_id));
  }
  ~MoneyReasonScope() { ctx_.set_money_reason(reason_, std::move(space_)); }
  MoneyReasonScope(const MoneyReasonScope&) = delete;
  MoneyReasonScope& operator=(const MoneyReasonScope&) = delete;

 private:
  CommandContext& ctx_;
  const char* reason_;
  std::string space_;
};

}  // namespace velmora
