# Cross-building for 32-bit Windows with Debian's MinGW-w64 compilers. The
# posix-threads variant is the one that GoogleTest builds with, and everything
# linked into one program must use the same variant.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

# Floating-point arithmetic in SSE registers, rounded to its type at every
# step as on x86-64, rather than in the x87 unit's longer registers: the page
# path (the CSS engine's lengths and font sizes) then computes the very
# figures that the Linux program computes, and writes the same markup.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

# Libraries and headers come from the MinGW sysroot (zlib among them) and from
# the folder of the cross-built toolkit, never from the build machine.
# scripts/build-windows.sh names the toolkit's folder as FOLIOBOX_WXMSW_PREFIX
# (kept in the cache, so that later runs of CMake find it too).
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
if(FOLIOBOX_WXMSW_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${FOLIOBOX_WXMSW_PREFIX})
    list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FOLIOBOX_WXMSW_PREFIX)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and the threads library are linked in, so that the
# programs need nothing but Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
