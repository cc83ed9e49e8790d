#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace ecs {

// 128-bit identity of a component or resource type. Derived from the type's
// spelled name, so it is the same in every build of the same sources and
// orders type sets the same way from run to run.
struct TypeId {
  uint64_t hi = 0, lo = 0;

  friend constexpr bool operator==(const TypeId&, const TypeId&) = default;
  friend constexpr auto operator<=>(const TypeId&, const TypeId&) = default;
};

namespace internal {

template <class T>
constexpr std::string_view pretty_function() {
  return __PRETTY_FUNCTION__;
}

// Cuts the "T = ..." part out of the compiler's function signature text.
// GCC writes "[with T = X; ...]", Clang writes "[T = X]".
constexpr std::string_view extract_type_name(std::string_view signature) {
  constexpr std::string_view marker = "T = ";
  const size_t start = signature.find(marker);
  if (start == std::string_view::npos) return signature;
  const size_t begin = start + marker.size();
  size_t end = signature.find(';', begin);
  if (end == std::string_view::npos) end = signature.rfind(']');
  if (end == std::string_view::npos || end < begin) return signature.substr(begin);
  return signature.substr(begin, end - begin);
}

template <class T>
constexpr std::string_view type_name() {
  return extract_type_name(pretty_function<T>());
}

// FNV-1a over the bytes, 64-bit, with a chosen offset basis; two different
// bases give the two independent halves of the 128-bit id.
constexpr uint64_t fnv1a64(std::string_view text, uint64_t basis) {
  uint64_t hash = basis;
  for (char c : text) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

constexpr TypeId type_id_of_name(std::string_view name) {
  return TypeId{fnv1a64(name, 0xcbf29ce484222325ULL), fnv1a64(name, 0x84222325cbf29ce4ULL)};
}

// Order-sensitive combination, used to key a bundle's type sequence.
constexpr TypeId combine(TypeId seed, TypeId next) {
  constexpr uint64_t k = 0x9e3779b97f4a7c15ULL;
  seed.hi ^= next.hi + k + (seed.hi << 6) + (seed.hi >> 2);
  seed.lo ^= next.lo + k + (seed.lo << 6) + (seed.lo >> 2);
  seed.hi *= 0xff51afd7ed558ccdULL;
  seed.lo *= 0xc4ceb9fe1a85ec53ULL;
  return seed;
}

}  // namespace internal

// Stable per type within a build. Distinct types with the same spelled name
// (e.g. two unnamed-namespace types of the same name in different files)
// share an id; the world detects that and refuses to mix them.
template <class T>
constexpr TypeId type_id() {
  return internal::type_id_of_name(internal::type_name<T>());
}

struct TypeIdHash {
  size_t operator()(const TypeId& id) const noexcept {
    return static_cast<size_t>(id.lo ^ (id.hi * 0x9e3779b97f4a7c15ULL));
  }
};

}  // namespace ecs

template <>
struct std::hash<ecs::TypeId> {
  size_t operator()(const ecs::TypeId& id) const noexcept { return ecs::TypeIdHash{}(id); }
};
