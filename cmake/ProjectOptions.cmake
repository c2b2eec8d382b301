# Warnings and sanitizers shared by every target of the project.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
target_include_directories(project_options INTERFACE "${PROJECT_SOURCE_DIR}")

if(HOCKEY_SANITIZE)
  string(REPLACE ";" "," _san "${HOCKEY_SANITIZE}")
  target_compile_options(project_options INTERFACE -fsanitize=${_san} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=${_san})
endif()

# The fuzz build instruments every project library for libFuzzer's coverage
# feedback and checks it with AddressSanitizer and UndefinedBehaviorSanitizer,
# so a fuzzer finds its faults inside the code it exists to test; only the
# fuzzers themselves link libFuzzer (fuzz/CMakeLists.txt).
if(HOCKEY_FUZZ)
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                   -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()

include(PrecompiledHeaders)

# Adds a library of one layer. Usage:
#   hockey_layer(NAME engine_core SOURCES a.cpp b.cpp DEPS engine_log PUBLIC_LIBS Foo::Foo)
function(hockey_layer)
  cmake_parse_arguments(L "" "NAME" "SOURCES;DEPS;PRIVATE_LIBS" ${ARGN})
  add_library(${L_NAME} STATIC ${L_SOURCES})
  target_link_libraries(${L_NAME} PUBLIC project_options ${L_DEPS} PRIVATE ${L_PRIVATE_LIBS})
  hockey_use_pch(${L_NAME} std ${L_DEPS} ${L_PRIVATE_LIBS})
endfunction()

# Adds a library of every .cpp file under DIR on the libraries after DEPS; a
# folder of headers only gives an interface library.
function(hockey_folder_library NAME DIR)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${DIR}/*.cpp")
  if(_sources)
    hockey_layer(NAME ${NAME} SOURCES ${_sources} DEPS ${L_DEPS})
  else()
    add_library(${NAME} INTERFACE)
    target_link_libraries(${NAME} INTERFACE project_options ${L_DEPS})
  endif()
endfunction()

# Adds game_<NAME>, the game layer of one area: game/<NAME>/. DEPS names the
# libraries whose headers it includes (docs/conventions.md says which it may).
function(hockey_game NAME)
  cmake_parse_arguments(G "" "" "DEPS" ${ARGN})
  hockey_folder_library(game_${NAME} "${CMAKE_CURRENT_SOURCE_DIR}/${NAME}" DEPS ${G_DEPS})
endfunction()

# Adds feature_<NAME>, the screens of a feature folder (the folder of the
# calling CMakeLists), on the libraries whose headers they include.
function(hockey_feature NAME)
  cmake_parse_arguments(F "" "" "DEPS" ${ARGN})
  hockey_folder_library(feature_${NAME} "${CMAKE_CURRENT_SOURCE_DIR}" DEPS ${F_DEPS})
endfunction()
