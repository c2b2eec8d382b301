# Runs scripts/run on the built tree (no installation, no build) and checks
# its exit code and standard error. Called by CTest with -D variables:
#   SCRIPT, BUILD_DIR, ARGS (joined with '|'), EXPECT_CODE, EXPECT_STDERR (regex, optional).
string(REPLACE "|" ";" _args "${ARGS}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOCKEY_RUN_NO_BUILD=1 BUILD_DIR=${BUILD_DIR} "${SCRIPT}" ${_args}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT code STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "standard error does not match \"${EXPECT_STDERR}\":\n${err}")
endif()
