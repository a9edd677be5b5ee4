# The profiles catalogue ProfilesBase.DAT, generated from the readable source
# profiles.csv at build time and regenerated whenever the source or the tool changes.
set(travo_katalog_zrodlo ${CMAKE_CURRENT_SOURCE_DIR}/profiles.csv)
set(travo_katalog_plik ${TRAVO_BIN_DIR}/ProfilesBase.DAT)
add_custom_command(
  OUTPUT ${travo_katalog_plik}
  COMMAND travo_katalog ${travo_katalog_zrodlo} ${travo_katalog_plik}
  DEPENDS travo_katalog ${travo_katalog_zrodlo}
  COMMENT "Generating the profiles catalogue ProfilesBase.DAT"
  VERBATIM)
add_custom_target(travo_catalogue ALL DEPENDS ${travo_katalog_plik})
