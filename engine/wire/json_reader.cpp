/*
 * Gives the reader entry points typed on Json, each wrapping the value in a NlohmannView and
 * delegating to the view templates, so the nlohmann path and the tape path fail with the same
 * text. fail passes every reason through escape_nul and throws it as a RecordError. The out_*
 * writers reject integers above kMaxSafeInteger before they are put into outgoing JSON.
 */
#include "wire/json_reader.hpp"

#include "wire/json_access.hpp"
#include "wire/nul_escape.hpp"

namespace velmora::wire {

// The helpers are the view templates of json_access.hpp over nlohmann values,
// so the fast tape readers share every check and reason.

void fail(std::string reason) { throw RecordError(escape_nul(reason)); }

// Returns a pointer into obj for the first spelling present, or nullptr for a non-object; the
// pointer lives as long as obj.
const Json* find(const Json& obj, std::initializer_list<std::string_view> keys) {
  if (!obj.is_object()) return nullptr;
  for (auto k : keys) {
    auto it = obj.find(k);
    if (it != obj.end()) return &*it;
  }
  return nullptr;
}

// Unlike view::required, this returns a present null value instead of reporting it missing.
const Json& require(const Json& obj, std::initializer_list<std::string_view> keys) {
  const Json* v = find(obj, keys);
  if (v == nullptr) fail("missing field `" + std::string(*keys.begin()) + "`");
  return *v;
}

void expect_object(const Json& value, std::string_view what) { view::expect_object(NlohmannView(value), what); }

uint64_t as_u64(const Json& v, std::string_view key) { return view::as_u64(NlohmannView(v), key); }
uint32_t as_u32(const Json& v, std::string_view key) { return view::as_u32(NlohmannView(v), key); }
int64_t as_i64(const Json& v, std::string_view key) { return view::as_i64(NlohmannView(v), key); }
int32_t as_i32(const Json& v, std::string_view key) { return view::as_i32(NlohmannView(v), key); }
double as_f64(const Json& v, std::string_view key) { return view::as_f64(NlohmannView(v), key); }
bool as_bool(const Json& v, std::string_view key) { return view::as_bool(NlohmannView(v), key); }
std::string as_string(const Json& v, std::string_view key) { return view::as_string(NlohmannView(v), key); }

using Keys = std::initializer_list<std::string_view>;

uint64_t req_u64(const Json& o, Keys k) { return view::req_u64(NlohmannView(o), k); }
uint32_t req_u32(const Json& o, Keys k) { return view::req_u32(NlohmannView(o), k); }
int64_t req_i64(const Json& o, Keys k) { return view::req_i64(NlohmannView(o), k); }
int32_t req_i32(const Json& o, Keys k) { return view::req_i32(NlohmannView(o), k); }
double req_f64(const Json& o, Keys k) { return view::req_f64(NlohmannView(o), k); }
bool req_bool(const Json& o, Keys k) { return view::req_bool(NlohmannView(o), k); }
std::string req_string(const Json& o, Keys k) { return view::req_string(NlohmannView(o), k); }

std::optional<uint64_t> opt_u64(const Json& o, Keys k) { return view::opt_u64(NlohmannView(o), k); }
std::optional<uint32_t> opt_u32(const Json& o, Keys k) { return view::opt_u32(NlohmannView(o), k); }
std::optional<int64_t> opt_i64(const Json& o, Keys k) { return view::opt_i64(NlohmannView(o), k); }
std::optional<int32_t> opt_i32(const Json& o, Keys k) { return view::opt_i32(NlohmannView(o), k); }
std::optional<double> opt_f64(const Json& o, Keys k) { return view::opt_f64(NlohmannView(o), k); }
std::optional<bool> opt_bool(const Json& o, Keys k) { return view::opt_bool(NlohmannView(o), k); }
std::optional<std::string> opt_string(const Json& o, Keys k) { return view::opt_string(NlohmannView(o), k); }

std::vector<uint32_t> list_u32(const Json& o, Keys k, bool req) { return view::list_u32(NlohmannView(o), k, req); }
std::vector<double> list_f64(const Json& o, Keys k, bool req) { return view::list_f64(NlohmannView(o), k, req); }
std::vector<std::string> list_string(const Json& o, Keys k, bool req) {
  return view::list_string(NlohmannView(o), k, req);
}

// Any value above kMaxSafeInteger fails, with a reason naming the value.
OJson out_u64(uint64_t v) {
  if (v > kMaxSafeInteger) fail("number " + std::to_string(v) + " can't be represented as a JavaScript number");
  return OJson(v);
}

OJson out_i64(int64_t v) {
  // The magnitude is computed in unsigned arithmetic because negating INT64_MIN as a signed value
  // overflows; that wraps here to 2^63, which then fails the check, while -5 gives 5.
  uint64_t mag = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  if (mag > kMaxSafeInteger) fail("number " + std::to_string(v) + " can't be represented as a JavaScript number");
  return OJson(v);
}

// An empty optional is written as JSON null.
OJson out_opt_u64(const std::optional<uint64_t>& v) { return v ? out_u64(*v) : OJson(nullptr); }
OJson out_opt_i64(const std::optional<int64_t>& v) { return v ? out_i64(*v) : OJson(nullptr); }

}  // namespace velmora::wire
