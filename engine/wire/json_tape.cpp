/*
 * Turns a JSON text into the flat node vector in one iterative loop rather than by recursion.
 * parse keeps a stack of open containers: it hands each value to a scalar parser or opens a
 * container, then closes containers as their brackets arrive. Each value appends one node whose
 * end is one past its subtree, and each container counts its elements as they complete. Object
 * keys wait on a shared open-member stack and move into a contiguous run when their object closes,
 * where close_object sets the key-bit filter and the repeated-key flag. Strings with escapes are
 * decoded into a side buffer, while other strings keep offsets into the text.
 */
#include "wire/json_tape.hpp"

#include "wire/json_text.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>

namespace velmora::wire {

namespace {

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

int hex_value(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void append_utf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

// Records the reason together with pos_, so each caller first moves pos_ to the offending byte;
// returning false lets every parser unwind with a plain return.
bool JsonTape::fail(std::string reason) {
  error_ = "malformed JSON: " + reason + " at byte " + std::to_string(pos_);
  return false;
}

// Skips only the four JSON whitespace bytes; any other byte, a form feed included, ends the run.
void JsonTape::skip_ws() noexcept {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
    ++pos_;
  }
}

// Only the first byte chose this literal, so the whole word is compared; a text that ends early
// gives a shorter substring and fails the same way. A literal has no children, so end is its own
// index plus one.
bool JsonTape::parse_literal(std::string_view word, ValueKind kind, bool value) {
  if (text_.substr(pos_, word.size()) != word) return fail("invalid literal");
  // Built in place: a node assembled on the stack and copied stalls on store forwarding.
  Node& n = nodes_.emplace_back();
  n.kind = kind;
  n.b = value;
  n.end = static_cast<uint32_t>(nodes_.size());
  pos_ += word.size();
  return true;
}

// Called at a string's first backslash. It restarts at the string's first byte and appends the
// whole string (plain bytes, validated UTF-8 and decoded escapes) to decoded_, returning where it
// lies there. On success pos_ is past the closing quote.
bool JsonTape::decode_escaped(size_t start, uint32_t& offset, uint32_t& length) {
  offset = static_cast<uint32_t>(decoded_.size());
  size_t i = start;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
  // Reads exactly four hex digits at `at`, failing when fewer than four bytes remain.
  auto read_hex4 = [&](size_t at, uint32_t& out) {
    if (at + 4 > text_.size()) return false;
    out = 0;
    for (size_t k = 0; k < 4; ++k) {
      int v = hex_value(text_[at + k]);
      if (v < 0) return false;
      out = out * 16 + static_cast<uint32_t>(v);
    }
    return true;
  };
  while (true) {
    if (i >= text_.size()) {
      pos_ = i;
      return fail("unterminated string");
    }
    const unsigned char c = bytes[i];
    if (c == '"') break;
    if (c < 0x20) {
      pos_ = i;
      return fail("control character in string");
    }
    // A multi-byte sequence is copied whole only after validation, so decoded_ holds only valid
    // UTF-8.
    if (c >= 0x80) {
      size_t len = text::utf8_sequence(bytes + i, text_.size() - i);
      if (len == 0) {
        pos_ = i;
        return fail("invalid UTF-8 in string");
      }
      decoded_.append(text_.data() + i, len);
      i += len;
      continue;
    }
    if (c != '\\') {
      decoded_ += static_cast<char>(c);
      ++i;
      continue;
    }
    // A backslash as the last byte leaves no escape letter to read.
    if (i + 1 >= text_.size()) {
      pos_ = i;
      return fail("unterminated string");
    }
    const char e = text_[i + 1];
    i += 2;
    switch (e) {
      case '"': decoded_ += '"'; break;
      case '\\': decoded_ += '\\'; break;
      case '/': decoded_ += '/'; break;
      case 'b': decoded_ += '\b'; break;
      case 'f': decoded_ += '\f'; break;
      case 'n': decoded_ += '\n'; break;
      case 'r': decoded_ += '\r'; break;
      case 't': decoded_ += '\t'; break;
      case 'u': {
        uint32_t cp = 0;
        if (!read_hex4(i, cp)) {
          pos_ = i;
          return fail("invalid \\u escape");
        }
        i += 4;
        // A low surrogate may only follow a high one, and the branch below consumes that pair
        // together.
        if (cp >= 0xDC00 && cp <= 0xDFFF) {
          pos_ = i;
          return fail("lone low surrogate in string");
        }
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          uint32_t low = 0;
          if (i + 1 >= text_.size() || text_[i] != '\\' || text_[i + 1] != 'u' || !read_hex4(i + 2, low) ||
              low < 0xDC00 || low > 0xDFFF) {
            pos_ = i;
            return fail("high surrogate without its low surrogate in string");
          }
          i += 6;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        append_utf8(decoded_, cp);
        break;
      }
      default:
        // pos_ points at the bad escape letter, one past the backslash.
        pos_ = i - 1;
        return fail("invalid escape in string");
    }
  }
  length = static_cast<uint32_t>(decoded_.size() - offset);
  // i is at the closing quote.
  pos_ = i + 1;
  return true;
}

// Scans a string once without copying: a word-at-a-time skip over plain bytes, then a byte loop
// that validates UTF-8. With no backslash the node's span points into the text. At the first
// backslash the whole string goes to decode_escaped instead.
bool JsonTape::parse_string(bool is_key) {
  // pos_ is at the opening quote.
  const size_t start = pos_ + 1;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
  const size_t n = text_.size();
  size_t i = start + text::plain_prefix(bytes + start, n - start);
  const auto index = static_cast<uint32_t>(nodes_.size());
  // The node is added before the scan so its index is known; the reference stays valid because
  // nothing else is appended to nodes_ in this call.
  Node& node = nodes_.emplace_back();
  node.kind = ValueKind::String;
  node.end = index + 1;
  while (true) {
    if (i >= n) {
      pos_ = i;
      return fail("unterminated string");
    }
    const unsigned char c = bytes[i];
    if (c == '"') {
      node.s.offset = static_cast<uint32_t>(start);
      node.s.length = static_cast<uint32_t>(i - start);
      pos_ = i + 1;
      break;
    }
    if (c == '\\') {
      node.decoded = true;
      // decode_escaped writes the offset and length straight into the node and moves pos_ past the
      // quote itself.
      if (!decode_escaped(start, node.s.offset, node.s.length)) return false;
      break;
    }
    if (c < 0x20) {
      pos_ = i;
      return fail("control character in string");
    }
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len = text::utf8_sequence(bytes + i, n - i);
    if (len == 0) {
      pos_ = i;
      return fail("invalid UTF-8 in string");
    }
    i += len;
  }
  // A key's count holds its signature of the decoded text, e.g. "id" gives (2 << 16) | ('i' << 8)
  // | 'd' = 0x26964.
  if (is_key) node.count = key_signature(string_at(index));
  return true;
}

// Parses a member's key and its colon and pushes the key onto open_members_; the value's node then
// follows the key's node.
bool JsonTape::parse_key() {
  if (pos_ >= text_.size() || text_[pos_] != '"') return fail("expected a key");
  if (!parse_string(true)) return false;
  const auto key = static_cast<uint32_t>(nodes_.size() - 1);
  open_members_.push_back(Member{nodes_[key].count, key});
  skip_ws();
  if (pos_ >= text_.size() || text_[pos_] != ':') return fail("expected ':'");
  ++pos_;
  skip_ws();
  return true;
}

// Moves the object's members from the open stack to their own contiguous run
// and notes whether a key repeats, so lookups elsewhere may stop at the first match.
void JsonTape::close_object(uint32_t index) {
  Node& object = nodes_[index];
  const size_t start = object.members;  // while open: where its members begin on the open stack
  object.members = static_cast<uint32_t>(members_.size());
  // This object's keys are the last ones on the open stack, because every inner object has already
  // removed its own keys on closing.
  members_.insert(members_.end(), open_members_.begin() + static_cast<std::ptrdiff_t>(start), open_members_.end());
  open_members_.resize(start);
  const Member* m = members_.data() + object.members;
  // parse adds one to count for each completed member, so count equals the run's length.
  const uint32_t n = object.count;
  auto same_key = [&](const Member& a, const Member& b) {
    return a.signature == b.signature && string_at(a.key) == string_at(b.key);
  };
  // For an object of at most 32 members, each key is compared with earlier ones only on a filter
  // hit, and the check stops once a repeat is found. Larger objects skip this and are checked
  // after sorting.
  for (uint32_t i = 0; i < n; ++i) {
    const uint64_t bit = key_bit(m[i].signature);
    // Only a key whose bit is already set can repeat an earlier one.
    if ((object.key_bits & bit) != 0 && n <= 32 && !object.repeated_keys) {
      for (uint32_t j = 0; j < i; ++j) {
        if (same_key(m[i], m[j])) {
          object.repeated_keys = true;
          break;
        }
      }
    }
    object.key_bits |= bit;
  }
  if (n <= 32) return;
  // A sorted copy puts equal keys side by side, so one pass over neighbours finds a repeat in n
  // log n time.
  std::vector<Member> sorted(m, m + n);
  std::sort(sorted.begin(), sorted.end(), [&](const Member& a, const Member& b) {
    return a.signature != b.signature ? a.signature < b.signature : string_at(a.key) < string_at(b.key);
  });
  for (uint32_t i = 1; i < n; ++i) {
    if (same_key(sorted[i], sorted[i - 1])) {
      object.repeated_keys = true;
      return;
    }
  }
}

// Checks the number grammar, then classifies the value: a plain integer becomes Unsigned when
// non-negative, Integer when negative and within int64, and Float otherwise. A leading zero is
// taken alone, so in "01" the '1' is left to fail as text after the value or as a missing
// separator. "-0" reads as Integer 0.
bool JsonTape::parse_number() {
  const size_t start = pos_;
  const size_t n = text_.size();
  size_t i = pos_;
  const bool negative = text_[i] == '-';
  if (negative) ++i;
  if (i >= n || !is_digit(text_[i])) {
    pos_ = i;
    return fail("invalid number");
  }
  if (text_[i] == '0') {
    ++i;
  } else {
    while (i < n && is_digit(text_[i])) ++i;
  }
  bool is_float = false;
  if (i < n && text_[i] == '.') {
    ++i;
    if (i >= n || !is_digit(text_[i])) {
      pos_ = i;
      return fail("invalid number");
    }
    while (i < n && is_digit(text_[i])) ++i;
    is_float = true;
  }
  if (i < n && (text_[i] == 'e' || text_[i] == 'E')) {
    ++i;
    if (i < n && (text_[i] == '+' || text_[i] == '-')) ++i;
    if (i >= n || !is_digit(text_[i])) {
      pos_ = i;
      return fail("invalid number");
    }
    while (i < n && is_digit(text_[i])) ++i;
    is_float = true;
  }
  // The node is added before its kind is known; each branch below that returns true sets the kind.
  Node& node = nodes_.emplace_back();
  node.end = static_cast<uint32_t>(nodes_.size());
  if (!is_float) {
    // Integers that do not fit 64 bits become floating point, as nlohmann::json does.
    uint64_t mag = 0;
    bool overflow = false;
    for (size_t k = start + (negative ? 1 : 0); k < i; ++k) {
      const auto digit = static_cast<uint64_t>(text_[k] - '0');
      // The check runs before the multiply so mag never wraps; for example 18446744073709551616
      // (2^64) overflows on its last digit and is read as a double.
      if (mag > (UINT64_MAX - digit) / 10) {
        overflow = true;
        break;
      }
      mag = mag * 10 + digit;
    }
    if (!overflow && !negative) {
      node.kind = ValueKind::Unsigned;
      node.u = mag;
    } else if (!overflow && mag <= (uint64_t{1} << 63)) {
      node.kind = ValueKind::Integer;
      node.i = mag == (uint64_t{1} << 63) ? INT64_MIN : -static_cast<int64_t>(mag);
    } else {
      is_float = true;
    }
  }
  if (is_float) {
    std::string token(text_.substr(start, i - start));
    // strtod needs a terminated string, so the token is copied out; a value beyond double range
    // such as 1e400 comes back infinite and is refused.
    double d = std::strtod(token.c_str(), nullptr);
    if (!std::isfinite(d)) {
      pos_ = start;
      return fail("number out of range");
    }
    node.kind = ValueKind::Float;
    node.d = d;
  }
  pos_ = i;
  return true;
}

// Clears every buffer so a tape can be reused, then runs one loop. Each turn reads one value at
// pos_. After a scalar or an empty container, the loop pops finished containers until a comma asks
// for another value or the input must end.
bool JsonTape::parse(std::string_view text) {
  text_ = text;
  pos_ = 0;
  nodes_.clear();
  open_.clear();
  members_.clear();
  open_members_.clear();
  decoded_.clear();
  error_.clear();
  // Roughly one node per 6 bytes of typical record text. A tape kept between
  // calls lets go of the memory of a far larger earlier text.
  const size_t expected = text.size() / 6 + 4;
  // Memory is released only past 65536 nodes of capacity and above four times the expected need; a
  // 60000-byte text expects 10004 nodes, so a capacity of 65537 left by an earlier text is freed.
  if (nodes_.capacity() > (size_t{1} << 16) && nodes_.capacity() > 4 * expected) {
    std::vector<Node>().swap(nodes_);
    std::vector<Member>().swap(members_);
    std::string().swap(decoded_);
  }
  nodes_.reserve(expected);
  const size_t n = text.size();

  skip_ws();
  while (true) {
    // A value is expected at pos_.
    if (pos_ >= n) return fail("unexpected end of input");
    const char c = text_[pos_];
    bool scalar = true;
    if (c == '{' || c == '[') {
      // Depth counts the open containers, so the 513th nested bracket fails before its node is
      // added.
      if (open_.size() >= kMaxDepth) return fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
      open_.push_back(static_cast<uint32_t>(nodes_.size()));
      Node& node = nodes_.emplace_back();
      node.kind = c == '{' ? ValueKind::Object : ValueKind::Array;
      // While the object is open, members holds the open-member stack height where its keys begin;
      // close_object reads it back.
      node.members = static_cast<uint32_t>(open_members_.size());
      ++pos_;
      skip_ws();
      const char close = c == '{' ? '}' : ']';
      // An empty container closes at once and counts as a finished value, so the closing loop
      // below runs for its parent.
      if (pos_ < n && text_[pos_] == close) {
        ++pos_;
        nodes_[open_.back()].end = static_cast<uint32_t>(nodes_.size());
        if (c == '{') close_object(open_.back());
        open_.pop_back();
      } else {
        scalar = false;
        // A non-empty object needs its first key before its first value; the next turn parses that
        // value.
        if (c == '{' && !parse_key()) return false;
      }
    } else if (c == '"') {
      if (!parse_string(false)) return false;
    } else if (c == '-' || is_digit(c)) {
      if (!parse_number()) return false;
    } else if (c == 't') {
      if (!parse_literal("true", ValueKind::Bool, true)) return false;
    } else if (c == 'f') {
      if (!parse_literal("false", ValueKind::Bool, false)) return false;
    } else if (c == 'n') {
      if (!parse_literal("null", ValueKind::Null, false)) return false;
    } else {
      return fail("unexpected character");
    }
    if (!scalar) continue;

    // A value is complete: close containers or move to the next element.
    bool need_value = false;
    // Each pass credits the finished value to the innermost open container. It then either steps
    // past a comma to expect another value or closes that container, which becomes a finished
    // value of its parent.
    while (!open_.empty()) {
      skip_ws();
      if (pos_ >= n) return fail("unexpected end of input");
      Node& parent = nodes_[open_.back()];
      ++parent.count;
      const bool object = parent.kind == ValueKind::Object;
      const char d = text_[pos_];
      // A trailing comma fails on the next step: "[1,]" meets ']' where a value must start, and
      // "{"a":1,}" finds no key.
      if (d == ',') {
        ++pos_;
        skip_ws();
        if (object && !parse_key()) return false;
        need_value = true;
        break;
      }
      if (d != (object ? '}' : ']')) return fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
      ++pos_;
      parent.end = static_cast<uint32_t>(nodes_.size());
      if (object) close_object(open_.back());
      open_.pop_back();
    }
    if (need_value) continue;
    skip_ws();
    // Only whitespace may follow the top-level value.
    if (pos_ != n) return fail("unexpected text after the value");
    return true;
  }
}

}  // namespace velmora::wire

#include "wire/json_access.hpp"

namespace velmora::wire {

// Recursion is bounded by JsonTape::kMaxDepth.
Json TapeView::json() const {
  // Builds an nlohmann tree by kind, recursing into arrays and objects through for_each and
  // for_each_member.
  switch (kind()) {
    case ValueKind::Null: return Json(nullptr);
    case ValueKind::Bool: return Json(get_bool());
    case ValueKind::Integer: return Json(get_integer());
    case ValueKind::Unsigned: return Json(get_unsigned());
    case ValueKind::Float: return Json(get_number());
    case ValueKind::String: return Json(std::string(str()));
    case ValueKind::Array: {
      Json a = Json::array();
      for_each([&](const TapeView& e) { a.push_back(e.json()); });
      return a;
    }
    case ValueKind::Object: {
      Json o = Json::object();
      // Where a key repeats, assigning through o[k] leaves the later value.
      for_each_member([&](std::string_view k, const TapeView& v) { o[std::string(k)] = v.json(); });
      return o;
    }
  }
  // Reached only when kind holds a value outside the enum.
  return Json(nullptr);
}

}  // namespace velmora::wire
