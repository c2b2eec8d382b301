# Every outside library comes from a Debian package (scripts/install-deps).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(Boost 1.81.0 EXACT REQUIRED COMPONENTS json CONFIG)
find_package(simdjson 3.0 REQUIRED CONFIG)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc data)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)

# mimalloc is the process allocator of every executable: linked ahead of the C
# library, its malloc and free (and so operator new and delete) take the place
# of glibc's. A decoded reply is some hundreds of small records, lists and
# texts, and mimalloc's free lists make each of them a few instructions.
# The sanitizer and fuzz builds keep the sanitizers' own allocator, which
# their checks rely on.
option(HOCKEY_MIMALLOC "Use mimalloc as the process allocator (not with sanitizers)" ON)
set(HOCKEY_USES_MIMALLOC OFF)
if(HOCKEY_MIMALLOC AND NOT HOCKEY_SANITIZE AND NOT HOCKEY_FUZZ)
  find_package(mimalloc 2.0 REQUIRED CONFIG)
  target_link_libraries(project_options INTERFACE mimalloc)
  set(HOCKEY_USES_MIMALLOC ON)
endif()
if(HOCKEY_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(HOCKEY_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
