# Game data library: the resource records, their JSON reader/writer and the
# built-in document compiled in from engine/data/game_data.json.
# Included from engine/CMakeLists.txt; expects the `velmora_json` target and
# the `velmora_add_gtest` function from the top level.

get_filename_component(VELMORA_ENGINE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(_vgd_json "${VELMORA_ENGINE_DIR}/data/game_data.json")
set(_vgd_template "${VELMORA_ENGINE_DIR}/game_data/builtin_game_data.cpp.in")
set(_vgd_generated "${CMAKE_CURRENT_BINARY_DIR}/generated/builtin_game_data.cpp")

# Re-run the configure step (and so regenerate the source) when the JSON changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_vgd_json}")

file(READ "${_vgd_json}" _vgd_rest)
set(_vgd_delim "velmora_gd")
string(FIND "${_vgd_rest}" ")${_vgd_delim}\"" _vgd_clash)
if(NOT _vgd_clash EQUAL -1)
  message(FATAL_ERROR "game_data.json contains the raw string delimiter `)${_vgd_delim}\"`")
endif()

# Split into literals of at most ~8000 bytes, cut after a line end so no UTF-8
# sequence is broken between two of them.
set(_vgd_chunk_size 8000)
set(VELMORA_GAME_DATA_CHUNKS "")
string(LENGTH "${_vgd_rest}" _vgd_len)
while(_vgd_len GREATER 0)
  if(_vgd_len GREATER _vgd_chunk_size)
    string(SUBSTRING "${_vgd_rest}" 0 ${_vgd_chunk_size} _vgd_head)
    string(FIND "${_vgd_head}" "\n" _vgd_nl REVERSE)
    if(_vgd_nl EQUAL -1)
      set(_vgd_cut ${_vgd_chunk_size})
    else()
      math(EXPR _vgd_cut "${_vgd_nl} + 1")
    endif()
  else()
    set(_vgd_cut ${_vgd_len})
  endif()
  string(SUBSTRING "${_vgd_rest}" 0 ${_vgd_cut} _vgd_piece)
  string(SUBSTRING "${_vgd_rest}" ${_vgd_cut} -1 _vgd_rest)
  string(APPEND VELMORA_GAME_DATA_CHUNKS "    R\"${_vgd_delim}(${_vgd_piece})${_vgd_delim}\",\n")
  string(LENGTH "${_vgd_rest}" _vgd_len)
endwhile()
if(VELMORA_GAME_DATA_CHUNKS STREQUAL "")
  set(VELMORA_GAME_DATA_CHUNKS "    \"\",\n")
endif()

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
