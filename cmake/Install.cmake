# Installation: the executables and every file they read go into one program
# directory (the program looks for its files beside its own executable), with
# launchers on the PATH, a desktop entry and the icon in the icon theme.
if(NOT TRAVO_BUILD_GUI)
  return()
endif()

set(TRAVO_KATALOG_PROGRAMU "lib/travo" CACHE STRING "Program directory under the install prefix")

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
Comment=Program do obliczeń podpór dla rurociągów i kanałów.
Exec=travo
Icon=travo
Terminal=false
Categories=Engineering;Science;
")
install(FILES ${travo_wpis} DESTINATION share/applications)
install(FILES ${TRAVO_BIN_DIR}/pictures/travo-256.png DESTINATION share/icons/hicolor/256x256/apps
  RENAME travo.png)
install(FILES ${TRAVO_BIN_DIR}/pictures/travo-48.png DESTINATION share/icons/hicolor/48x48/apps
  RENAME travo.png)
install(FILES ${PROJECT_SOURCE_DIR}/data/pictures/travo.svg DESTINATION share/icons/hicolor/scalable/apps)
