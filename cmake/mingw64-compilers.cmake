# Cross-compiling for 64-bit Windows with Debian's MinGW-w64: the compilers
# and how CMake looks for things. Used alone to build Qt for Windows
# (tools/windows/build-qt.sh) and, through windows-mingw64.cmake, for the
# calculator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TOVRIN_MINGW_TRIPLET x86_64-w64-mingw32)
# The POSIX-threads flavour: std::thread and std::mutex need it (the win32
# flavour of GCC 12 has neither).
set(CMAKE_C_COMPILER ${TOVRIN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TOVRIN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TOVRIN_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${TOVRIN_MINGW_TRIPLET}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${TOVRIN_MINGW_TRIPLET}-ranlib CACHE FILEPATH "Ranlib")

# Everything linked in, the compiler's own run time too: -static-libgcc and
# -static-libstdc++ alone still leave libgcc_s_seh-1.dll and
# libwinpthread-1.dll to ship beside the program.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# Libraries, headers and CMake packages come from the Windows side only;
# programs (the host's tools) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TOVRIN_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
