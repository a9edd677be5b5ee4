# The program's pictures (kind pictograms, tool-bar logos, report header pictures, program logo
# and icon), rendered from the SVG sources in data/pictures into bin/pictures at the exact pixel
# sizes the program places them at.

# The maker's web address lives here only; the report's footer picture is made from it.
if(NOT DEFINED TRAVO_ADRES_WWW)
  set(TRAVO_ADRES_WWW "www.torven.example" CACHE STRING "The maker's web address")
endif()

set(travo_obrazki_zrodla ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
set(travo_obrazki_cel ${TRAVO_BIN_DIR}/pictures)

# Picture name, width and height in pixels; the source is data/pictures/<name>.svg unless
# travo_zrodlo_<name> names another.
set(travo_obrazki
  RodzajUtwierdzenie 24 16
  RodzajPrzegub 24 16
  RodzajStale 24 16
  RodzajZmienne 24 16
  ImageLogoNaJasnaKoszulke 181 50
  ImageLogoNaCiemnaKoszulke 181 50
  ImagePrnLogo 1139 316
  ImagePrnOpis 1591 439
  ImagePrnLogotypy 458 1582
  ImagePrnWWW 691 33
  ImagePrnLogo600 898 246
  ImagePrnOpis600 1252 345
  ImagePrnLogotypy600 335 1157
  ImagePrnWWW600 614 29
  ProgramLogo 971 148
  travo-256 256 256
  travo-48 48 48)

# Pictures whose source is not simply <name>.svg in data/pictures.
configure_file(${travo_obrazki_zrodla}/ImagePrnWWW.svg.in
  ${CMAKE_CURRENT_BINARY_DIR}/pictures/ImagePrnWWW.svg @ONLY)
set(travo_zrodlo_ImagePrnWWW ${CMAKE_CURRENT_BINARY_DIR}/pictures/ImagePrnWWW.svg)
# The report's pictures once more, at the size of their boxes at 600 dpi, for PDF files:
# rendered from the drawings at the resolution they are printed at instead of scaled down
# from the finer pictures when each report is written.
foreach(obrazek ImagePrnLogo ImagePrnOpis ImagePrnLogotypy)
  set(travo_zrodlo_${obrazek}600 ${travo_obrazki_zrodla}/${obrazek}.svg)
endforeach()
set(travo_zrodlo_ImagePrnWWW600 ${travo_zrodlo_ImagePrnWWW})
set(travo_zrodlo_travo-256 ${travo_obrazki_zrodla}/travo.svg)
set(travo_zrodlo_travo-48 ${travo_obrazki_zrodla}/travo.svg)

# One rendering rule per picture, and a check that the rendered file has the size it must have.
function(travo_renderuj_obrazki)
  find_program(TRAVO_RSVG_CONVERT rsvg-convert)
  if(NOT TRAVO_RSVG_CONVERT)
    if(TRAVO_BUILD_GUI)
      message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) renders the program's "
                          "pictures; run scripts/setup.sh")
    endif()
    message(STATUS "rsvg-convert not found: the program's pictures are not rendered")
    return()
  endif()

  set(pliki)
  list(LENGTH travo_obrazki n)
  math(EXPR ostatni "${n} - 1")
  foreach(i RANGE 0 ${ostatni} 3)
    math(EXPR iw "${i} + 1")
    math(EXPR ih "${i} + 2")
    list(GET travo_obrazki ${i} nazwa)
    list(GET travo_obrazki ${iw} szerokosc)
    list(GET travo_obrazki ${ih} wysokosc)
    if(DEFINED travo_zrodlo_${nazwa})
      set(zrodlo ${travo_zrodlo_${nazwa}})
    else()
      set(zrodlo ${travo_obrazki_zrodla}/${nazwa}.svg)
    endif()
    set(png ${travo_obrazki_cel}/${nazwa}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${travo_obrazki_cel}
      COMMAND ${TRAVO_RSVG_CONVERT} --width ${szerokosc} --height ${wysokosc} --output ${png} ${zrodlo}
      DEPENDS ${zrodlo}
      COMMENT "Rendering picture ${nazwa}.png (${szerokosc}x${wysokosc})"
      VERBATIM)
    list(APPEND pliki ${png})
    if(TRAVO_BUILD_TESTS)
      add_test(NAME obrazek_${nazwa}
        COMMAND ${CMAKE_COMMAND} -DPLIK=${png} -DSZEROKOSC=${szerokosc} -DWYSOKOSC=${wysokosc}
                -P ${PROJECT_SOURCE_DIR}/tools/obrazki/SprawdzObrazek.cmake)
      set_tests_properties(obrazek_${nazwa} PROPERTIES LABELS pictures)
    endif()
  endforeach()

  # The scalable icon goes along for desktop entries and icon themes.
  set(ikona ${travo_obrazki_cel}/travo.svg)
  add_custom_command(
    OUTPUT ${ikona}
    COMMAND ${CMAKE_COMMAND} -E copy ${travo_obrazki_zrodla}/travo.svg ${ikona}
    DEPENDS ${travo_obrazki_zrodla}/travo.svg
    VERBATIM)

  add_custom_target(travo_pictures ALL DEPENDS ${pliki} ${ikona})
endfunction()

travo_renderuj_obrazki()
