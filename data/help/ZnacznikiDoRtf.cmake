# Turns a manual written in the light markup of data/help/README.md into an
# RTF document: 7-bit RTF in DejaVu Sans (installed with the program; the
# Tahoma bold face available here does not look bold), every character
# outside ASCII as \uN.
#   cmake -DZRODLO=<markup file> -DCEL=<rtf file> -P ZnacznikiDoRtf.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT ZRODLO OR NOT CEL)
  message(FATAL_ERROR "usage: cmake -DZRODLO=<source> -DCEL=<rtf> -P ZnacznikiDoRtf.cmake")
endif()

# Characters the manuals may use beyond ASCII: character, code point, ASCII
# stand-in for readers without Unicode.
set(znaki_unicode
  "ą" 261 a "ć" 263 c "ę" 281 e "ł" 322 l "ń" 324 n "ó" 243 o "ś" 347 s "ź" 378 z "ż" 380 z
  "Ą" 260 A "Ć" 262 C "Ę" 280 E "Ł" 321 L "Ń" 323 N "Ó" 211 O "Ś" 346 S "Ź" 377 Z "Ż" 379 Z
  "„" 8222 "\\'22" "”" 8221 "\\'22" "“" 8220 "\\'22" "‘" 8216 "'" "’" 8217 "'"
  "–" 8211 "-" "—" 8212 "-" "…" 8230 "." "·" 183 "." "×" 215 "x" "÷" 247 ":"
  "≤" 8804 "<" "≥" 8805 ">" "≈" 8776 "~" "±" 177 "+" "→" 8594 ">" "←" 8592 "<" "↔" 8596 "-"
  "−" 8722 "-" "•" 8226 "*" "≠" 8800 "#" "½" 189 "." "µ" 181 "u" "Δ" 916 "D"
  "↓" 8595 "v" "↑" 8593 "^" "©" 169 "c" "°" 176 "o" "²" 178 "2" "³" 179 "3" "σ" 963 "s" "γ" 947 "g"
  "é" 233 e "ü" 252 u "ö" 246 o "ä" 228 a "ß" 223 s " " 160 "\\'a0"
  "Ä" 196 A "Ö" 214 O "Ü" 220 U)

# Paragraph and character formatting of each kind of block. Sizes are in
# half-points; colours index the colour table below.
set(rtf_naglowek [=[{\rtf1\ansi\ansicpg1250\deff0\uc1
{\fonttbl{\f0\fswiss\fcharset238 DejaVu Sans;}{\f1\fmodern\fcharset238 DejaVu Sans Mono;}}
{\colortbl;\red0\green74\blue147;\red0\green138\blue203;\red77\green89\blue101;\red160\green40\blue30;\red30\green110\blue60;}
]=])
set(format_tytul [=[\pard\qc\sa40 \plain\f0\fs40\b\cf1 ]=])
set(format_podtytul [=[\pard\qc\sa360 \plain\f0\fs22\i\cf3 ]=])
set(format_rozdzial [=[\pard\keepn\sb360\sa120 \plain\f0\fs30\b\cf1 ]=])
set(format_podrozdzial [=[\pard\keepn\sb220\sa80 \plain\f0\fs23\b\cf2 ]=])
set(format_tekst [=[\pard\sb120\sa120 \plain\f0\fs20 ]=])
set(format_punkt [=[\pard\fi-240\li480\sa60 \plain\f0\fs20 {\cf2\bullet}\tab ]=])
set(format_punkt2 [=[\pard\fi-240\li900\sa40 \plain\f0\fs20 {\cf3\endash}\tab ]=])
set(format_uwaga [=[\pard\li360\ri360\sb60\sa160 \plain\f0\fs19\i\cf5 ]=])
# The number of a numbered step is put in front of its text.
set(format_krok_przed [=[\pard\fi-300\li540\sa60 \plain\f0\fs20 {\b\cf1 ]=])
set(format_krok_po [=[.}\tab ]=])

# RTF's own special characters, then the inline markup: **bold**, //italic//,
# `key or control text`.
function(pomoc_w_wierszu wynik tekst)
  string(REPLACE "<UKOSNIK>" "\\\\" tekst "${tekst}")
  string(REPLACE "{" "\\{" tekst "${tekst}")
  string(REPLACE "}" "\\}" tekst "${tekst}")
  string(REGEX REPLACE "\\*\\*([^*]+)\\*\\*" "{\\\\b \\1}" tekst "${tekst}")
  string(REGEX REPLACE "//([^/]+)//" "{\\\\i \\1}" tekst "${tekst}")
  string(REGEX REPLACE "`([^`]+)`" "{\\\\b\\\\cf4 \\1}" tekst "${tekst}")
  set(${wynik} "${tekst}" PARENT_SCOPE)
endfunction()

file(READ "${ZRODLO}" zrodlo)
# Characters with a meaning in CMake's lists wait behind placeholders until
# the lines have been split.
string(REPLACE "\r" "" zrodlo "${zrodlo}")
string(REPLACE "\\" "<UKOSNIK>" zrodlo "${zrodlo}")
string(REPLACE ";" "<SREDNIK>" zrodlo "${zrodlo}")
string(REPLACE "[" "<LNAWIAS>" zrodlo "${zrodlo}")
string(REPLACE "]" "<PNAWIAS>" zrodlo "${zrodlo}")
string(REPLACE "\n" ";" wiersze "${zrodlo}")
list(APPEND wiersze "")

set(rtf "${rtf_naglowek}")
set(blok_rodzaj "")
set(blok_tekst "")
set(blok_numer "")

# Writes the block gathered so far as one paragraph.
macro(pomoc_zamknij_blok)
  if(NOT blok_rodzaj STREQUAL "")
    pomoc_w_wierszu(tresc "${blok_tekst}")
    if(blok_rodzaj STREQUAL "krok")
      string(APPEND rtf "${format_krok_przed}${blok_numer}${format_krok_po}${tresc}\\par\n")
    else()
      string(APPEND rtf "${format_${blok_rodzaj}}${tresc}\\par\n")
    endif()
  endif()
  set(blok_rodzaj "")
  set(blok_tekst "")
endmacro()

macro(pomoc_nowy_blok rodzaj tekst)
  pomoc_zamknij_blok()
  set(blok_rodzaj "${rodzaj}")
  set(blok_tekst "${tekst}")
endmacro()

foreach(w IN LISTS wiersze)
  string(STRIP "${w}" bez_odstepow)
  if(bez_odstepow STREQUAL "")
    pomoc_zamknij_blok()
  elseif(w MATCHES "^### (.*)$")
    pomoc_nowy_blok(podrozdzial "${CMAKE_MATCH_1}")
  elseif(w MATCHES "^## (.*)$")
    pomoc_nowy_blok(rozdzial "${CMAKE_MATCH_1}")
  elseif(w MATCHES "^# (.*)$")
    pomoc_nowy_blok(tytul "${CMAKE_MATCH_1}")
  elseif(w MATCHES "^!! (.*)$")
    pomoc_nowy_blok(podtytul "${CMAKE_MATCH_1}")
  elseif(w MATCHES "^  +- (.*)$")
    pomoc_nowy_blok(punkt2 "${CMAKE_MATCH_1}")
  elseif(w MATCHES "^- (.*)$")
    pomoc_nowy_blok(punkt "${CMAKE_MATCH_1}")
  elseif(w MATCHES "^([0-9]+)\\. (.*)$")
    set(numer "${CMAKE_MATCH_1}")
    pomoc_nowy_blok(krok "${CMAKE_MATCH_2}")
    set(blok_numer "${numer}")
  elseif(w MATCHES "^> ?(.*)$")
    if(blok_rodzaj STREQUAL "uwaga")
      string(APPEND blok_tekst " ${CMAKE_MATCH_1}")
    else()
      pomoc_nowy_blok(uwaga "${CMAKE_MATCH_1}")
    endif()
  elseif(blok_rodzaj STREQUAL "")
    pomoc_nowy_blok(tekst "${bez_odstepow}")
  else()
    # A line that starts no block continues the one before it.
    string(APPEND blok_tekst " ${bez_odstepow}")
  endif()
endforeach()
pomoc_zamknij_blok()
string(APPEND rtf "}\n")

string(REPLACE "<SREDNIK>" ";" rtf "${rtf}")
string(REPLACE "<LNAWIAS>" "[" rtf "${rtf}")
string(REPLACE "<PNAWIAS>" "]" rtf "${rtf}")
set(i 0)
list(LENGTH znaki_unicode n)
while(i LESS n)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  list(GET znaki_unicode ${i} znak)
  list(GET znaki_unicode ${j} kod)
  list(GET znaki_unicode ${k} zastepstwo)
  string(REPLACE "${znak}" "\\u${kod}${zastepstwo}" rtf "${rtf}")
  math(EXPR i "${i} + 3")
endwhile()

# Anything else outside printable ASCII would reach readers as mojibake.
string(REGEX MATCH "[^\t\n -~][^\t\n -~]?[^\t\n -~]?" obcy "${rtf}")
if(NOT obcy STREQUAL "")
  message(FATAL_ERROR "${ZRODLO}: character '${obcy}' has no entry in the table of ZnacznikiDoRtf.cmake")
endif()

file(WRITE "${CEL}.tmp" "${rtf}")
file(RENAME "${CEL}.tmp" "${CEL}")
