# Runs scripts/check-includes on a small tree that breaks the layer rules and
# expects each wrong include reported as file:line, then on a tree that keeps
# them and expects a clean pass.
# Called by CTest with -DSOURCE_DIR=<the source tree> -DWORK_DIR=<scratch dir>.
set(_tree "${WORK_DIR}/check-includes-tree")
file(REMOVE_RECURSE "${_tree}")
file(WRITE "${_tree}/docs/conventions.md" [=[
# Conventions

## Libraries and what they may use

| Library | Folders | May use |
|---|---|---|
| `engine` | `engine/` | |
| `shell` | `shell/` | `engine` |
| `game_team` | `game/team/` | `shell` |
| `feature_team` | `team/` | `game_team` |

## Next
]=])
file(WRITE "${_tree}/engine/Core.h" "#pragma once\n")
file(WRITE "${_tree}/shell/Root.cpp" "#include \"engine/Core.h\"\n#include <vector>\n\n#include \"game/team/TeamController.h\"\n")
file(WRITE "${_tree}/game/team/TeamController.h" "#pragma once\n#include \"shell/Root.h\"\n#include \"team/pages/TeamPage.h\"\n")
file(WRITE "${_tree}/team/pages/TeamPage.h" "#pragma once\n#include \"game/team/TeamController.h\"\n#include \"engine/Core.h\"\n")

execute_process(COMMAND "${SOURCE_DIR}/scripts/check-includes" --root "${_tree}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_all "\n${_out}${_err}")
if(NOT _rc EQUAL 1)
  message(FATAL_ERROR "a tree with wrong includes should fail with 1, got ${_rc}:\n${_all}")
endif()
foreach(_expected "shell/Root.cpp:4" "game/team/TeamController.h:3")
  string(FIND "${_all}" "\n${_expected}:" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "expected ${_expected} among the wrong includes:\n${_all}")
  endif()
endforeach()
foreach(_allowed "shell/Root.cpp:1" "game/team/TeamController.h:2" "team/pages/TeamPage.h:1" "team/pages/TeamPage.h:2")
  string(FIND "${_all}" "\n${_allowed}:" _at)
  if(NOT _at EQUAL -1)
    message(FATAL_ERROR "${_allowed} is allowed but was reported:\n${_all}")
  endif()
endforeach()

# Mended, the same tree passes.
file(WRITE "${_tree}/shell/Root.cpp" "#include \"engine/Core.h\"\n")
file(WRITE "${_tree}/game/team/TeamController.h" "#pragma once\n#include \"shell/Root.h\"\n")
execute_process(COMMAND "${SOURCE_DIR}/scripts/check-includes" --root "${_tree}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the mended tree should pass, got ${_rc}:\n${_out}${_err}")
endif()

# A damaged table is an error of its own, not a pass.
file(WRITE "${_tree}/docs/conventions.md" "# Conventions\n")
execute_process(COMMAND "${SOURCE_DIR}/scripts/check-includes" --root "${_tree}"
  RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 2)
  message(FATAL_ERROR "a tree without the table should fail with 2, got ${_rc}:\n${_out}${_err}")
endif()
