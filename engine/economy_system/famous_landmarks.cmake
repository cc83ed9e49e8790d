# The famous landmark names shared with the client's board builder, compiled
# into the engine: engine/data/famous_landmarks.json becomes raw string
# literals in a generated source of the small library velmora_famous_landmarks.
# Included from engine/CMakeLists.txt.

get_filename_component(_vfl_engine_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(_vfl_json "${_vfl_engine_dir}/data/famous_landmarks.json")
set(_vfl_template "${_vfl_engine_dir}/economy_system/famous_landmarks.cpp.in")
set(_vfl_generated "${CMAKE_CURRENT_BINARY_DIR}/generated/famous_landmarks_text.cpp")

include("${_vfl_engine_dir}/cmake/raw_string_pieces.cmake")
velmora_raw_string_pieces("${_vfl_json}" "velmora_fl" VELMORA_FAMOUS_LANDMARK_CHUNKS)

configure_file("${_vfl_template}" "${_vfl_generated}" @ONLY)

add_library(velmora_famous_landmarks STATIC "${_vfl_generated}")
target_include_directories(velmora_famous_landmarks PUBLIC "${_vfl_engine_dir}")
