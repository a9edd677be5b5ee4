# The shipped language files TORVENL.PLK, TORVENL.ENU and TORVENL.DEU,
# generated from the readable sources data/jezyki/<abbreviation>.txt; the
# profile names of the catalogue source are added to each, untranslated.
set(travo_jezyki_pliki)
foreach(skrot PLK ENU DEU)
  set(zrodlo ${CMAKE_CURRENT_SOURCE_DIR}/jezyki/${skrot}.txt)
  set(plik ${TRAVO_BIN_DIR}/TORVENL.${skrot})
  add_custom_command(
    OUTPUT ${plik}
    COMMAND travo_jezyki ${zrodlo} ${plik} ${CMAKE_CURRENT_SOURCE_DIR}/profiles.csv
    DEPENDS travo_jezyki ${zrodlo} ${CMAKE_CURRENT_SOURCE_DIR}/profiles.csv
    COMMENT "Generating the language file TORVENL.${skrot}"
    VERBATIM)
  list(APPEND travo_jezyki_pliki ${plik})
endforeach()
add_custom_target(travo_languages ALL DEPENDS ${travo_jezyki_pliki})
