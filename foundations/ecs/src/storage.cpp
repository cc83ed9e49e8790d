/*
 * Type-erased storage driven by ComponentInfo. Column is a growable, aligned byte buffer of one
 * component type that moves values with memcpy when the type is trivially relocatable, otherwise
 * through the info's move_construct and drop hooks. SparseSet keys a dense Column by entity index
 * through sparse_, with owners_ giving the index that owns each dense slot. prepare does all
 * growth up front, so the pushes after it find room.
 */
#include "ecs/storage.hpp"

#include <cstring>
#include <stdexcept>

namespace ecs::internal {

Column::Column(Column&& other) noexcept
    : info_(other.info_),
      data_(std::exchange(other.data_, nullptr)),
      len_(std::exchange(other.len_, 0)),
      cap_(std::exchange(other.cap_, 0)) {}

Column& Column::operator=(Column&& other) noexcept {
  if (this != &other) {
    clear();
    ::operator delete(data_, std::align_val_t{info_->align});
    info_ = other.info_;
    data_ = std::exchange(other.data_, nullptr);
    len_ = std::exchange(other.len_, 0);
    cap_ = std::exchange(other.cap_, 0);
  }
  return *this;
}

Column::~Column() {
  clear();
  if (data_ != nullptr) ::operator delete(data_, std::align_val_t{info_->align});
}

void Column::check_type(const ComponentInfo* info) const {
  if (info != info_) throw std::logic_error("Type mismatch in AnyVec::push_any");
}

// After relocation src holds no live value: either a byte copy, or a move-construct followed by
// dropping the source.
void Column::relocate(void* dst, void* src) noexcept {
  if (info_->trivially_relocatable) {
    std::memcpy(dst, src, info_->size);
    return;
  }
  info_->move_construct(dst, src);
  info_->drop(src);
}

void Column::grow_to(size_t capacity) {
  if (capacity <= cap_) return;
  // Example: three values of size 8 and alignment 16 grown to capacity 6 get a 48-byte block
  // aligned to 16, and rows 0 to 2 are relocated into it.
  auto* fresh = static_cast<std::byte*>(::operator new(capacity * info_->size, std::align_val_t{info_->align}));
  for (size_t row = 0; row < len_; ++row) relocate(fresh + row * info_->size, at(row));
  if (data_ != nullptr) ::operator delete(data_, std::align_val_t{info_->align});
  data_ = fresh;
  cap_ = capacity;
}

void Column::reserve(size_t capacity) {
  if (capacity <= cap_) return;
  // Never grows to less than next_capacity(), so repeated reserve(len + 1) calls still grow
  // geometrically.
  grow_to(capacity < next_capacity() ? next_capacity() : capacity);
}

void Column::push_any(const ComponentInfo* info, void* value) {
  check_type(info);
  if (len_ == cap_) grow_to(next_capacity());
  info_->move_construct(at(len_), value);
  ++len_;
}

void Column::swap_remove(size_t row) noexcept {
  const size_t last = len_ - 1;
  info_->drop(at(row));
  // The hole is filled from the last row, so row order is not kept; removing the last row only
  // drops it.
  if (row != last) relocate(at(row), at(last));
  len_ = last;
}

void Column::clear() noexcept {
  if (!info_->trivially_relocatable) {
    for (size_t row = 0; row < len_; ++row) info_->drop(at(row));
  }
  len_ = 0;
}

void SparseSet::prepare(uint32_t index) {
  if (index >= sparse_.size()) sparse_.resize(static_cast<size_t>(index) + 1, npos);
  // owners_ capacity doubles from 4, so the push_back in insert_any does not allocate.
  if (owners_.size() == owners_.capacity()) owners_.reserve(owners_.empty() ? 4 : owners_.size() * 2);
  dense_.reserve(dense_.size() + 1);
}

void SparseSet::insert_any(uint32_t index, void* value) {
  prepare(index);
  dense_.push_any(dense_.info(), value);
  owners_.push_back(index);
  sparse_[index] = static_cast<uint32_t>(dense_.size() - 1);
}

bool SparseSet::erase(uint32_t index) noexcept {
  const uint32_t slot = slot_of(index);
  if (slot == npos) return false;
  const uint32_t last = static_cast<uint32_t>(dense_.size() - 1);
  dense_.swap_remove(slot);
  if (slot != last) {
    owners_[slot] = owners_[last];
    // The last value now sits in slot, so its owner's sparse entry is repointed before the erased
    // index is set to npos.
    sparse_[owners_[slot]] = slot;
  }
  owners_.pop_back();
  sparse_[index] = npos;
  return true;
}

}  // namespace ecs::internal
