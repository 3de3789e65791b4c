# Compiles probes against the rules' include root: one that includes the rules must build, and
# one for each layer above them must not, because the root holds no such header.
#   cmake -DCOMPILER=... -DROOT=... -DWORK=... -P check_rule_includes.cmake
file(MAKE_DIRECTORY ${WORK})

function(compile name text result_var error_var)
  file(WRITE ${WORK}/${name}.cpp "${text}")
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${ROOT} ${WORK}/${name}.cpp
    RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${error_var} "${error}" PARENT_SCOPE)
endfunction()

set(rules "#include \"model/battle.h\"\n#include \"simulation/battle_turns.h\"\n#include \"analysis/timeline.h\"\n")
compile(rules "${rules}" result error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a rule file that includes only the rules does not build:\n${error}")
endif()

foreach(header platform/controls.h screen/screen_controls.h kelto_ticks.h script/dump.h
               system/lineup_json.h app/theme.h)
  string(MAKE_C_IDENTIFIER ${header} name)
  compile(${name} "${rules}#include \"${header}\"\n" result error)
  if(result EQUAL 0)
    message(FATAL_ERROR "a rule file that includes ${header} builds")
  endif()
  string(FIND "${error}" "${header}" named)
  if(named EQUAL -1)
    message(FATAL_ERROR "a rule file that includes ${header} fails for another reason:\n${error}")
  endif()
endforeach()
message(STATUS "rule files build with the rules and fail with any layer above them")
