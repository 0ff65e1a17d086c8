# The compiler warnings that the project's own code is built with; with
# FOLIOBOX_WARNINGS_AS_ERRORS (for CI) they stop the build.
function(foliobox_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
        if(FOLIOBOX_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
