# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake -DRMG_BUILD_UI=OFF \
#         -DRMG_BUILD_TESTS=OFF -DRMG_BUILD_BENCH=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix thread model, so that std::thread and std::mutex are there.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the MinGW-w64 tree only, never from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that runs without the compiler's runtime DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# CLI11 and nlohmann-json are header-only, so the host's copies serve the
# cross build; these packages expose their two folders and nothing else of
# the host's /usr/include.
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/host-header-packages)
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/host-header-packages)
