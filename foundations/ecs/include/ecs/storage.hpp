#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ecs/type_id.hpp"

namespace ecs::internal {

// What a type-erased column needs to know about its value type.
struct ComponentInfo {
  TypeId id;
  std::string_view name;
  size_t size = 0;
  size_t align = 0;
  bool trivially_relocatable = false;
  // Move-constructs *dst from *src; src stays constructed (and must be dropped).
  void (*move_construct)(void* dst, void* src) noexcept = nullptr;
  void (*drop)(void* value) noexcept = nullptr;
};

// A component's move constructor is treated as non-throwing: a throwing move
// in the middle of a row migration would leave a half-moved row behind, so it
// terminates instead of corrupting the store.
template <class T>
void move_construct_value(void* dst, void* src) noexcept {
  ::new (dst) T(std::move(*static_cast<T*>(src)));
}

template <class T>
void drop_value(void* value) noexcept {
  static_cast<T*>(value)->~T();
}

// One immutable descriptor per type; its address also tells apart distinct
// types that happen to share a TypeId.
template <class T>
inline constexpr ComponentInfo component_info_v{
    type_id<T>(),
    type_name<T>(),
    sizeof(T),
    alignof(T),
    std::is_trivially_copyable_v<T>,
    &move_construct_value<T>,
    &drop_value<T>,
};

template <class T>
constexpr const ComponentInfo* component_info() noexcept {
  return &component_info_v<T>;
}

// A growable array of values of one type known only at run time.
// Rows are removed by swap-remove, so the last row fills the hole.
class Column {
 public:
  explicit Column(const ComponentInfo* info) noexcept : info_(info) {}
  Column(Column&& other) noexcept;
  Column& operator=(Column&& other) noexcept;
  Column(const Column&) = delete;
  Column& operator=(const Column&) = delete;
  ~Column();

  [[nodiscard]] const ComponentInfo* info() const noexcept { return info_; }
  [[nodiscard]] size_t size() const noexcept { return len_; }
  [[nodiscard]] size_t capacity() const noexcept { return cap_; }

  [[nodiscard]] void* at(size_t row) noexcept { return data_ + row * info_->size; }
  [[nodiscard]] const void* at(size_t row) const noexcept { return data_ + row * info_->size; }

  template <class T>
  [[nodiscard]] T* typed_at(size_t row) noexcept {
    return std::launder(static_cast<T*>(at(row)));
  }
  template <class T>
  [[nodiscard]] const T* typed_at(size_t row) const noexcept {
    return std::launder(static_cast<const T*>(at(row)));
  }

  void reserve(size_t capacity);

  // Move-constructs a new last value from *value, which must be of `info`'s type.
  void push_any(const ComponentInfo* info, void* value);

  // Constructs a new last value of type T in place.
  template <class T, class... Args>
  T& emplace(Args&&... args) {
    check_type(component_info<T>());
    if (len_ == cap_) grow_to(next_capacity());
    T* value = ::new (static_cast<void*>(at(len_))) T(std::forward<Args>(args)...);
    ++len_;
    return *value;
  }

  // Drops the value at `row` and relocates the last value into the hole.
  void swap_remove(size_t row) noexcept;

  // Moves the value at `row` out as a T, then swap-removes the row.
  template <class T>
  T take(size_t row) {
    T out(std::move(*typed_at<T>(row)));
    swap_remove(row);
    return out;
  }

  void clear() noexcept;

 private:
  void check_type(const ComponentInfo* info) const;
  [[nodiscard]] size_t next_capacity() const noexcept { return cap_ == 0 ? 4 : cap_ * 2; }
  void grow_to(size_t capacity);
  void relocate(void* dst, void* src) noexcept;

  const ComponentInfo* info_ = nullptr;
  std::byte* data_ = nullptr;
  size_t len_ = 0;
  size_t cap_ = 0;
};

// Values of one component type keyed by entity index, kept out of the
// archetype tables so adding or removing them never moves a row.
class SparseSet {
 public:
  static constexpr uint32_t npos = std::numeric_limits<uint32_t>::max();

  explicit SparseSet(const ComponentInfo* info) noexcept : dense_(info) {}

  [[nodiscard]] const ComponentInfo* info() const noexcept { return dense_.info(); }
  [[nodiscard]] size_t size() const noexcept { return dense_.size(); }

  [[nodiscard]] bool contains(uint32_t index) const noexcept { return slot_of(index) != npos; }

  [[nodiscard]] void* get(uint32_t index) noexcept {
    const uint32_t slot = slot_of(index);
    return slot == npos ? nullptr : dense_.at(slot);
  }
  [[nodiscard]] const void* get(uint32_t index) const noexcept {
    const uint32_t slot = slot_of(index);
    return slot == npos ? nullptr : dense_.at(slot);
  }

  // Makes room for a value at `index`, so the following insert_any cannot
  // fail half-way.
  void prepare(uint32_t index);

  // Adds a value for an index that holds none yet.
  void insert_any(uint32_t index, void* value);

  // Drops the index's value; false when it had none.
  bool erase(uint32_t index) noexcept;

  template <class T>
  std::optional<T> take(uint32_t index) {
    const uint32_t slot = slot_of(index);
    if (slot == npos) return std::nullopt;
    std::optional<T> out(std::move(*dense_.typed_at<T>(slot)));
    erase(index);
    return out;
  }

 private:
  [[nodiscard]] uint32_t slot_of(uint32_t index) const noexcept {
    return index < sparse_.size() ? sparse_[index] : npos;
  }

  Column dense_;
  std::vector<uint32_t> owners_;  // entity index per dense slot
  std::vector<uint32_t> sparse_;  // dense slot per entity index, npos when absent
};

// One boxed value of a type known only at run time (a world resource).
class AnyBox {
 public:
  template <class T>
  static AnyBox make(T value) {
    AnyBox box;
    box.info_ = component_info<T>();
    box.value_ = Holder(new T(std::move(value)), [](void* p) noexcept { delete static_cast<T*>(p); });
    return box;
  }

  [[nodiscard]] const ComponentInfo* info() const noexcept { return info_; }

  template <class T>
  [[nodiscard]] T* get() noexcept {
    return info_ == component_info<T>() ? static_cast<T*>(value_.get()) : nullptr;
  }
  template <class T>
  [[nodiscard]] const T* get() const noexcept {
    return info_ == component_info<T>() ? static_cast<const T*>(value_.get()) : nullptr;
  }

 private:
  using Holder = std::unique_ptr<void, void (*)(void*) noexcept>;
  AnyBox() : value_(nullptr, [](void*) noexcept {}) {}

  const ComponentInfo* info_ = nullptr;
  Holder value_;
};

}  // namespace ecs::internal
