# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads, which Qt needs).
# Used for Qt's own build and, through Qt's qt.toolchain.cmake, for the program's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GM_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GM_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GM_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GM_MINGW_TRIPLE}-windres)

# Libraries and headers come from the target's tree only (never the host's libxcb and
# friends); programs such as moc and rcc come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${GM_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
