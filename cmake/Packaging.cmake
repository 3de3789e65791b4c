# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME keltoticks)
set(CPACK_PACKAGE_VENDOR "The Kelto Ticks developers")
set(KT_PACKAGE_MAINTAINER "The Kelto Ticks developers <keltoticks@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package, as NAME <ADDRESS>")
set(CPACK_PACKAGE_CONTACT "${KT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "speed-tuning calculator for fights decided by attack bars")
# One string: its lines stay under 80 columns, as Debian wants.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Kelto Ticks builds two teams of four, shows every unit's combat speed,\n"
  "predicts the rune speeds that make units 2 to 4 move right after unit 1,\n"
  "and steps a fight tick by tick or turn by turn with surges, purges, speed\n"
  "buffs and slows and the skills of twelve monsters. keltoticks-script plays\n"
  "the same screen from a script, without a window.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A calculator, installed in /usr/bin: Debian keeps the games section for games themselves.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries linked in (Qt 6, libc, ...) come from dpkg-shlibdeps. Added by hand: the
# platform plugins Qt loads at run time, libcurl, which the mailer loads only when it sends, and
# the country flags the window shows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcurl4, famfamfam-flag-png")

# Debian wants a copyright file and a changelog in the package's documentation folder; they
# belong to the package only, so a plain `cmake --install` leaves them out.
set(KT_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(data/package/changelog.in ${CMAKE_BINARY_DIR}/package/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/package/changelog.gz
  COMMAND ${KT_GZIP} -9nkf changelog
  DEPENDS ${CMAKE_BINARY_DIR}/package/changelog
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/package
  VERBATIM)
add_custom_target(keltoticks_package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES data/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION ${KT_PACKAGE_DOC_DIR} COMPONENT package_docs EXCLUDE_FROM_ALL)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified package_docs)
include(CPack)
