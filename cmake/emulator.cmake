# A build for another processor runs what it built, CTest's tests and the program that the tests
# start, through CMAKE_CROSSCOMPILING_EMULATOR; this machine has no binfmt handler that would run
# such a program by itself. Given none, a Linux build for another processor takes qemu-user, as
# cmake/aarch64-linux-gnu.cmake does: with the system's C library for that processor where it is
# installed (multiarch, /lib/TRIPLET), else with the cross compiler's in /usr/TRIPLET, never a
# loader of one with the library of the other. Set before any target, each of which takes the
# emulator when made.
if(CMAKE_CROSSCOMPILING AND NOT EMSCRIPTEN AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(SECTORPLAN_QEMU qemu-${CMAKE_SYSTEM_PROCESSOR} DOC "qemu-user for the target processor")
  set(triplet ${CMAKE_LIBRARY_ARCHITECTURE})
  if(SECTORPLAN_QEMU AND triplet AND EXISTS /lib/${triplet}/libc.so.6)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SECTORPLAN_QEMU})
  elseif(SECTORPLAN_QEMU AND triplet AND IS_DIRECTORY /usr/${triplet})
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SECTORPLAN_QEMU} -L /usr/${triplet})
  else()
    message(STATUS "No emulator for ${CMAKE_SYSTEM_PROCESSOR} (package qemu-user): the tests cannot run here")
  endif()
endif()
