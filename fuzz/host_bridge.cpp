// Hostile bridge messages as a page script could post them: every message gets
// an answer or an error text, the reply carrying it holds no NUL byte, and
// saves are written only inside the save folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/fuzz_check.hpp"
#include "common/scratch_folder.hpp"
#include "velmora/host/commands.hpp"

using namespace velmora::host;
namespace fs = std::filesystem;

namespace {

class QuietActions final : public HostActions {
 public:
  Result<bool> isFullscreen() override { return fullscreen_; }
  Result<void> setFullscreen(bool value) override {
    fullscreen_ = value;
    return {};
  }
  void requestQuit() override {}
  Result<void> openUrl(const std::string& url) override {
    FUZZ_CHECK(url.rfind(std::string(kSteamStoreOrigin) + "/app/", 0) == 0, url.c_str());
    return {};
  }

 private:
  bool fullscreen_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Destroyed when the run ends (libFuzzer leaves through exit), which removes the folder.
  static velmora::fuzz::ScratchFolder root;
  static SteamState* state = new SteamState(root.path() / "saves", 480);
  static QuietActions actions;
  const std::string_view message(reinterpret_cast<const char*>(data), size);
  const auto answer = invokeBridgeMessage(message, *state, actions);
  const std::string reply =
      bridgeReply(answer ? Result<std::string>(serializeAnswer(answer.value())) : Result<std::string>(Error{answer.error()}));
  FUZZ_CHECK(reply.find('\0') == std::string::npos, "a reply holds a NUL and would be cut");
  // Nothing but plain files appears, and only in the save folder.
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(root.path())) {
    FUZZ_CHECK(entry.path().filename() == "saves" && entry.is_directory(), entry.path().c_str());
    for (const auto& save : fs::directory_iterator(entry.path())) {
      FUZZ_CHECK(save.is_regular_file() && !save.is_symlink(), save.path().c_str());
      ++files;
    }
  }
  if (files > 256) fs::remove_all(root.path() / "saves");  // keeps the scan short
  return 0;
}
