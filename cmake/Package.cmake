# The Debian package: `cpack -G DEB` in the build folder turns the installed
# tree of cmake/Install.cmake, under /usr, into travo_<version>_amd64.deb.
if(NOT TRAVO_BUILD_GUI)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME travo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TORVEN")
set(CPACK_PACKAGE_CONTACT "TORVEN <biuro@torven.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mounting-rail support beam design for pipes and ducts")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "TRAVO designs a short steel beam made of a mounting rail that carries\n"
  "pipelines and ducts. The beam length, the supports and the point and\n"
  "distributed loads are typed into four tables; after every key the beam is\n"
  "solved for the permanent and the variable loads and the first ticked\n"
  "catalogue profile passing the bending-stress check and the deflection\n"
  "limit l/200 is selected. The window draws the model and the result\n"
  "diagrams, writes a calculation note and prints a two-page report, in\n"
  "Polish, English or German; travo-cli runs the same calculation on project\n"
  "files without a window.")
# Stripped programs: the debugging information stays in the build tree.
set(CPACK_STRIP_FILES ON)
# The package file is named as Debian names it: travo_1.0.0_amd64.deb.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${TRAVO_ADRES_WWW}")
# Libraries as dpkg-shlibdeps finds them in the programs; besides them the
# Tahoma faces of the window and the report (fonts-wine) and Qt's own
# translations of its dialogs (qt6-translations-l10n), which are read as data.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, qt6-translations-l10n")
# Control files with the permissions dpkg and lintian expect.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
