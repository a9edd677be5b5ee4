# The start file TorvenTravo.TRV, the template that "Nowy" loads and the
# project read at the first start, copied next to the executables.
set(travo_start_zrodlo ${CMAKE_CURRENT_SOURCE_DIR}/TorvenTravo.TRV)
set(travo_start_plik ${TRAVO_BIN_DIR}/TorvenTravo.TRV)
add_custom_command(
  OUTPUT ${travo_start_plik}
  COMMAND ${CMAKE_COMMAND} -E copy ${travo_start_zrodlo} ${travo_start_plik}
  DEPENDS ${travo_start_zrodlo}
  COMMENT "Copying the start file TorvenTravo.TRV"
  VERBATIM)
add_custom_target(travo_startfile ALL DEPENDS ${travo_start_plik})
