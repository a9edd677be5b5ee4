# Installation: the executables and every file they read go into one program
# directory (the program looks for its files beside its own executable), with
# launchers on the PATH, a desktop entry and the icon in the icon theme.
if(NOT TRAVO_BUILD_GUI)
  return()
endif()

set(TRAVO_KATALOG_PROGRAMU "lib/travo" CACHE STRING "Program directory under the install prefix")
# Installed folders are readable by everyone whatever the umask of the person
# installing (a package refuses group-writable folders).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The application's identifier in software centres: the maker's domain reversed.
set(TRAVO_ID_APLIKACJI "example.torven.travo")

set(travo_programy)
foreach(program travo travo-cli)
  if(TARGET ${program})
    list(APPEND travo_programy ${program})
  endif()
endforeach()
install(TARGETS ${travo_programy} RUNTIME DESTINATION ${TRAVO_KATALOG_PROGRAMU})
# travo-cli starts it for render and report; it has no launcher of its own.
if(TARGET travo-cli-rysunki)
  install(TARGETS travo-cli-rysunki RUNTIME DESTINATION ${TRAVO_KATALOG_PROGRAMU})
endif()

# Catalogue, start file, language files and manuals, as the build puts them beside the executables.
install(FILES
  ${TRAVO_BIN_DIR}/ProfilesBase.DAT
  ${TRAVO_BIN_DIR}/TorvenTravo.TRV
  ${TRAVO_BIN_DIR}/TORVENL.PLK
  ${TRAVO_BIN_DIR}/TORVENL.ENU
  ${TRAVO_BIN_DIR}/TORVENL.DEU
  ${TRAVO_BIN_DIR}/TORVENH.PLK
  ${TRAVO_BIN_DIR}/TORVENH.ENU
  ${TRAVO_BIN_DIR}/TORVENH.DEU
  DESTINATION ${TRAVO_KATALOG_PROGRAMU})
install(DIRECTORY ${TRAVO_BIN_DIR}/pictures DESTINATION ${TRAVO_KATALOG_PROGRAMU})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/examples DESTINATION ${TRAVO_KATALOG_PROGRAMU}
  FILES_MATCHING PATTERN "*.TRV")

# Launchers: relative symbolic links, so the installed tree can be moved as a whole.
foreach(program IN LISTS travo_programy)
  install(CODE "
    set(cel \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${cel}\")
    file(REMOVE \"\${cel}/${program}\")
    file(CREATE_LINK \"../${TRAVO_KATALOG_PROGRAMU}/${program}\" \"\${cel}/${program}\" SYMBOLIC)
    message(STATUS \"Installing: \${cel}/${program} -> ../${TRAVO_KATALOG_PROGRAMU}/${program}\")")
endforeach()

# Desktop entry and icons.
set(travo_wpis ${CMAKE_BINARY_DIR}/travo.desktop)
file(WRITE ${travo_wpis} "[Desktop Entry]
Type=Application
Name=TORVEN KALDEXION TRAVO
GenericName=Mounting-rail beam design
GenericName[pl]=Dobór szyn montażowych
GenericName[de]=Bemessung von Montageschienen
Comment=Design of mounting-rail supports for pipelines and ducts
Comment[pl]=Program do obliczeń podpór dla rurociągów i kanałów.
Comment[de]=Bemessung von Montageschienen-Trägern für Rohrleitungen und Kanäle
Keywords=beam;rail;pipe;support;belka;szyna;podpora;Träger;Schiene;
Exec=travo
Icon=travo
Terminal=false
Categories=Science;Engineering;
")
install(FILES ${travo_wpis} DESTINATION share/applications)
install(FILES ${TRAVO_BIN_DIR}/pictures/travo-256.png DESTINATION share/icons/hicolor/256x256/apps
  RENAME travo.png)
install(FILES ${TRAVO_BIN_DIR}/pictures/travo-48.png DESTINATION share/icons/hicolor/48x48/apps
  RENAME travo.png)
install(FILES ${PROJECT_SOURCE_DIR}/data/pictures/travo.svg DESTINATION share/icons/hicolor/scalable/apps)

# AppStream metadata: the description software centres show, in English,
# Polish and German, with the version and its release date.
set(TRAVO_STRONA "https://${TRAVO_ADRES_WWW}")
set(TRAVO_DATA_WYDANIA "2026-12-13")
configure_file(${PROJECT_SOURCE_DIR}/data/package/travo.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/package/${TRAVO_ID_APLIKACJI}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/${TRAVO_ID_APLIKACJI}.metainfo.xml DESTINATION share/metainfo)

# Manual pages and the changelog, compressed as Debian keeps them: gzip -9
# without the name and time stamp, so the same sources give the same bytes.
find_program(TRAVO_GZIP gzip REQUIRED)
set(travo_spakowane)
foreach(zrodlo man/travo.1 man/travo-cli.1 package/changelog)
  get_filename_component(nazwa ${zrodlo} NAME)
  set(kopia ${CMAKE_BINARY_DIR}/package/gz/${nazwa})
  configure_file(${PROJECT_SOURCE_DIR}/data/${zrodlo} ${CMAKE_BINARY_DIR}/package/${nazwa} @ONLY)
  add_custom_command(
    OUTPUT ${kopia}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/package/${nazwa} ${kopia}
    COMMAND ${TRAVO_GZIP} -9nf ${kopia}
    DEPENDS ${CMAKE_BINARY_DIR}/package/${nazwa}
    COMMENT "Compressing ${nazwa}"
    VERBATIM)
  list(APPEND travo_spakowane ${kopia}.gz)
endforeach()
add_custom_target(travo_spakowane ALL DEPENDS ${travo_spakowane})
install(FILES ${CMAKE_BINARY_DIR}/package/gz/travo.1.gz ${CMAKE_BINARY_DIR}/package/gz/travo-cli.1.gz
  DESTINATION share/man/man1)
install(FILES ${CMAKE_BINARY_DIR}/package/gz/changelog.gz ${PROJECT_SOURCE_DIR}/data/package/copyright
  DESTINATION share/doc/travo)
