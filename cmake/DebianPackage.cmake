# A Debian package of the program, its desktop entry and its icon: `cpack -G DEB` in the build folder makes
# quorbel_<version>_amd64.deb. Installed for all users, under /usr.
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
       "parents and teachers: the sessions, each question and pick, charts of the\n"
       "progress, CSV files for a spreadsheet and a printed report.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(QUORBEL_PACKAGE_MAINTAINER "Quorbel developers <quorbel@invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORBEL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps; the fonts are what the windows were laid out
# with (Liberation has the metrics of the fonts they were designed in).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-liberation, fonts-dejavu-core")

include(CPack)
