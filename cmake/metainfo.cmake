# The AppStream metadata, its release history taken from CHANGELOG.md so that a version is
# written down in one place: every released entry ("## [1.1.0] - 2026-12-22"), newest first.
# Run as: cmake -DID=... -DCHANGELOG=... -DTEMPLATE=... -DOUT=FILE -P metainfo.cmake
cmake_minimum_required(VERSION 3.25)

foreach(var ID CHANGELOG TEMPLATE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "metainfo.cmake: ${var} is not set")
  endif()
endforeach()

file(STRINGS ${CHANGELOG} headings REGEX "^## \\[[0-9]")
set(releases "")
foreach(heading IN LISTS headings)
  if(NOT heading MATCHES "^## \\[([0-9][^]]*)\\] - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
    message(FATAL_ERROR "metainfo.cmake: a release heading without its date: ${heading}")
  endif()
  string(APPEND releases "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\"/>\n")
endforeach()
if(releases STREQUAL "")
  message(FATAL_ERROR "metainfo.cmake: ${CHANGELOG} has no released version")
endif()
string(REGEX REPLACE "\n$" "" releases "${releases}")

set(id ${ID})
configure_file(${TEMPLATE} ${OUT} @ONLY)
