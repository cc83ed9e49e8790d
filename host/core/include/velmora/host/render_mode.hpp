#pragma once

#include <optional>
#include <string_view>

namespace velmora::host {

// What draws the window's GL, as far as the host can tell before the web view exists.
enum class GlRenderer { Hardware, Software, Unavailable };

// Classifies an OpenGL renderer name (GL_RENDERER): Mesa's llvmpipe, softpipe and swrast,
// lavapipe and SwiftShader are software rasterisers; no name means no GL at all.
[[nodiscard]] GlRenderer classifyRenderer(std::optional<std::string_view> rendererName);

struct RenderSettings {
    // The page draws its 3D board in the light form (no shadows, no multisampling, pixel ratio
    // 1): a software rasteriser takes ~10x longer for a full frame otherwise. WebKit's own
    // compositing stays on either way: without it every paint runs on the page's main thread
    // and each bridge reply and asset response waits for the next frame.
    bool softwareGl = false;
    // WebKit's DMA-BUF renderer shares GPU buffers; without a GPU it only delays the start.
    bool dmabufRenderer = true;
};

[[nodiscard]] RenderSettings renderSettingsFor(GlRenderer renderer);

// A forced choice from the environment ("software" or "hardware" in VELMORA_RENDERER), for
// tests and for players whose driver reports the wrong thing; nothing for any other value.
[[nodiscard]] std::optional<GlRenderer> forcedRenderer(const char* value);

}  // namespace velmora::host
