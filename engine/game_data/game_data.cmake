# Game data library: the resource records, their JSON reader/writer and the
# built-in document compiled in from engine/data/game_data.json.
# Included from engine/CMakeLists.txt; expects the `velmora_json` target and
# the `velmora_add_gtest` function from the top level.

get_filename_component(VELMORA_ENGINE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(_vgd_json "${VELMORA_ENGINE_DIR}/data/game_data.json")
set(_vgd_template "${VELMORA_ENGINE_DIR}/game_data/builtin_game_data.cpp.in")
set(_vgd_generated "${CMAKE_CURRENT_BINARY_DIR}/generated/builtin_game_data.cpp")

include("${VELMORA_ENGINE_DIR}/cmake/raw_string_pieces.cmake")
velmora_raw_string_pieces("${_vgd_json}" "velmora_gd" VELMORA_GAME_DATA_CHUNKS)

# configure_file rewrites the output only when its content changes.
configure_file("${_vgd_template}" "${_vgd_generated}" @ONLY)

add_library(velmora_game_data STATIC
  "${VELMORA_ENGINE_DIR}/game_data/card_action.cpp"
  "${VELMORA_ENGINE_DIR}/game_data/game_data.cpp"
  "${VELMORA_ENGINE_DIR}/wire/json_reader.cpp"
  "${_vgd_generated}")
target_include_directories(velmora_game_data PUBLIC "${VELMORA_ENGINE_DIR}")
target_link_libraries(velmora_game_data PUBLIC velmora_json)

velmora_add_gtest(game_data_test
  SOURCES "${VELMORA_ENGINE_DIR}/tests/game_data_test.cpp"
  LIBS velmora_game_data)
if(TARGET game_data_test)
  # The test compares the compiled-in text with the file it came from.
  target_compile_definitions(game_data_test PRIVATE
    VELMORA_GAME_DATA_JSON_PATH="${_vgd_json}")
endif()
