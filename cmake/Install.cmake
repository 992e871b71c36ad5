# What `cmake --install` puts in place, and the Debian package CPack makes of it:
#   bin/umnikon, bin/umnikon-pack, bin/umnikon-settings
#   share/umnikon/shared/         the shared sections the packer reads (appearance, classes,
#                                 reveal effects)
#   share/umnikon/examples/qz_land/  the sample test source with its pictures and settings
#   share/doc/umnikon/            the teacher's guide and the other documents
# The packer finds the runner and share/umnikon/shared beside itself, so the installed files
# work with no other step.

include(GNUInstallDirs)
set(UMNIKON_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/umnikon")

install(TARGETS umnikon umnikon-pack umnikon-settings RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES quizzes/shared/defaults.toml quizzes/shared/reveal_effects.toml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/umnikon/shared)
install(FILES quizzes/qz_land/test.toml quizzes/qz_land/settings.toml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/umnikon/examples/qz_land)
install(DIRECTORY quizzes/qz_land/pictures
  DESTINATION ${CMAKE_INSTALL_DATADIR}/umnikon/examples/qz_land
  FILES_MATCHING PATTERN "*.png")
install(FILES README.md docs/RAKOVODSTVO.md docs/TEACHER.md docs/AUTHORING.md
  DESTINATION ${UMNIKON_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME umnikon)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Umnikon")
set(CPACK_PACKAGE_CONTACT "Umnikon team <umnikon@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz runner for school classes (in Bulgarian)")
set(CPACK_PACKAGE_DESCRIPTION
  "Umnikon runs a multiple-choice test for one student at a time and writes the results to a \
file the teacher opens in a spreadsheet. umnikon-pack makes the program of a test from its \
source in seconds; umnikon-settings writes the settings file of a test.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts: Times New Roman is shown as Liberation Serif.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")
# Build files only: no test, benchmark or tool of the developers is installed.
set(CPACK_STRIP_FILES ON)
include(CPack)
