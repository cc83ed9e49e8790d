/*
 * Checks how the GL renderer name decides the rendering settings. classifyRenderer maps a renderer
 * string to Software, Hardware or Unavailable. renderSettingsFor turns that class into two flags,
 * and forcedRenderer reads an override value that takes only exact lowercase words.
 */
#include <gtest/gtest.h>

#include "velmora/host/render_mode.hpp"

namespace velmora::host {
namespace {

TEST(HostRenderMode, SoftwareRasterisersGetTheLightBoard) {
    // Software names are recognised by substrings such as llvmpipe, softpipe, "Software
    // Rasterizer" and SwiftShader, even inside a longer wrapper string. "LLVM" alone does not mark
    // a renderer as software. No name at all means Unavailable.
    const std::pair<std::optional<std::string_view>, GlRenderer> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", GlRenderer::Software},
        {"Mesa softpipe", GlRenderer::Software},
        {"Software Rasterizer", GlRenderer::Software},
        {"SwiftShader Device (Subzero)", GlRenderer::Software},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (LLVM 10.0.0)), SwiftShader driver)", GlRenderer::Software},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", GlRenderer::Hardware},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", GlRenderer::Hardware},  // LLVM is no hint
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", GlRenderer::Hardware},
        {std::nullopt, GlRenderer::Unavailable},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(classifyRenderer(name), kind) << name.value_or("(none)");
        // Software GL is on for every class except Hardware, so Unavailable is treated like
        // Software. The dmabuf renderer is only on for Hardware.
        EXPECT_EQ(renderSettingsFor(kind).softwareGl, kind != GlRenderer::Hardware);
        EXPECT_EQ(renderSettingsFor(kind).dmabufRenderer, kind == GlRenderer::Hardware);
    }
}

TEST(HostRenderMode, ForcedFromTheEnvironment) {
    // Matching is exact and case-sensitive: "Software", an empty string and a null pointer all
    // give no override.
    EXPECT_EQ(forcedRenderer("software"), GlRenderer::Software);
    EXPECT_EQ(forcedRenderer("hardware"), GlRenderer::Hardware);
    EXPECT_EQ(forcedRenderer(nullptr), std::nullopt);
    EXPECT_EQ(forcedRenderer("Software"), std::nullopt);
    EXPECT_EQ(forcedRenderer(""), std::nullopt);
}

}  // namespace
}  // namespace velmora::host
