# Small helpers shared by every folder of the tree.

# Warnings we hold the whole code base to.
function(travo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TRAVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# travo_library(NAME DIR <dir> [SOURCES ...] [EXCLUDE ...] [DEPS ...])
# A static library of the .cpp files in DIR (not recursive) unless SOURCES
# names them; EXCLUDE drops file names from the glob. The folder above DIR is
# the include root, so code includes "model/AnalizaDanychArkuszy.h".
function(travo_library name)
  cmake_parse_arguments(A "" "DIR" "SOURCES;EXCLUDE;DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(A_SOURCES)
    list(TRANSFORM A_SOURCES PREPEND ${A_DIR}/)
    set(src ${A_SOURCES})
  else()
    file(GLOB src CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
    foreach(x IN LISTS A_EXCLUDE)
      list(REMOVE_ITEM src ${A_DIR}/${x})
    endforeach()
  endif()
  if(src)
    add_library(${name} STATIC ${src})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_DEPS})
    travo_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# Adds every direct subfolder of the current folder that has a CMakeLists.txt.
function(travo_add_subfolders)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT entries)
  foreach(e IN LISTS entries)
    if(IS_DIRECTORY ${e} AND EXISTS ${e}/CMakeLists.txt)
      add_subdirectory(${e})
    endif()
  endforeach()
endfunction()

# travo_test(NAME <area> LIBS ...): one GoogleTest executable test_<area> from
# the .cpp files of the current folder, registered with ctest case by case.
# Tests find their fixtures through TRAVO_TEST_DATA and the shipped files
# (catalogue, language files) through TRAVO_BIN_DIR.
function(travo_test)
  cmake_parse_arguments(A "" "NAME" "LIBS" ${ARGN})
  file(GLOB src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT src)
    return()
  endif()
  set(t test_${A_NAME})
  add_executable(${t} ${src})
  target_link_libraries(${t} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${t} PRIVATE
    TRAVO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    TRAVO_BIN_DIR="${TRAVO_BIN_DIR}")
  travo_warnings(${t})
  include(GoogleTest)
  gtest_discover_tests(${t} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${A_NAME})
endfunction()

# travo_benchmarks(LIBS ...): one Google Benchmark program bench_<file> per
# .cpp file of the current folder.
function(travo_benchmarks)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(f IN LISTS src)
    get_filename_component(n ${f} NAME_WE)
    add_executable(bench_${n} ${f})
    target_link_libraries(bench_${n} PRIVATE ${A_LIBS} benchmark::benchmark)
    target_compile_definitions(bench_${n} PRIVATE TRAVO_BIN_DIR="${TRAVO_BIN_DIR}")
    travo_warnings(bench_${n})
  endforeach()
endfunction()
