# Compiles probes against one layer's include roots: a file that includes the layer's own headers
# must build, and one for each header of a layer it must not see must not, because no root holds
# such a header.
#   cmake -DCOMPILER=... -DROOT=root;... [-DDEFINES=name;...] -DWORK=... -DOWN=header;...
#     -DFORBIDDEN=header;... -P check_layer_includes.cmake
file(MAKE_DIRECTORY ${WORK})
set(flags "")
foreach(root IN LISTS ROOT)
  list(APPEND flags -I${root})
endforeach()
# A definition that a generator expression left out for this configuration comes as an empty
# entry.
foreach(definition IN LISTS DEFINES)
  if(NOT definition STREQUAL "")
    list(APPEND flags -D${definition})
  endif()
endforeach()

function(compile name text result_var error_var)
  file(WRITE ${WORK}/${name}.cpp "${text}")
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${flags} ${WORK}/${name}.cpp
    RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

set(own "")
foreach(header IN LISTS OWN)
  string(APPEND own "#include \"${header}\"\n")
endforeach()
compile(own "${own}" result error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a file that includes only its layer's headers does not build:\n${error}")
endif()

foreach(header IN LISTS FORBIDDEN)
  string(MAKE_C_IDENTIFIER ${header} name)
  compile(${name} "${own}#include \"${header}\"\n" result error)
  if(result EQUAL 0)
    message(FATAL_ERROR "a file of this layer that includes ${header} builds")
  endif()
  string(FIND "${error}" "${header}" named)
  if(named EQUAL -1)
    message(FATAL_ERROR "a file of this layer that includes ${header} fails for another "
      "reason:\n${error}")
  endif()
endforeach()
message(STATUS "files of this layer build with its headers and fail with the others named")
