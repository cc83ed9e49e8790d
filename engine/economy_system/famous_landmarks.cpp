/*
 * Turns landmark names into keys and tests them against a list parsed from an embedded JSON
 * document. The list is parsed once on first use and sorted, so each query is a binary search.
 * Stored names are compared as they are, so only entries already written in key form can match.
 */
#include "economy_system/famous_landmarks.hpp"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora {
namespace {

// Only the six ASCII white space characters count, independent of locale.
bool ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Parsed once; the document is part of the build, so a broken one is a build
// fault and the set is simply empty.
const std::vector<std::string>& famous_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    // Parsing without exceptions gives a discarded value on bad input, which fails is_object and
    // leaves the list empty; entries that are not strings are skipped.
    auto doc = nlohmann::json::parse(famous_landmarks_text(), nullptr, false);
    if (doc.is_object() && doc.contains("names") && doc["names"].is_array()) {
      for (const auto& n : doc["names"]) {
        if (n.is_string()) out.push_back(n.get<std::string>());
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }();
  return names;
}

}  // namespace

std::string normalize_landmark_name(std::string_view name) {
  // "Lot #" anywhere, even inside the parentheses, gives no key.
  if (name.find("Lot #") != std::string_view::npos) return {};
  std::string_view head = name.substr(0, name.find('('));
  while (!head.empty() && ascii_space(head.front())) head.remove_prefix(1);
  while (!head.empty() && ascii_space(head.back())) head.remove_suffix(1);

  std::string key;
  key.reserve(head.size());
  bool in_space = false;
  for (char c : head) {
    if (ascii_space(c)) {
      // Dropped characters end a space run, so "A - B" first becomes "a__b" and is collapsed below
      // to "a_b".
      if (!in_space) key.push_back('_');
      in_space = true;
      continue;
    }
    in_space = false;
    // Bytes outside ASCII are dropped, so "Café" keys as "caf".
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool kept = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (kept) key.push_back(c);
  }
  // Collapse "_" runs, then trim them from both ends.
  std::string collapsed;
  collapsed.reserve(key.size());
  for (char c : key) {
    if (c == '_' && !collapsed.empty() && collapsed.back() == '_') continue;
    collapsed.push_back(c);
  }
  size_t first = collapsed.find_first_not_of('_');
  // A name of only spaces, symbols or underscores has an empty key.
  if (first == std::string::npos) return {};
  size_t last = collapsed.find_last_not_of('_');
  return collapsed.substr(first, last - first + 1);
}

bool is_famous_landmark_name(std::string_view name) {
  const std::string key = normalize_landmark_name(name);
  if (key.empty()) return false;
  const auto& names = famous_names();
  return std::binary_search(names.begin(), names.end(), key);
}

}  // namespace velmora
