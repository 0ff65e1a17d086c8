# Wraps the wxWidgets 3.2 that a wx-config describes in one INTERFACE target,
# wx::wx, that every target of the project links. The wx-config is the
# system's (Debian's toolkit ships no CMake package) unless the cache variable
# wxWidgets_CONFIG_EXECUTABLE names another: the Windows build's static wxMSW
# (scripts/build-wxmsw.sh), the fuzz build's wxGTK built with the checkers
# and libFuzzer's coverage (scripts/build-wx-fuzz.sh).
find_package(wxWidgets 3.2 REQUIRED COMPONENTS html adv core base)

add_library(wx_interface INTERFACE)
target_include_directories(wx_interface SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_interface INTERFACE ${wxWidgets_DEFINITIONS})
if(wxWidgets_CXX_FLAGS)
    separate_arguments(_wx_cxx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
    target_compile_options(wx_interface INTERFACE ${_wx_cxx_flags})
endif()
target_link_libraries(wx_interface INTERFACE ${wxWidgets_LIBRARIES})
# Shared libraries of a toolkit outside the system's folders are found at run
# time through the programs' run path, before the system's of the same name.
# FOLIOBOX_PRIVATE_TOOLKIT tells the rest of the build that it links such a
# toolkit (the sanitizer build's), which no Debian package may carry.
set(FOLIOBOX_PRIVATE_TOOLKIT OFF)
if(NOT WIN32)
    foreach(_wx_dir IN LISTS wxWidgets_LIBRARY_DIRS)
        if(NOT _wx_dir IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
            target_link_options(wx_interface INTERFACE "LINKER:-rpath,${_wx_dir}")
            set(FOLIOBOX_PRIVATE_TOOLKIT ON)
        endif()
    endforeach()
endif()
add_library(wx::wx ALIAS wx_interface)
