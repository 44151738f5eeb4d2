# Cross-builds sectorplan for 64-bit ARM Linux with Debian's cross compilers
# (g++-aarch64-linux-gnu): cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
#
# Libraries and headers are found where Debian's multiarch puts them (SDL2's headers from
# libsdl2-dev:arm64 lie in /usr/include/SDL2 and /usr/include/aarch64-linux-gnu/SDL2), so the
# search is not confined to the cross compiler's own folder.
#
# CTest runs what it built through qemu-user (package qemu-user), with one arm64 C library: the
# cross compiler's in /usr/aarch64-linux-gnu, or, once libc6:arm64 is installed (SDL2's arm64
# packages bring it), the system's in /lib/aarch64-linux-gnu, which the loader then finds through
# /etc/ld.so.cache even behind -L. The two are of different releases, and a loader of one with
# the C library of the other hangs a program that forks or loads SDL2.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
if(EXISTS /lib/aarch64-linux-gnu/libc.so.6)
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
endif()
