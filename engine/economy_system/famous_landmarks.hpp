#pragma once
// Famous landmark names: the inherent giant landmark test. The list is shared
// data (engine/data/famous_landmarks.json) that the client's board builder
// reads too, compiled in at build time.
#include <string>
#include <string_view>

namespace velmora {

// Key of a landmark name: the part before the first "(", trimmed; a name with
// "Lot #" has no key; ASCII letters lower-cased, ASCII white space runs become
// "_", anything outside a-z, 0-9 and "_" dropped, "_" runs collapsed and trimmed.
std::string normalize_landmark_name(std::string_view name);

// True when the name's key is one of the famous names (an empty key never is).
bool is_famous_landmark_name(std::string_view name);

// The embedded document, byte for byte (generated source).
std::string_view famous_landmarks_text();

}  // namespace velmora
