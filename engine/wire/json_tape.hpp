#pragma once
// A small JSON reader for the hot boundary path: the whole text becomes one
// flat vector of nodes in document order (a "tape"), with no allocation per
// value. Strings without escapes point into the text, so the text must
// outlive the tape. Numbers are classified the way nlohmann::json classifies
// them (non-negative integer, negative integer, floating point) so readers
// written over both give the same results.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::wire {

enum class ValueKind : uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

class JsonTape {
 public:
  // Deeper nesting is refused so no reader recursion can exhaust the stack.
  static constexpr uint32_t kMaxDepth = 512;

  struct Span {
    uint32_t offset, length;
  };
  // An object's member as its lookups see it: the key's signature and the
  // key node (the value follows it). An object's members are contiguous.
  struct Member {
    uint32_t signature, key;
  };
  struct Node {
    ValueKind kind = ValueKind::Null;
    bool decoded = false;        // String: the text lives in the decoded buffer
    bool repeated_keys = false;  // Object: some key occurs twice
    uint32_t end = 0;            // index one past this node's subtree
    uint32_t count = 0;          // Array/Object: elements or members; key String: key_signature
    uint32_t members = 0;        // Object: index of its first Member
    mutable uint32_t cursor = 0;  // Object: member where the next lookup starts
    union {
      uint64_t key_bits;  // Object: one bit per key signature (key_bit), to answer most misses at once
      bool b;
      uint64_t u;
      int64_t i;
      double d;
      Span s;
    };
    Node() : u(0) {}
  };

  // Parses `text`. On malformed text returns false and error() gives the reason.
  bool parse(std::string_view text);
  [[nodiscard]] const std::string& error() const noexcept { return error_; }

  [[nodiscard]] const Node& node(uint32_t i) const noexcept { return nodes_[i]; }
  [[nodiscard]] std::string_view string_at(uint32_t i) const noexcept {
    const Node& n = nodes_[i];
    return n.decoded ? std::string_view(decoded_).substr(n.s.offset, n.s.length)
                     : text_.substr(n.s.offset, n.s.length);
  }
  [[nodiscard]] size_t size() const noexcept { return nodes_.size(); }
  [[nodiscard]] const Member* members_of(const Node& object) const noexcept { return members_.data() + object.members; }

  static constexpr uint64_t key_bit(uint32_t signature) noexcept {
    return uint64_t{1} << ((signature * 2654435761u) >> 26);
  }
  // A cheap fingerprint of a key (length, first and last byte) that rules out
  // most mismatches before the bytes are compared.
  static constexpr uint32_t key_signature(std::string_view key) noexcept {
    if (key.empty()) return 0;
    return (static_cast<uint32_t>(key.size()) << 16) | (static_cast<uint32_t>(static_cast<unsigned char>(key.front())) << 8) |
           static_cast<unsigned char>(key.back());
  }

 private:
  bool fail(std::string reason);
  bool parse_string(bool is_key);
  bool parse_key();
  void close_object(uint32_t index);
  bool parse_number();
  bool parse_literal(std::string_view word, ValueKind kind, bool value);
  bool decode_escaped(size_t start, uint32_t& offset, uint32_t& length);
  void skip_ws() noexcept;

  std::string_view text_;
  size_t pos_ = 0;
  std::vector<Node> nodes_;
  std::vector<uint32_t> open_;  // indices of the containers being filled
  std::vector<Member> members_;  // of every closed object, each object's run contiguous
  std::vector<Member> open_members_;  // of the open objects, innermost last
  std::string decoded_;
  std::string error_;
};

}  // namespace velmora::wire
