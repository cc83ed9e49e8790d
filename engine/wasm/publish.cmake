# Renames the emitted binary and points the glue at it, then places the wrapper beside it.
file(READ ${GLUE} glue)
string(REPLACE "velmora_core_glue.wasm" "velmora_core.wasm" glue "${glue}")
file(WRITE ${GLUE} "${glue}")
file(RENAME ${WASM_IN} ${WASM_OUT})
configure_file(${WRAPPER_IN} ${WRAPPER_OUT} COPYONLY)
