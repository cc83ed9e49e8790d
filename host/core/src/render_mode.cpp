/*
 * Maps a GL renderer name, or an override value, to the rendering settings the web view uses.
 */
#include "velmora/host/render_mode.hpp"

#include <string>

#include "velmora/host/text.hpp"

namespace velmora::host {

GlRenderer classifyRenderer(std::optional<std::string_view> rendererName) {
    if (!rendererName) {
        return GlRenderer::Unavailable;
    }
    const std::string name = asciiLower(*rendererName);
    // This is a substring test on the lowercased name, so a name such as "Mesa llvmpipe" counts as
    // software.
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe",
                                            "swiftshader"}) {
        if (name.find(software) != std::string::npos) {
            return GlRenderer::Software;
        }
    }
    return GlRenderer::Hardware;
}

RenderSettings renderSettingsFor(GlRenderer renderer) {
    // Unavailable is handled like Software: both turn software GL on and the dmabuf renderer off.
    const bool gpu = renderer == GlRenderer::Hardware;
    return RenderSettings{.softwareGl = !gpu, .dmabufRenderer = gpu};
}

std::optional<GlRenderer> forcedRenderer(const char* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    const std::string_view text = value;
    // The match is exact and case-sensitive; any other value, such as "GPU", gives nothing, so the
    // probe decides.
    if (text == "software") {
        return GlRenderer::Software;
    }
    if (text == "hardware") {
        return GlRenderer::Hardware;
    }
    return std::nullopt;
}

}  // namespace velmora::host
