// Asset request paths against a folder with links planted in it: a mapped
// path is a plain file whose resolved path lies inside the resolved folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "common/fuzz_check.hpp"
#include "common/scratch_folder.hpp"
#include "velmora/host/asset_protocol.hpp"

using namespace velmora::host;
namespace fs = std::filesystem;

namespace {

void write(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Velmora-Assets/ with files, a folder, and links inside and out; secrets beside it.
fs::path plant(const fs::path& root) {
  const fs::path assets = root / "Velmora-Assets";
  write(assets / "cards/a.png", "png");
  write(assets / "sound/b.mp3", "mp3");
  write(assets / "c.json", "{}");
  fs::create_directories(assets / "folder.png");
  write(root / "secret/passwd", "secret");
  write(root / "secret.png", "secret");
  fs::create_symlink(root / "secret", assets / "x");
  fs::create_symlink(root / "secret.png", assets / "link.png");
  fs::create_symlink(assets / "cards", assets / "inner");
  fs::create_symlink("../secret", assets / "cards/up");
  return assets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Destroyed when the run ends (libFuzzer leaves through exit), which removes the folder.
  static velmora::fuzz::ScratchFolder root;
  static const fs::path assets = plant(root.path());
  static const fs::path realAssets = fs::canonical(assets);
  const std::string_view request(reinterpret_cast<const char*>(data), size);
  const auto file = mapAssetPath(assets, request);
  if (file) {
    std::error_code code;
    const fs::path real = fs::canonical(*file, code);
    FUZZ_CHECK(!code, "a mapped path does not resolve");
    const std::string inside = real.string();
    FUZZ_CHECK(inside.rfind(realAssets.string() + "/", 0) == 0, inside.c_str());
    FUZZ_CHECK(fs::is_regular_file(real), "a mapped path is not a plain file");
    (void)assetMimeType(*file);
  }
  HttpRequest req;
  req.method = "GET";
  req.path = std::string(request);
  const HttpResponse response = handleAssetRequest(req, {assets});
  FUZZ_CHECK(response.status == 200 || response.status == 404, "asset answer neither found nor not found");
  FUZZ_CHECK(response.bodyBytes() != "secret", "a secret beside the asset folder was served");
  return 0;
}
