# Installs the build into a fresh prefix and checks the tree and the installed travo-cli.
# Arguments: BUILD (build tree), PREFIX (scratch prefix), KATALOG (program directory under it),
# ID (the application's identifier, the name of its AppStream file).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE kod OUTPUT_QUIET ERROR_VARIABLE bledy)
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${kod}): ${bledy}")
endif()

set(program ${PREFIX}/${KATALOG})
set(wymagane
  ${program}/travo
  ${program}/travo-cli
  ${program}/ProfilesBase.DAT
  ${program}/TorvenTravo.TRV
  ${program}/TORVENL.PLK
  ${program}/TORVENL.ENU
  ${program}/TORVENL.DEU
  ${program}/TORVENH.PLK
  ${program}/TORVENH.ENU
  ${program}/TORVENH.DEU
  ${program}/pictures/ImageLogoNaJasnaKoszulke.png
  ${program}/pictures/ImageLogoNaCiemnaKoszulke.png
  ${program}/pictures/ImagePrnLogo.png
  ${program}/pictures/ImagePrnLogo600.png
  ${program}/pictures/RodzajPrzegub.png
  ${program}/examples/Cantilever.TRV
  ${program}/examples/ContinuousRail.TRV
  ${program}/examples/PipeRack.TRV
  ${PREFIX}/share/applications/travo.desktop
  ${PREFIX}/share/icons/hicolor/256x256/apps/travo.png
  ${PREFIX}/share/icons/hicolor/scalable/apps/travo.svg
  ${PREFIX}/share/metainfo/${ID}.metainfo.xml
  ${PREFIX}/share/man/man1/travo.1.gz
  ${PREFIX}/share/man/man1/travo-cli.1.gz
  ${PREFIX}/share/doc/travo/copyright)
foreach(plik IN LISTS wymagane)
  if(NOT EXISTS ${plik})
    message(FATAL_ERROR "missing after installation: ${plik}")
  endif()
endforeach()

# The launchers lead to the programs in the program directory.
foreach(nazwa travo travo-cli)
  if(NOT IS_SYMLINK ${PREFIX}/bin/${nazwa})
    message(FATAL_ERROR "${PREFIX}/bin/${nazwa} is not a launcher link")
  endif()
  file(REAL_PATH ${PREFIX}/bin/${nazwa} cel)
  file(REAL_PATH ${program}/${nazwa} oczekiwany)
  if(NOT cel STREQUAL oczekiwany)
    message(FATAL_ERROR "${PREFIX}/bin/${nazwa} leads to ${cel}, not ${oczekiwany}")
  endif()
endforeach()

file(STRINGS ${PREFIX}/share/applications/travo.desktop wpis)
foreach(wiersz "[Desktop Entry]" "Type=Application" "Exec=travo" "Icon=travo")
  list(FIND wpis "${wiersz}" i)
  if(i LESS 0)
    message(FATAL_ERROR "the desktop entry lacks the line ${wiersz}")
  endif()
endforeach()

# The installed command-line program finds its catalogue beside itself, run
# through the launcher from an unrelated folder.
execute_process(COMMAND ${PREFIX}/bin/travo-cli note ${program}/examples/Cantilever.TRV
  WORKING_DIRECTORY ${PREFIX}/share
  RESULT_VARIABLE kod OUTPUT_VARIABLE nota ERROR_VARIABLE bledy)
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "installed travo-cli note failed (${kod}): ${bledy}")
endif()
string(LENGTH "${nota}" dlugosc)
if(dlugosc LESS 20)
  message(FATAL_ERROR "installed travo-cli wrote no note: '${nota}'")
endif()
message(STATUS "installed travo-cli note: ${dlugosc} characters")
