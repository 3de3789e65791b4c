# The compile and link options of the project's own targets. Each target takes them from the
# keltoticks_build_options interface (kt_use_build_options), so that nothing else the build
# compiles or links gets them; kt_check_build_options fails the configure for a target left out.
include(CheckLinkerFlag)

add_library(keltoticks_build_options INTERFACE)
# Single-precision results depend on every operation being rounded on its own, and silent
# narrowing or double promotion would break them: these warnings are always errors.
target_compile_options(keltoticks_build_options INTERFACE
  -ffp-contract=off -fno-fast-math -Wall -Wextra -Wpedantic
  -Werror=conversion -Werror=shadow -Werror=double-promotion)
if(KT_WERROR)
  target_compile_options(keltoticks_build_options INTERFACE -Werror)
endif()
# GCC 12 takes std::string concatenation inlined at -O3 for overlapping copies (a false
# positive of that release), which would stop Release builds with warnings as errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(keltoticks_build_options INTERFACE -Wno-restrict)
endif()
# Where our code meets Qt it spells Qt's keywords Q_SIGNALS, Q_SLOTS and Q_EMIT: the plain words
# are ordinary names here (a battle's slots), which Qt's keyword macros would rewrite.
target_compile_definitions(keltoticks_build_options INTERFACE QT_NO_KEYWORDS)
# Hardened like Debian's own packages: checked libc calls where the optimizer can see buffer
# sizes, and relocations resolved and made read-only at start-up.
if(NOT KT_SANITIZE AND NOT EMSCRIPTEN)
  # Undefined first: some compilers define it themselves.
  target_compile_options(keltoticks_build_options INTERFACE
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  target_link_options(keltoticks_build_options INTERFACE LINKER:-z,relro,-z,now)
  # Relative relocations packed into a bitmap: a smaller table to read and fewer pages to touch
  # at start-up (glibc 2.36 and binutils 2.38 on).
  check_linker_flag(CXX LINKER:-z,pack-relative-relocs KT_HAVE_PACKED_RELOCS)
  if(KT_HAVE_PACKED_RELOCS)
    target_link_options(keltoticks_build_options INTERFACE LINKER:-z,pack-relative-relocs)
  endif()
endif()
if(KT_BUILD_FUZZ)
  target_compile_options(keltoticks_build_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(keltoticks_build_options INTERFACE -fsanitize=address,undefined)
endif()
if(KT_SANITIZE)
  target_compile_options(keltoticks_build_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(keltoticks_build_options INTERFACE -fsanitize=address,undefined)
endif()

function(kt_use_build_options)
  foreach(target IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE keltoticks_build_options)
  endforeach()
endfunction()

# Every library and executable defined under `folder` must take the build options; the sources
# they build are added to KT_BUILT_SOURCES.
function(kt_check_build_options folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(sources ${target} SOURCES)
      get_target_property(source_folder ${target} SOURCE_DIR)
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_folder} NORMALIZE)
        set_property(GLOBAL APPEND PROPERTY KT_BUILT_SOURCES ${source})
      endforeach()
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT "keltoticks_build_options" IN_LIST links)
        message(FATAL_ERROR "${target} (${folder}) does not take the build options: "
          "call kt_use_build_options(${target})")
      endif()
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    kt_check_build_options(${subfolder})
  endforeach()
endfunction()

# Sources are listed, not globbed: a C++ source file of the project that no target builds fails
# the configure, so a new file is not left out unnoticed. Sources under a folder named in
# `unbuilt` (one this configuration does not build) are not checked.
function(kt_check_sources_listed unbuilt)
  get_property(built GLOBAL PROPERTY KT_BUILT_SOURCES)
  file(GLOB_RECURSE present LIST_DIRECTORIES false RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.cpp
    ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.cpp
    ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(source IN LISTS present)
    set(skipped FALSE)
    foreach(folder IN LISTS unbuilt)
      string(FIND "${source}" "${folder}/" at)
      if(at EQUAL 0)
        set(skipped TRUE)
      endif()
    endforeach()
    if(NOT skipped AND NOT ${PROJECT_SOURCE_DIR}/${source} IN_LIST built)
      message(FATAL_ERROR "${source} is built by no target: list it in its CMakeLists.txt")
    endif()
  endforeach()
endfunction()
