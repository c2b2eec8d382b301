# Warnings and sanitizers shared by every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(project_options INTERFACE "${PROJECT_SOURCE_DIR}")

if(HOCKEY_SANITIZE)
  string(REPLACE ";" "," _san "${HOCKEY_SANITIZE}")
  target_compile_options(project_options INTERFACE -fsanitize=${_san} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=${_san})
endif()

# Adds a library of one layer. Usage:
#   hockey_layer(NAME engine_core SOURCES a.cpp b.cpp DEPS engine_log PUBLIC_LIBS Foo::Foo)
function(hockey_layer)
  cmake_parse_arguments(L "" "NAME" "SOURCES;DEPS;PRIVATE_LIBS" ${ARGN})
  add_library(${L_NAME} STATIC ${L_SOURCES})
  target_link_libraries(${L_NAME} PUBLIC project_options ${L_DEPS} PRIVATE ${L_PRIVATE_LIBS})
endfunction()

# Adds the library feature_<NAME> of a feature folder (all its .cpp files), on
# top of the shell and the account layer. A folder of headers only gives an
# interface library.
function(hockey_feature NAME)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(_deps shell)
  if(TARGET account AND NOT NAME STREQUAL "account")
    list(APPEND _deps account)
  endif()
  if(_sources)
    hockey_layer(NAME feature_${NAME} SOURCES ${_sources} DEPS ${_deps})
  else()
    add_library(feature_${NAME} INTERFACE)
    target_link_libraries(feature_${NAME} INTERFACE project_options ${_deps})
  endif()
endfunction()
