# Wraps Debian's wxWidgets 3.2 (which ships no CMake package) in one
# INTERFACE target, wx::wx, that every target of the project links.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS html adv core base)

add_library(wx_interface INTERFACE)
target_include_directories(wx_interface SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx_interface INTERFACE ${wxWidgets_DEFINITIONS})
if(wxWidgets_CXX_FLAGS)
    separate_arguments(_wx_cxx_flags UNIX_COMMAND "${wxWidgets_CXX_FLAGS}")
    target_compile_options(wx_interface INTERFACE ${_wx_cxx_flags})
endif()
target_link_libraries(wx_interface INTERFACE ${wxWidgets_LIBRARIES})
add_library(wx::wx ALIAS wx_interface)
