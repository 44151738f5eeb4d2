# The manual page beside the program, and a Debian package that installs the same two files.
# The text program needs only the C and C++ runtimes; SDL2 is loaded when the side view opens,
# so it is recommended, never required.
include(GNUInstallDirs)
install(FILES ${CMAKE_SOURCE_DIR}/docs/sectorplan.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sectorplan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design calculator for a two-sector equatorial (Poncet) platform")
set(CPACK_PACKAGE_DESCRIPTION "sectorplan asks the planned dimensions of a two-sector Poncet platform \
for an alt-azimuth telescope and the latitude, and computes the diameters of the north, south and \
drive-arm sectors, the sector parts and their widths, and optionally the motor drive. It writes a \
plain-text report file and draws a side view to scale. Its dialogue is in Dutch.")
set(CPACK_PACKAGE_CONTACT "sectorplan maintainers <maintainers@sectorplan.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the runtimes the program is linked with; SDL2 is dlopen()ed, so it is
# named here by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0")
include(CPack)
