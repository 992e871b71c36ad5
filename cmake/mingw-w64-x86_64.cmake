# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix).
# The posix flavour gives std::thread and std::mutex; everything is linked statically, so a
# program is one .exe that runs on a school computer (and under Wine) with no DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(UMNIKON_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${UMNIKON_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${UMNIKON_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${UMNIKON_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${UMNIKON_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
