# Run-time checkers. FOLIOBOX_SANITIZE names the compiler's sanitizers to
# build everything with (for example address,undefined); FOLIOBOX_FUZZ adds
# the coverage that libFuzzer needs and builds the fuzz targets (Clang only).
set(FOLIOBOX_SANITIZE "" CACHE STRING
    "Sanitizers to build with, as -fsanitize takes them (e.g. address,undefined)")
option(FOLIOBOX_FUZZ "Build the libFuzzer targets in fuzz/ (needs Clang)" OFF)

if(FOLIOBOX_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FOLIOBOX_FUZZ needs Clang (-DCMAKE_CXX_COMPILER=clang++-14)")
endif()

# Defaults that every executable carries: a report stops the program, and the
# leak checker knows the toolkit's libraries' own leaks.
add_library(foliobox_sanitize INTERFACE)

if(FOLIOBOX_SANITIZE)
    # -O1 and line tables only: fast enough that the whole suite runs under
    # the checkers, with stacks that still name file and line. Every error,
    # undefined behaviour included, ends the program rather than scrolling by.
    add_compile_options(-fsanitize=${FOLIOBOX_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -O1 -g1)
    add_link_options(-fsanitize=${FOLIOBOX_SANITIZE})
    target_sources(foliobox_sanitize INTERFACE
        ${PROJECT_SOURCE_DIR}/tests/sanitizer/SanitizerOptions.cpp)
    target_compile_definitions(foliobox_sanitize INTERFACE
        FOLIOBOX_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp")
endif()
if(FOLIOBOX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
