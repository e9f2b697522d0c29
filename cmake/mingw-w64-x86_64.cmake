# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (posix threads) and runs under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The default win32 thread model has no std::mutex, which GoogleTest needs.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Without the MinGW runtime DLLs beside them, the programs run only when linked statically.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(STUBWRIGHT_WINE NAMES wine64 wine)
if(STUBWRIGHT_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${STUBWRIGHT_WINE})
endif()
