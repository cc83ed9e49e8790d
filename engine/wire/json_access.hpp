/*
 * Lets one set of record readers run unchanged over nlohmann::json values and over tape nodes.
 * NlohmannView holds a pointer to a Json, and TapeView holds a tape pointer plus a node index;
 * neither owns its data, so the document must outlive every view. The templates in `view` build on
 * any such view: find picks a spelling, required/optional/list add the null rules, and the as_*
 * converters check kind and range. Every failure goes through fail with a reason naming the
 * field's first spelling.
 */
#pragma once
// The record readers are written once over a "view" of a JSON value, so the
// nlohmann::json path and the fast tape path read the same fields with the
// same checks and the same failure reasons. A view offers: kind(), the scalar
// getters, str(), dump() (for reasons), find(key), for_each(f) over array
// elements and for_each_member(f) over object members.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "wire/json_reader.hpp"
#include "wire/json_tape.hpp"

namespace velmora::wire {

class NlohmannView {
 public:
  NlohmannView(const Json& j) : j_(&j) {}  // NOLINT: implicit on purpose

  // Any nlohmann type not listed here, such as discarded, reads as Null.
  [[nodiscard]] ValueKind kind() const noexcept {
    switch (j_->type()) {
      case Json::value_t::boolean: return ValueKind::Bool;
      case Json::value_t::number_integer: return ValueKind::Integer;
      case Json::value_t::number_unsigned: return ValueKind::Unsigned;
      case Json::value_t::number_float: return ValueKind::Float;
      case Json::value_t::string: return ValueKind::String;
      case Json::value_t::array: return ValueKind::Array;
      case Json::value_t::object: return ValueKind::Object;
      default: return ValueKind::Null;
    }
  }
  // These getters use nlohmann's get, which converts without checking; the view helpers test
  // kind() before calling them.
  [[nodiscard]] bool get_bool() const { return j_->get<bool>(); }
  [[nodiscard]] uint64_t get_unsigned() const { return j_->get<uint64_t>(); }
  [[nodiscard]] int64_t get_integer() const { return j_->get<int64_t>(); }
  [[nodiscard]] double get_number() const { return j_->get<double>(); }
  // get_ref throws nlohmann's type_error on a non-string; as_string checks kind first.
  [[nodiscard]] std::string_view str() const { return j_->get_ref<const std::string&>(); }
  [[nodiscard]] std::string dump() const { return j_->dump(); }
  // On a non-object nlohmann's find returns end(), so this yields nullopt.
  [[nodiscard]] std::optional<NlohmannView> find(std::string_view key) const {
    auto it = j_->find(key);
    if (it == j_->end()) return std::nullopt;
    return NlohmannView(*it);
  }
  // The first of `keys` (in their order) that is present.
  [[nodiscard]] std::optional<NlohmannView> find_any(std::initializer_list<std::string_view> keys) const {
    for (auto k : keys) {
      if (auto v = find(k)) return v;
    }
    return std::nullopt;
  }
  template <class F>
  void for_each(F f) const {
    for (const auto& e : *j_) f(NlohmannView(e));
  }
  template <class F>
  void for_each_member(F f) const {
    for (auto it = j_->begin(); it != j_->end(); ++it) f(std::string_view(it.key()), NlohmannView(it.value()));
  }
  [[nodiscard]] size_t size() const { return j_->size(); }
  [[nodiscard]] const Json& json() const { return *j_; }

 private:
  const Json* j_;
};

// Points to one node of a JsonTape. A node's `end` is the index just past its subtree, and an
// object's members are laid out as a key node followed by its value.
class TapeView {
  // Field names are short: a plain loop beats a call to memcmp, notably in WebAssembly.
  static bool same_text(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }

 public:
  TapeView(const JsonTape& tape, uint32_t index = 0) : t_(&tape), i_(index) {}

  [[nodiscard]] ValueKind kind() const noexcept { return t_->node(i_).kind; }
  [[nodiscard]] bool get_bool() const noexcept { return t_->node(i_).b; }
  [[nodiscard]] uint64_t get_unsigned() const noexcept { return t_->node(i_).u; }
  [[nodiscard]] int64_t get_integer() const noexcept { return t_->node(i_).i; }
  // Integer nodes are widened here, so as_f64 accepts 3 as well as 3.5.
  [[nodiscard]] double get_number() const noexcept {
    const auto& n = t_->node(i_);
    if (n.kind == ValueKind::Unsigned) return static_cast<double>(n.u);
    if (n.kind == ValueKind::Integer) return static_cast<double>(n.i);
    return n.d;
  }
  [[nodiscard]] std::string_view str() const noexcept { return t_->string_at(i_); }
  [[nodiscard]] std::string dump() const { return json().dump(); }

  // The last member with that key wins, as in nlohmann::json.
  [[nodiscard]] std::optional<TapeView> find(std::string_view key) const noexcept { return find_any({key}); }
  // The first of `keys` (in their order) that is present. Most absent keys
  // are answered from the object's key bits. In an object without repeated
  // keys the pass over its members starts where the previous lookup matched
  // (readers ask for fields in about the order they are written) and stops at
  // the first spelling's match.
  [[nodiscard]] std::optional<TapeView> find_any(std::initializer_list<std::string_view> keys) const noexcept {
    // A non-object has no members, so lookups on it find nothing.
    const auto& n = t_->node(i_);
    if (n.kind != ValueKind::Object) return std::nullopt;
    // Spellings past the fourth are ignored.
    constexpr size_t kMaxKeys = 4;  // a field has at most a few spellings
    uint32_t sigs[kMaxKeys];
    size_t nkeys = 0;
    uint64_t bits = 0;
    for (auto k : keys) {
      if (nkeys == kMaxKeys) break;
      sigs[nkeys] = JsonTape::key_signature(k);
      bits |= JsonTape::key_bit(sigs[nkeys]);
      ++nkeys;
    }
    // A zero AND means none of the spellings' bits is set in the object's key bits, so the members
    // are never scanned.
    if ((n.key_bits & bits) == 0) return std::nullopt;
    const JsonTape::Member* members = t_->members_of(n);
    const bool unique = !n.repeated_keys;
    // The cursor is used only when keys are unique and it points inside the object; otherwise the
    // scan starts at member 0. In a unique object each spelling matches at most one member, so the
    // start point changes the cost but not the result.
    uint32_t m = unique && n.cursor < n.count ? n.cursor : 0;
    size_t best = nkeys;  // index in `keys` of the match so far
    uint32_t found = 0;
    for (uint32_t visited = 0; visited < n.count; ++visited, ++m) {
      if (m == n.count) m = 0;
      const uint32_t sig = members[m].signature;
      // Only spellings at least as good as the current match are tried. Because a equal to best is
      // allowed, a repeated key keeps being overwritten: for {"a":1,"a":2} the second member wins.
      for (size_t a = 0; a < nkeys && a <= best; ++a) {
        if (sig == sigs[a] && same_text(t_->string_at(members[m].key), keys.begin()[a])) {
          best = a;
          // Member `key` is the key's node index; its value is the next node.
          found = members[m].key + 1;
          break;
        }
      }
      // Once the first spelling matches in a unique object, no better match can follow. If m + 1
      // equals count the cursor falls outside the object and the next lookup starts at 0.
      if (best == 0 && unique) {
        n.cursor = m + 1;
        break;
      }
    }
    if (best == nkeys) return std::nullopt;
    return TapeView(*t_, found);
  }
  template <class F>
  void for_each(F f) const {
    const auto& n = t_->node(i_);
    // The first element follows the array node, and each element's `end` skips its nested nodes to
    // reach the next one.
    uint32_t k = i_ + 1;
    for (uint32_t e = 0; e < n.count; ++e) {
      f(TapeView(*t_, k));
      k = t_->node(k).end;
    }
  }
  // In document order, repeated keys included.
  template <class F>
  void for_each_member(F f) const {
    const auto& n = t_->node(i_);
    // The key is at k and its value at k + 1; the next key starts at the value's `end`.
    uint32_t k = i_ + 1;
    for (uint32_t m = 0; m < n.count; ++m) {
      f(t_->string_at(k), TapeView(*t_, k + 1));
      k = t_->node(k + 1).end;
    }
  }
  [[nodiscard]] size_t size() const noexcept { return t_->node(i_).count; }
  // The subtree as nlohmann::json, for the readers that only exist over it.
  [[nodiscard]] Json json() const;

 private:
  const JsonTape* t_;
  uint32_t i_;
};

// The value the nlohmann-only readers (card actions) take.
inline const Json& to_json(const NlohmannView& v) { return v.json(); }
// Builds a new Json from the subtree, whereas the NlohmannView overload returns a reference.
inline Json to_json(const TapeView& v) { return v.json(); }

namespace view {

using Keys = std::initializer_list<std::string_view>;

template <class V>
bool is_null(const V& v) {
  return v.kind() == ValueKind::Null;
}
template <class V>
bool is_number(const V& v) {
  auto k = v.kind();
  return k == ValueKind::Integer || k == ValueKind::Unsigned || k == ValueKind::Float;
}

// Feeds the failure reasons: the integer 5 reads "integer `5`", and a string shows its dump with
// the quotes.
template <class V>
std::string type_name(const V& v) {
  switch (v.kind()) {
    case ValueKind::Null: return "null";
    case ValueKind::Bool: return "boolean `" + v.dump() + "`";
    case ValueKind::String: return "string " + v.dump();
    case ValueKind::Float: return "floating point `" + v.dump() + "`";
    case ValueKind::Integer:
    case ValueKind::Unsigned: return "integer `" + v.dump() + "`";
    case ValueKind::Array: return "sequence";
    case ValueKind::Object: return "map";
  }
  return "value";
}

// Reason example: invalid type: string "x", expected u32 for field `amount`.
template <class V>
[[noreturn]] void invalid_type(const V& v, std::string_view expected, std::string_view key) {
  fail("invalid type: " + type_name(v) + ", expected " + std::string(expected) + " for field `" + std::string(key) +
       "`");
}

template <class V>
[[noreturn]] void invalid_value(const V& v, std::string_view expected, std::string_view key) {
  fail("invalid value: " + type_name(v) + ", expected " + std::string(expected) + " for field `" +
       std::string(key) + "`");
}

// Integral numbers only; a float with no fraction (e.g. 3.0) is accepted because
// script code cannot tell 3 from 3.0.
template <class T, class V>
T as_integer(const V& v, std::string_view key, std::string_view expected) {
  switch (v.kind()) {
    case ValueKind::Unsigned: {
      const uint64_t u = v.get_unsigned();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) invalid_value(v, expected, key);
      return static_cast<T>(u);
    }
    case ValueKind::Integer: {
      const int64_t i = v.get_integer();
      if constexpr (std::is_unsigned_v<T>) {
        if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
          invalid_value(v, expected, key);
        }
      } else {
        // Signed targets test both bounds; int64_t accepts every Integer node.
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) invalid_value(v, expected, key);
      }
      return static_cast<T>(i);
    }
    case ValueKind::Float: {
      const double d = v.get_number();
      if (!std::isfinite(d) || std::floor(d) != d) break;
      // The bounds are compared as long double because, as a double, the u64 maximum rounds up to
      // 2^64, so 2^64 itself would not compare greater.
      const auto ld = static_cast<long double>(d);
      if (ld < static_cast<long double>(std::numeric_limits<T>::min()) ||
          ld > static_cast<long double>(std::numeric_limits<T>::max())) {
        invalid_value(v, expected, key);
      }
      return static_cast<T>(ld);
    }
    default: break;
  }
  // Non-numbers and fractional or non-finite floats end here as type errors, not value errors.
  invalid_type(v, expected, key);
}

template <class V>
uint64_t as_u64(const V& v, std::string_view key) {
  return as_integer<uint64_t>(v, key, "u64");
}
template <class V>
uint32_t as_u32(const V& v, std::string_view key) {
  return as_integer<uint32_t>(v, key, "u32");
}
template <class V>
int64_t as_i64(const V& v, std::string_view key) {
  return as_integer<int64_t>(v, key, "i64");
}
template <class V>
int32_t as_i32(const V& v, std::string_view key) {
  return as_integer<int32_t>(v, key, "i32");
}
template <class V>
double as_f64(const V& v, std::string_view key) {
  // Any numeric kind is accepted and nothing is range-checked.
  if (!is_number(v)) invalid_type(v, "f64", key);
  return v.get_number();
}
template <class V>
bool as_bool(const V& v, std::string_view key) {
  if (v.kind() != ValueKind::Bool) invalid_type(v, "a boolean", key);
  return v.get_bool();
}
template <class V>
std::string as_string(const V& v, std::string_view key) {
  if (v.kind() != ValueKind::String) invalid_type(v, "a string", key);
  return std::string(v.str());
}

// First present key among the accepted spellings (camel case first, then aliases).
template <class V>
std::optional<V> find(const V& obj, Keys keys) {
  // Both views return the first spelling present, so callers list the camel case name first.
  if (obj.kind() != ValueKind::Object) return std::nullopt;
  return obj.find_any(keys);
}
// Present and not null.
template <class V>
std::optional<V> find_value(const V& obj, Keys keys) {
  auto v = find(obj, keys);
  // An explicit null counts as absent.
  if (v && is_null(*v)) return std::nullopt;
  return v;
}
template <class V>
V require(const V& obj, Keys keys) {
  auto v = find(obj, keys);
  // This accepts a null value, and the reason names the first spelling even when only an alias was
  // expected.
  if (!v) fail("missing field `" + std::string(*keys.begin()) + "`");
  return *v;
}
template <class V>
void expect_object(const V& value, std::string_view what) {
  if (value.kind() != ValueKind::Object) fail("invalid type: " + type_name(value) + ", expected " + std::string(what));
}

template <class V, class F>
auto required(const V& o, Keys keys, F convert) {
  V v = require(o, keys);
  // Null counts as missing. The converter gets the first spelling as its key, so type errors name
  // the canonical field whichever spelling was present.
  if (is_null(v)) fail("missing field `" + std::string(*keys.begin()) + "`");
  return convert(v, *keys.begin());
}
// An absent or null field gives nullopt, but a present value of the wrong type still fails.
template <class V, class F>
auto optional(const V& o, Keys keys, F convert) -> std::optional<decltype(convert(o, std::string_view{}))> {
  auto v = find(o, keys);
  if (!v || is_null(*v)) return std::nullopt;
  return convert(*v, *keys.begin());
}
template <class T, class V, class F>
std::vector<T> list(const V& o, Keys keys, bool req, F convert) {
  auto v = find(o, keys);
  std::string_view key = *keys.begin();
  // An optional list that is absent or null becomes empty.
  if (!v || is_null(*v)) {
    if (req) fail("missing field `" + std::string(key) + "`");
    return {};
  }
  if (v->kind() != ValueKind::Array) invalid_type(*v, "a sequence", key);
  std::vector<T> out;
  out.reserve(v->size());
  // Elements are converted with the list's own key, so an element's error names the list field;
  // the first bad element throws, and no partial list is returned.
  v->for_each([&](const V& e) { out.push_back(convert(e, key)); });
  return out;
}

// The req_* forms need a non-null value, the opt_* forms map absent or null to nullopt, and list_*
// lists are optional unless req is set.
template <class V>
uint64_t req_u64(const V& o, Keys k) {
  return required(o, k, [](const V& v, std::string_view key) { return as_u64(v, key); });
}
template <class V>
uint32_t req_u32(const V& o, Keys k) {
  return required(o, k, [](const V& v, std::string_view key) { return as_u32(v, key); });
}
template <class V>
int64_t req_i64(const V& o, Keys k) {
  return required(o, k, [](const V& v, std::string_view key) { return as_i64(v, key); });
}
template <class V>
int32_t req_i32(const V& o, Keys k) {
  return required(o, k, [](const V& v, std::string_view key) { return as_i32(v, key); });
}
template <class V>
double req_f64(const V& o, Keys k) {
  return required(o, k, [](const V& v, std::string_view key) { return as_f64(v, key); });
}
template <class V>
bool req_bool(const V& o, Keys k) {
  return required(o, k, [](const V& v, std::string_view key) { return as_bool(v, key); });
}
template <class V>
std::string req_string(const V& o, Keys k) {
  return required(o, k, [](const V& v, std::string_view key) { return as_string(v, key); });
}
template <class V>
std::optional<uint64_t> opt_u64(const V& o, Keys k) {
  return optional(o, k, [](const V& v, std::string_view key) { return as_u64(v, key); });
}
template <class V>
std::optional<uint32_t> opt_u32(const V& o, Keys k) {
  return optional(o, k, [](const V& v, std::string_view key) { return as_u32(v, key); });
}
template <class V>
std::optional<int64_t> opt_i64(const V& o, Keys k) {
  return optional(o, k, [](const V& v, std::string_view key) { return as_i64(v, key); });
}
template <class V>
std::optional<int32_t> opt_i32(const V& o, Keys k) {
  return optional(o, k, [](const V& v, std::string_view key) { return as_i32(v, key); });
}
template <class V>
std::optional<double> opt_f64(const V& o, Keys k) {
  return optional(o, k, [](const V& v, std::string_view key) { return as_f64(v, key); });
}
template <class V>
std::optional<bool> opt_bool(const V& o, Keys k) {
  return optional(o, k, [](const V& v, std::string_view key) { return as_bool(v, key); });
}
template <class V>
std::optional<std::string> opt_string(const V& o, Keys k) {
  return optional(o, k, [](const V& v, std::string_view key) { return as_string(v, key); });
}
template <class V>
std::vector<uint32_t> list_u32(const V& o, Keys k, bool req = false) {
  return list<uint32_t>(o, k, req, [](const V& v, std::string_view key) { return as_u32(v, key); });
}
template <class V>
std::vector<double> list_f64(const V& o, Keys k, bool req = false) {
  return list<double>(o, k, req, [](const V& v, std::string_view key) { return as_f64(v, key); });
}
template <class V>
std::vector<std::string> list_string(const V& o, Keys k, bool req = false) {
  return list<std::string>(o, k, req, [](const V& v, std::string_view key) { return as_string(v, key); });
}

}  // namespace view
}  // namespace velmora::wire
