# A Debian package that installs what `cmake --install` does: the program, its manual pages in
# English and Dutch, and in usr/share/doc/sectorplan the copyright and the history that Debian
# asks of every package. The text program needs only the C runtime; SDL2 is loaded when the side
# view opens, so it is recommended, never required.
include(GNUInstallDirs)

set(SECTORPLAN_MAINTAINER "sectorplan maintainers <maintainers@sectorplan.invalid>")
set(debian_docs ${CMAKE_BINARY_DIR}/debian-docs)
add_custom_command(
  OUTPUT ${debian_docs}/copyright ${debian_docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DPACKAGE=${PROJECT_NAME} "-DMAINTAINER=${SECTORPLAN_MAINTAINER}"
          -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE -DCHANGELOG=${CMAKE_SOURCE_DIR}/CHANGELOG.md -DOUT=${debian_docs}
          -P ${CMAKE_SOURCE_DIR}/cmake/debian_docs.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/cmake/debian_docs.cmake
  VERBATIM)
add_custom_target(debian_docs ALL DEPENDS ${debian_docs}/copyright ${debian_docs}/changelog.gz)
install(FILES ${debian_docs}/copyright ${debian_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The one-file page, for someone without Linux to be given: built by em++ in another tree
# (scripts/web build, or scripts/release, which names it here), so carried only when named.
set(SECTORPLAN_PAGE "" CACHE FILEPATH "the one-file page (build-web/page/sectorplan.html) to install in share/sectorplan")
if(SECTORPLAN_PAGE)
  install(FILES ${SECTORPLAN_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/sectorplan)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design calculator for a two-sector equatorial (Poncet) platform")
# Lines of at most 79 characters: the package's control file indents each by one blank. CPack
# puts the summary above them.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "sectorplan helps to build an equatorial platform of the Poncet kind with two"
  "sectors, the low tilting table that lets an alt-azimuth (Dobson) telescope in"
  "its rocker box follow the turning sky for a while."
  ""
  "It asks seven sizes of the planned platform in centimetres and the latitude in"
  "degrees, and computes the diameters of the north, south and drive-arm sectors,"
  "the length of the sector parts under the platform and the width of both"
  "sectors where they meet it. On request it also takes the motor drive's data"
  "and computes the speeds, the reduction and the secondary pulley or gear."
  ""
  "It writes a plain-text report file and draws a side view of the design to"
  "scale in a window (X11, Wayland or the Linux console's display, through SDL2"
  "when that is installed). It runs in a terminal of 80 by 25 characters, or"
  "through pipes for scripts. Its dialogue, results and manual page are in"
  "Dutch; an English manual page comes with it.")
set(CPACK_PACKAGE_CONTACT "${SECTORPLAN_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package is labelled for the processor the program is built for; left alone, CPack names
# this machine's (dpkg --print-architecture), wrong for a cross build.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|amd64|AMD64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the runtimes the program is linked with; SDL2 is dlopen()ed, so it is
# named here by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0")
include(CPack)
