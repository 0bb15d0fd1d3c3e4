# A Debian package of the program with its desktop entry, icon, software-centre description, manual page, changelog
# and copyright notice: `cpack -G DEB` in the build folder makes quorbel_<version>_amd64.deb. Installed for all
# users, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorbel)
set(CPACK_PACKAGE_VENDOR "Quorbel")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic word problems for children")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Quorbel is a practice program for arithmetic word problems. The student chooses\n"
       "one or more of the four operations, may set the number range and the length of\n"
       "a session, and answers story problems by picking one of four answers. A results\n"
       "window shows the score, a grade and the time taken, and can be printed as a\n"
       "certificate.\n"
       "Every session is kept in the user's own history; Quorbel Progress shows it to\n"
       "parents and teachers: the sessions, each question and pick, which facts need\n"
       "practice, each child of a class, charts of the progress, CSV files for a\n"
       "spreadsheet and a printed report.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The default lies under quorbel.invalid, a name that cannot belong to anyone else; lintian takes a bare "@invalid"
# for a host that is not a domain. Build folders made before keep the old default in their cache: it is replaced.
set(QUORBEL_PACKAGE_MAINTAINER "Quorbel developers <developers@quorbel.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
if(QUORBEL_PACKAGE_MAINTAINER STREQUAL "Quorbel developers <quorbel@invalid>")
  set(QUORBEL_PACKAGE_MAINTAINER "Quorbel developers <developers@quorbel.invalid>"
      CACHE STRING "The Maintainer field of the Debian package" FORCE)
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORBEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; the fonts are what the windows were laid out
# with (Liberation has the metrics of the fonts they were designed in); libqt6svg6 holds Qt's SVG image plugin,
# which the program loads, without linking it, to draw a picture at a pixel ratio the build did not draw it at.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, fonts-dejavu-core, libqt6svg6")
# In a Wayland session the program runs on XWayland; only without it does it need Qt's Wayland platform to start.
# Qt's own translations give its dialogs' buttons (Yes, No, Cancel) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
