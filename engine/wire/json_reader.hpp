#pragma once
// Reading and writing the plain JSON values that cross the engine boundary.
// Readers throw RecordError with a short reason; the facade prefixes it with
// the fixed "[Engine] Failed to deserialize ...: " texts.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora::wire {

using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;

struct RecordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Largest integer a JavaScript number holds exactly is 2^53 - 1.
inline constexpr uint64_t kMaxSafeInteger = (uint64_t{1} << 53) - 1;

[[noreturn]] void fail(std::string reason);

// First present key among the accepted spellings (camel case first, then aliases).
const Json* find(const Json& obj, std::initializer_list<std::string_view> keys);
const Json& require(const Json& obj, std::initializer_list<std::string_view> keys);
void expect_object(const Json& value, std::string_view what);

uint64_t as_u64(const Json& v, std::string_view key);
uint32_t as_u32(const Json& v, std::string_view key);
int64_t as_i64(const Json& v, std::string_view key);
int32_t as_i32(const Json& v, std::string_view key);
double as_f64(const Json& v, std::string_view key);
bool as_bool(const Json& v, std::string_view key);
std::string as_string(const Json& v, std::string_view key);

// Required fields. `keys` lists the accepted spellings, the first one names the field in errors.
uint64_t req_u64(const Json& o, std::initializer_list<std::string_view> keys);
uint32_t req_u32(const Json& o, std::initializer_list<std::string_view> keys);
int64_t req_i64(const Json& o, std::initializer_list<std::string_view> keys);
int32_t req_i32(const Json& o, std::initializer_list<std::string_view> keys);
double req_f64(const Json& o, std::initializer_list<std::string_view> keys);
bool req_bool(const Json& o, std::initializer_list<std::string_view> keys);
std::string req_string(const Json& o, std::initializer_list<std::string_view> keys);

// Optional fields: absent or null read as nullopt.
std::optional<uint64_t> opt_u64(const Json& o, std::initializer_list<std::string_view> keys);
std::optional<uint32_t> opt_u32(const Json& o, std::initializer_list<std::string_view> keys);
std::optional<int64_t> opt_i64(const Json& o, std::initializer_list<std::string_view> keys);
std::optional<int32_t> opt_i32(const Json& o, std::initializer_list<std::string_view> keys);
std::optional<double> opt_f64(const Json& o, std::initializer_list<std::string_view> keys);
std::optional<bool> opt_bool(const Json& o, std::initializer_list<std::string_view> keys);
std::optional<std::string> opt_string(const Json& o, std::initializer_list<std::string_view> keys);

// Lists: absent or null read as empty.
std::vector<uint32_t> list_u32(const Json& o, std::initializer_list<std::string_view> keys, bool required = false);
std::vector<double> list_f64(const Json& o, std::initializer_list<std::string_view> keys, bool required = false);
std::vector<std::string> list_string(const Json& o, std::initializer_list<std::string_view> keys, bool required = false);

// Output helpers: a 64-bit value at or above 2^53 cannot reach script code intact.
OJson out_u64(uint64_t v);
OJson out_i64(int64_t v);
template <class T>
OJson out_opt(const std::optional<T>& v) {
  return v ? OJson(*v) : OJson(nullptr);
}
OJson out_opt_u64(const std::optional<uint64_t>& v);
OJson out_opt_i64(const std::optional<int64_t>& v);

}  // namespace velmora::wire
