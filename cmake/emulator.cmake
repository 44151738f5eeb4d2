# A build for another processor runs what it built, CTest's tests and the program that the tests
# start, through CMAKE_CROSSCOMPILING_EMULATOR. Given none, a Linux build for another processor
# takes qemu-user with the runtime libraries of Debian's cross compiler in /usr/TRIPLET, as
# cmake/aarch64-linux-gnu.cmake says outright; this machine has no binfmt handler that would run
# such a program by itself. Set before any target, each of which takes the emulator when made.
if(CMAKE_CROSSCOMPILING AND NOT EMSCRIPTEN AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(SECTORPLAN_QEMU qemu-${CMAKE_SYSTEM_PROCESSOR} DOC "qemu-user for the target processor")
  if(SECTORPLAN_QEMU AND CMAKE_LIBRARY_ARCHITECTURE AND IS_DIRECTORY /usr/${CMAKE_LIBRARY_ARCHITECTURE})
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SECTORPLAN_QEMU} -L /usr/${CMAKE_LIBRARY_ARCHITECTURE})
  else()
    message(STATUS "No emulator for ${CMAKE_SYSTEM_PROCESSOR} (package qemu-user): the tests cannot run here")
  endif()
endif()
