# The user manuals TORVENH.<language> (RTF), generated from their readable
# sources in data/help into bin, where the help window looks for them.
set(travo_pomoc_skrypt ${CMAKE_CURRENT_SOURCE_DIR}/help/ZnacznikiDoRtf.cmake)
set(travo_pomoc_pliki)
foreach(jezyk PLK ENU DEU)
  set(zrodlo ${CMAKE_CURRENT_SOURCE_DIR}/help/Instrukcja.${jezyk}.txt)
  set(cel ${TRAVO_BIN_DIR}/TORVENH.${jezyk})
  add_custom_command(
    OUTPUT ${cel}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TRAVO_BIN_DIR}
    COMMAND ${CMAKE_COMMAND} -DZRODLO=${zrodlo} -DCEL=${cel} -P ${travo_pomoc_skrypt}
    DEPENDS ${zrodlo} ${travo_pomoc_skrypt}
    COMMENT "Writing the manual TORVENH.${jezyk}"
    VERBATIM)
  list(APPEND travo_pomoc_pliki ${cel})
endforeach()
add_custom_target(travo_help ALL DEPENDS ${travo_pomoc_pliki})
