# The famous landmark names shared with the client's board builder, compiled
# into the engine: engine/data/famous_landmarks.json becomes raw string
# literals in a generated source of the small library velmora_famous_landmarks.
# Included from engine/CMakeLists.txt.

get_filename_component(_vfl_engine_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(_vfl_json "${_vfl_engine_dir}/data/famous_landmarks.json")
set(_vfl_template "${_vfl_engine_dir}/economy_system/famous_landmarks.cpp.in")
set(_vfl_generated "${CMAKE_CURRENT_BINARY_DIR}/generated/famous_landmarks_text.cpp")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_vfl_json}")

file(READ "${_vfl_json}" _vfl_rest)
set(_vfl_delim "velmora_fl")
string(FIND "${_vfl_rest}" ")${_vfl_delim}\"" _vfl_clash)
if(NOT _vfl_clash EQUAL -1)
  message(FATAL_ERROR "famous_landmarks.json contains the raw string delimiter `)${_vfl_delim}\"`")
endif()

# Pieces of at most ~8000 bytes cut after a line end, so no UTF-8 sequence is split.
set(_vfl_chunk_size 8000)
set(VELMORA_FAMOUS_LANDMARK_CHUNKS "")
string(LENGTH "${_vfl_rest}" _vfl_len)
while(_vfl_len GREATER 0)
  if(_vfl_len GREATER _vfl_chunk_size)
    string(SUBSTRING "${_vfl_rest}" 0 ${_vfl_chunk_size} _vfl_head)
    string(FIND "${_vfl_head}" "\n" _vfl_nl REVERSE)
    if(_vfl_nl EQUAL -1)
      set(_vfl_cut ${_vfl_chunk_size})
    else()
      math(EXPR _vfl_cut "${_vfl_nl} + 1")
    endif()
  else()
    set(_vfl_cut ${_vfl_len})
  endif()
  string(SUBSTRING "${_vfl_rest}" 0 ${_vfl_cut} _vfl_piece)
  string(SUBSTRING "${_vfl_rest}" ${_vfl_cut} -1 _vfl_rest)
  string(APPEND VELMORA_FAMOUS_LANDMARK_CHUNKS "R\"${_vfl_delim}(${_vfl_piece})${_vfl_delim}\"\n")
  string(LENGTH "${_vfl_rest}" _vfl_len)
endwhile()
if(VELMORA_FAMOUS_LANDMARK_CHUNKS STREQUAL "")
  set(VELMORA_FAMOUS_LANDMARK_CHUNKS "\"\"")
endif()

configure_file("${_vfl_template}" "${_vfl_generated}" @ONLY)

add_library(velmora_famous_landmarks STATIC "${_vfl_generated}")
target_include_directories(velmora_famous_landmarks PUBLIC "${_vfl_engine_dir}")
