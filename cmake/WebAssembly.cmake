# The WebAssembly build (emcmake cmake): the core and the script driver for node. Qt, libcurl and
# the test library have no WebAssembly build here, so neither has the window; the core's
# benchmarks run on a stand-in for Google Benchmark.
set(KT_BUILD_APP OFF)
set(KT_BUILD_SYSTEM OFF)
set(KT_BUILD_TESTS OFF)

# WebAssembly's own exceptions: the default turns catching off, and the JavaScript-emulated kind
# routes every call that may throw through JavaScript.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=5MB)

# The emscripten tools run JavaScript through the node on PATH, which does not search the
# system's node modules (acorn) on its own.
set(KT_NODE_PATH "/usr/share/nodejs" CACHE STRING "Where node finds the modules emscripten needs")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env "NODE_PATH=${KT_NODE_PATH}")

# Options for a program run by node: the file system is the machine's, the runtime ends with
# main, and the module is compiled as the loader starts (node's fetch cannot read a path).
set(KT_NODE_PROGRAM_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
