#pragma once

#include <optional>
#include <string>

namespace velmora::host::platform {

// The GL_RENDERER of an OpenGL ES context made through EGL for this session; nothing when
// there is no usable GL. Costs one context set-up (a few ms on a GPU, ~50 ms with llvmpipe).
[[nodiscard]] std::optional<std::string> probeGlRenderer();

}  // namespace velmora::host::platform
