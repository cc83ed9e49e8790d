// Save names and achievement ids: whatever is accepted names one plain file in
// the save folder exactly as given (or one plain id, trimmed), and is accepted again as it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/fuzz_check.hpp"
#include "velmora/host/save_files.hpp"

using namespace velmora::host;

namespace {

bool plain(char c, bool dot) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         (dot && c == '.');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (const auto name = checkSaveFileName(input)) {
    const std::string& n = name.value();
    FUZZ_CHECK(!n.empty() && n.size() <= 80, "save name length");
    FUZZ_CHECK(n == input, "a save name accepted other than as given");
    for (char c : n) FUZZ_CHECK(plain(c, true), "save name character");
    FUZZ_CHECK(n.find("..") == std::string::npos && n != ".", "save name leaves the folder");
    FUZZ_CHECK(n.size() < 4 || (n.substr(n.size() - 4) != ".tmp" && n.substr(n.size() - 4) != ".TMP"),
               "a temporary name accepted as a save");
    FUZZ_CHECK(checkSaveFileName(n).ok() && checkSaveFileName(n).value() == n, "save name not stable");
    FUZZ_CHECK(tempSiblingPath(n).filename().string() != n, "a save is its own temporary file");
  }
  if (const auto id = checkAchievementId(input)) {
    FUZZ_CHECK(!id.value().empty() && id.value().size() <= 64, "achievement id length");
    for (char c : id.value()) FUZZ_CHECK(plain(c, false), "achievement id character");
  }
  return 0;
}
