#pragma once
// The narrative of generated space events: six themes with their setup
// sentences and punchlines, expanded through a weighted grammar and rendered
// with the mythos_short template. Wording only: every amount comes from the
// seeded rules generator elsewhere.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mythos/uniform.hpp"

namespace velmora {

struct MythosTheme {
  std::string_view id, name, icon;
  std::array<std::string_view, 4> setups;
  std::vector<std::string_view> loss_punchlines, gain_punchlines;
};

inline constexpr int kMythosThemeCount = 6;
// Theme by index 0..5.
const MythosTheme& mythos_theme(int index);

// Operating-system-seeded draws for the wording, so narrative choices never
// disturb the reproducible rules stream.
class EntropyUniformSource final : public mythos::UniformSource {
 public:
  EntropyUniformSource();
  double next_unit() override;

 private:
  mythos::SplitMix64 inner_;
};

// Setup + "，" + punchline + "！". `row_setup` (when given) dominates the
// setups with weight 10; otherwise the theme's four setups compete evenly.
// Falls back to "<theme name>，<outcome>！" should the composer fail.
std::string compose_mythos_description(int theme, const std::optional<std::string>& row_setup, bool gain,
                                       const std::string& outcome, mythos::UniformSource& rng);

}  // namespace velmora
