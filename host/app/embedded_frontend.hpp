#pragma once

#include "velmora/host/frontend.hpp"

namespace velmora::host {

// The client's production build, compiled into the executable (generated at build time).
[[nodiscard]] EmbeddedFrontend embeddedFrontend();

}  // namespace velmora::host
