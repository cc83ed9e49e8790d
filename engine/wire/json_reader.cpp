#include "wire/json_reader.hpp"

#include <cmath>
#include <limits>

namespace velmora::wire {

namespace {

std::string type_name(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean `" + v.dump() + "`";
    case Json::value_t::string: return "string " + v.dump();
    case Json::value_t::number_float: return "floating point `" + v.dump() + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer `" + v.dump() + "`";
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

[[noreturn]] void invalid_type(const Json& v, std::string_view expected, std::string_view key) {
  fail("invalid type: " + type_name(v) + ", expected " + std::string(expected) + " for field `" +
       std::string(key) + "`");
}

// Integral numbers only; a float with no fraction (e.g. 3.0) is accepted because
// script code cannot tell 3 from 3.0.
bool integral(const Json& v, long double& out) {
  if (v.is_number_unsigned()) {
    out = static_cast<long double>(v.get<uint64_t>());
    return true;
  }
  if (v.is_number_integer()) {
    out = static_cast<long double>(v.get<int64_t>());
    return true;
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::isfinite(d) && std::floor(d) == d) {
      out = d;
      return true;
    }
  }
  return false;
}

template <class T>
T as_integer(const Json& v, std::string_view key, std::string_view expected) {
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
      fail("invalid value: integer `" + v.dump() + "`, expected " + std::string(expected) + " for field `" +
           std::string(key) + "`");
    }
    return static_cast<T>(u);
  }
  if (v.is_number_integer()) {
    int64_t i = v.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (i < 0) {
        fail("invalid value: integer `" + v.dump() + "`, expected " + std::string(expected) + " for field `" +
             std::string(key) + "`");
      }
      if (static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
        fail("invalid value: integer `" + v.dump() + "`, expected " + std::string(expected) + " for field `" +
             std::string(key) + "`");
      }
    } else {
      if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) {
        fail("invalid value: integer `" + v.dump() + "`, expected " + std::string(expected) + " for field `" +
             std::string(key) + "`");
      }
    }
    return static_cast<T>(i);
  }
  long double d = 0;
  if (integral(v, d)) {
    if (d < static_cast<long double>(std::numeric_limits<T>::min()) ||
        d > static_cast<long double>(std::numeric_limits<T>::max())) {
      fail("invalid value: " + type_name(v) + ", expected " + std::string(expected) + " for field `" +
           std::string(key) + "`");
    }
    return static_cast<T>(d);
  }
  invalid_type(v, expected, key);
}

}  // namespace

void fail(std::string reason) { throw RecordError(std::move(reason)); }

const Json* find(const Json& obj, std::initializer_list<std::string_view> keys) {
  if (!obj.is_object()) return nullptr;
  for (auto k : keys) {
    auto it = obj.find(k);
    if (it != obj.end()) return &*it;
  }
  return nullptr;
}

const Json& require(const Json& obj, std::initializer_list<std::string_view> keys) {
  const Json* v = find(obj, keys);
  if (v == nullptr) fail("missing field `" + std::string(*keys.begin()) + "`");
  return *v;
}

void expect_object(const Json& value, std::string_view what) {
  if (!value.is_object()) fail("invalid type: " + type_name(value) + ", expected " + std::string(what));
}

uint64_t as_u64(const Json& v, std::string_view key) { return as_integer<uint64_t>(v, key, "u64"); }
uint32_t as_u32(const Json& v, std::string_view key) { return as_integer<uint32_t>(v, key, "u32"); }
int64_t as_i64(const Json& v, std::string_view key) { return as_integer<int64_t>(v, key, "i64"); }
int32_t as_i32(const Json& v, std::string_view key) { return as_integer<int32_t>(v, key, "i32"); }

double as_f64(const Json& v, std::string_view key) {
  if (!v.is_number()) invalid_type(v, "f64", key);
  return v.get<double>();
}

bool as_bool(const Json& v, std::string_view key) {
  if (!v.is_boolean()) invalid_type(v, "a boolean", key);
  return v.get<bool>();
}

std::string as_string(const Json& v, std::string_view key) {
  if (!v.is_string()) invalid_type(v, "a string", key);
  return v.get<std::string>();
}

namespace {
template <class F>
auto required(const Json& o, std::initializer_list<std::string_view> keys, F convert) {
  const Json& v = require(o, keys);
  if (v.is_null()) fail("missing field `" + std::string(*keys.begin()) + "`");
  return convert(v, *keys.begin());
}
template <class F>
auto optional(const Json& o, std::initializer_list<std::string_view> keys, F convert)
    -> std::optional<decltype(convert(o, std::string_view{}))> {
  const Json* v = find(o, keys);
  if (v == nullptr || v->is_null()) return std::nullopt;
  return convert(*v, *keys.begin());
}
template <class T, class F>
std::vector<T> list(const Json& o, std::initializer_list<std::string_view> keys, bool req, F convert) {
  const Json* v = find(o, keys);
  std::string key(*keys.begin());
  if (v == nullptr || v->is_null()) {
    if (req) fail("missing field `" + key + "`");
    return {};
  }
  if (!v->is_array()) invalid_type(*v, "a sequence", key);
  std::vector<T> out;
  out.reserve(v->size());
  for (const auto& e : *v) out.push_back(convert(e, key));
  return out;
}
}  // namespace

uint64_t req_u64(const Json& o, std::initializer_list<std::string_view> k) { return required(o, k, as_u64); }
uint32_t req_u32(const Json& o, std::initializer_list<std::string_view> k) { return required(o, k, as_u32); }
int64_t req_i64(const Json& o, std::initializer_list<std::string_view> k) { return required(o, k, as_i64); }
int32_t req_i32(const Json& o, std::initializer_list<std::string_view> k) { return required(o, k, as_i32); }
double req_f64(const Json& o, std::initializer_list<std::string_view> k) { return required(o, k, as_f64); }
bool req_bool(const Json& o, std::initializer_list<std::string_view> k) { return required(o, k, as_bool); }
std::string req_string(const Json& o, std::initializer_list<std::string_view> k) {
  return required(o, k, as_string);
}

std::optional<uint64_t> opt_u64(const Json& o, std::initializer_list<std::string_view> k) {
  return optional(o, k, as_u64);
}
std::optional<uint32_t> opt_u32(const Json& o, std::initializer_list<std::string_view> k) {
  return optional(o, k, as_u32);
}
std::optional<int64_t> opt_i64(const Json& o, std::initializer_list<std::string_view> k) {
  return optional(o, k, as_i64);
}
std::optional<int32_t> opt_i32(const Json& o, std::initializer_list<std::string_view> k) {
  return optional(o, k, as_i32);
}
std::optional<double> opt_f64(const Json& o, std::initializer_list<std::string_view> k) {
  return optional(o, k, as_f64);
}
std::optional<bool> opt_bool(const Json& o, std::initializer_list<std::string_view> k) {
  return optional(o, k, as_bool);
}
std::optional<std::string> opt_string(const Json& o, std::initializer_list<std::string_view> k) {
  return optional(o, k, as_string);
}

std::vector<uint32_t> list_u32(const Json& o, std::initializer_list<std::string_view> k, bool req) {
  return list<uint32_t>(o, k, req, as_u32);
}
std::vector<double> list_f64(const Json& o, std::initializer_list<std::string_view> k, bool req) {
  return list<double>(o, k, req, as_f64);
}
std::vector<std::string> list_string(const Json& o, std::initializer_list<std::string_view> k, bool req) {
  return list<std::string>(o, k, req, as_string);
}

OJson out_u64(uint64_t v) {
  if (v > kMaxSafeInteger) fail("number " + std::to_string(v) + " can't be represented as a JavaScript number");
  return OJson(v);
}

OJson out_i64(int64_t v) {
  uint64_t mag = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  if (mag > kMaxSafeInteger) fail("number " + std::to_string(v) + " can't be represented as a JavaScript number");
  return OJson(v);
}

OJson out_opt_u64(const std::optional<uint64_t>& v) { return v ? out_u64(*v) : OJson(nullptr); }
OJson out_opt_i64(const std::optional<int64_t>& v) { return v ? out_i64(*v) : OJson(nullptr); }

}  // namespace velmora::wire
