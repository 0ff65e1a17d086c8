# Debian's hardening of programs, as dpkg-buildflags gives it with every
# feature on: fortified C library calls, a strong stack protector, format
# checks, relocations read-only and bound at start (relro, now), and
# position-independent executables. The Debian package is made from this
# build, so it is on by default for the optimised GCC builds of Linux; the
# sanitizer and fuzzing builds leave it out. The Windows programs are loaded
# at a random address (ASLR, which keeps their relocations) and with their
# data not executable (DEP).
if(WIN32)
    add_link_options(-Wl,--dynamicbase -Wl,--nxcompat)
endif()

find_program(FOLIOBOX_DPKG_BUILDFLAGS dpkg-buildflags)
set(hardening_default OFF)
if(FOLIOBOX_DPKG_BUILDFLAGS AND NOT WIN32 AND NOT FOLIOBOX_SANITIZE AND NOT FOLIOBOX_FUZZ
   AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(hardening_default ON)
endif()
option(FOLIOBOX_DEBIAN_HARDENING "Build with the hardening flags of dpkg-buildflags"
       ${hardening_default})

if(FOLIOBOX_DEBIAN_HARDENING)
    if(NOT FOLIOBOX_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "FOLIOBOX_DEBIAN_HARDENING needs dpkg-buildflags (dpkg-dev)")
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${FOLIOBOX_DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        # The build type chooses the optimisation and the debugging data.
        list(FILTER flags EXCLUDE REGEX "^-(O[0-9s]?|g)$")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
    endforeach()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
endif()
