# The header-only libraries of the core: {fmt} and fast_float for float texts, nlohmann-json for
# the line-up files. A WebAssembly build searches only its own system root, so there the host's
# copies are looked up outside it and copied into the build tree, apart from the host's other
# headers, which must not be seen.
if(NOT EMSCRIPTEN)
  find_package(fmt REQUIRED)
  find_package(FastFloat REQUIRED)
  find_package(nlohmann_json REQUIRED)
  return()
endif()

set(KT_HOST_INCLUDE_DIR /usr/include CACHE PATH "Where the host keeps the header-only libraries")
set(KT_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(entry "fmt/format.h;fmt" "fast_float/fast_float.h;fast_float" "nlohmann/json.hpp;nlohmann")
  list(GET entry 0 header)
  list(GET entry 1 folder)
  string(MAKE_C_IDENTIFIER "KT_HOST_${folder}_DIR" variable)
  find_path(${variable} ${header} HINTS ${KT_HOST_INCLUDE_DIR} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(COPY ${${variable}}/${folder} DESTINATION ${KT_HOST_HEADERS})
endforeach()

add_library(fmt::fmt-header-only INTERFACE IMPORTED)
set_target_properties(fmt::fmt-header-only PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${KT_HOST_HEADERS} INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
add_library(FastFloat::fast_float INTERFACE IMPORTED)
set_target_properties(FastFloat::fast_float PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${KT_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${KT_HOST_HEADERS})
