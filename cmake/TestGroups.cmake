# Test sources are grouped per sub-area into object libraries; each top-level
# folder links its groups into one test executable (tests/<folder>/).
# A group can also be built alone as <group>_dev (not part of "all"), which
# keeps one area testable while a neighbouring area is being edited.
#
#   hockey_test_group(NAME engine_core_cases EXECUTABLE engine_tests
#                     SOURCES a_test.cpp DEPS engine_core)
function(hockey_test_group)
  cmake_parse_arguments(G "" "NAME;EXECUTABLE" "SOURCES;DEPS" ${ARGN})
  add_library(${G_NAME} OBJECT ${G_SOURCES})
  target_link_libraries(${G_NAME} PUBLIC project_options ${G_DEPS} GTest::gtest GTest::gmock)
  # The screen tests (on the harness) reuse a header with the harness in it.
  if(shell_harness IN_LIST G_DEPS)
    hockey_use_pch(${G_NAME} harness ${G_DEPS})
  else()
    hockey_use_pch(${G_NAME} test ${G_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY HOCKEY_GROUPS_${G_EXECUTABLE} ${G_NAME})
  add_executable(${G_NAME}_dev EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${G_NAME}>)
  target_link_libraries(${G_NAME}_dev PRIVATE ${G_NAME} hockey_test_main)
endfunction()

# Creates the test executable of a top-level folder from its groups.
function(hockey_test_executable NAME)
  get_property(groups GLOBAL PROPERTY HOCKEY_GROUPS_${NAME})
  set(objects)
  foreach(g ${groups})
    list(APPEND objects $<TARGET_OBJECTS:${g}>)
  endforeach()
  add_executable(${NAME} ${objects})
  target_link_libraries(${NAME} PRIVATE ${groups} hockey_test_main)
  include(GoogleTest)
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
