# Precompiled headers: the headers nearly every unit parses (the standard
# library; Google Test and Google Mock for the tests; the harness for the
# screen tests) are compiled once per set of compile flags and reused by every
# target with that set (REUSE_FROM), instead of once per unit.
#
# GCC only: GCC checks a precompiled header against the unit's macros and
# options and, where they differ in a way that matters, warns (-Winvalid-pch)
# and reads the headers as text, so a mismatch costs time, never a wrong
# build. Clang refuses such a unit instead, so the clang trees (the fuzz build)
# compile without them.
#
# HOCKEY_PCH=OFF builds without them; that tree is how a missing include is
# caught (a precompiled header would otherwise supply it), so the include
# check's build and one build of a few test executables run with it off.
option(HOCKEY_PCH "Precompile the headers most units include (GCC)" ON)
set(HOCKEY_PCH_ACTIVE OFF)
if(HOCKEY_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(HOCKEY_PCH_ACTIVE ON)
endif()

set(HOCKEY_PCH_STD_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstddef> <cstdint> <cstring>
  <deque> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <sstream> <string>
  <string_view> <tuple> <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>)
set(HOCKEY_PCH_TEST_HEADERS ${HOCKEY_PCH_STD_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
set(HOCKEY_PCH_HARNESS_HEADERS ${HOCKEY_PCH_TEST_HEADERS} "${PROJECT_SOURCE_DIR}/tests/harness/ShellHarness.h")

# The libraries each kind of host links, for the include folders and the
# macros its users see: a library unit sees the project's options (and fmt's
# macro through the log); a test unit Google Test's too; a screen test unit
# the harness's.
set(_hockey_pch_libs_std project_options fmt::fmt)
set(_hockey_pch_libs_test project_options fmt::fmt GTest::gtest GTest::gmock)
set(_hockey_pch_libs_harness project_options fmt::fmt GTest::gtest GTest::gmock shell_harness)

# hockey_use_pch(<target> <std|test|harness> [imported libraries...])
# Gives <target> the precompiled header of its kind. Some imported libraries
# that the target links (PkgConfig::SDL2, Boost::json, ...) add macros of
# their own (-D_REENTRANT, -D_XOPEN_SOURCE=600, BOOST_JSON_DYN_LINK): the
# header is then precompiled once more for each such set of macros, in a host
# of its own.
# The macros and options an imported library gives its users, with those of
# the libraries it links.
function(_hockey_pch_flags LIB OUT)
  set(_flags)
  if(TARGET ${LIB})
    foreach(prop INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
      get_target_property(_value ${LIB} ${prop})
      if(_value)
        list(APPEND _flags ${_value})
      endif()
    endforeach()
    get_target_property(_links ${LIB} INTERFACE_LINK_LIBRARIES)
    if(_links)
      foreach(link ${_links})
        if(link MATCHES "::" AND NOT link STREQUAL LIB)
          _hockey_pch_flags(${link} _more)
          list(APPEND _flags ${_more})
        endif()
      endforeach()
    endif()
  endif()
  set(${OUT} ${_flags} PARENT_SCOPE)
endfunction()

function(hockey_use_pch TARGET KIND)
  if(NOT HOCKEY_PCH_ACTIVE)
    return()
  endif()
  set(_extra)
  set(_flags)
  foreach(lib ${ARGN})
    if(lib MATCHES "::" AND NOT lib MATCHES "^(fmt::fmt|GTest::)")
      _hockey_pch_flags(${lib} _lib_flags)
      if(_lib_flags)
        list(APPEND _extra ${lib})
        list(APPEND _flags ${_lib_flags})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES _flags)
  list(SORT _flags)
  set(_host hockey_pch_${KIND})
  if(_flags)
    string(MD5 _key "${_flags}")
    string(SUBSTRING "${_key}" 0 8 _key)
    set(_host hockey_pch_${KIND}_${_key})
  endif()
  if(NOT TARGET ${_host})
    set(_source "${PROJECT_BINARY_DIR}/pch/${_host}.cpp")
    if(NOT EXISTS "${_source}")
      file(WRITE "${_source}" "// The unit that compiles one precompiled header for the targets that reuse it.\n")
    endif()
    string(TOUPPER "${KIND}" _upper)
    add_library(${_host} OBJECT EXCLUDE_FROM_ALL "${_source}")
    target_link_libraries(${_host} PRIVATE ${_hockey_pch_libs_${KIND}} ${_extra})
    target_precompile_headers(${_host} PRIVATE ${HOCKEY_PCH_${_upper}_HEADERS})
  endif()
  target_precompile_headers(${TARGET} REUSE_FROM ${_host})
endfunction()
