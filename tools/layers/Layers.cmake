# The game's layers and what each may include. An include across a boundary
# not listed where the layer is declared fails the build: a layer's sources and
# headers are checked whenever one of them changes (CheckIncludes.cmake).

# vd_check_layer(TARGET FOLDER [QT] SEES dir-or-header...): TARGET is not built
# until every source and header in FOLDER includes only its own folder, the
# standard library, what SEES lists (folders, or single headers) and, with QT,
# Qt's headers; without QT no Qt header at all.
function(vd_check_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "QT" "" "SEES")
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  string(MAKE_C_IDENTIFIER ${folder} name)
  set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
  if(arg_QT)
    set(forbid_qt OFF)
  else()
    set(forbid_qt ON)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${folder} "-DALLOWED=${folder};${arg_SEES}" -DFORBID_QT=${forbid_qt}
            -DSTAMP=${stamp} "-DSOURCES=${files}" -P ${CMAKE_SOURCE_DIR}/tools/layers/CheckIncludes.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/tools/layers/CheckIncludes.cmake
    COMMENT "Checking what ${folder}/ includes" VERBATIM)
  add_custom_target(includes_of_${name} DEPENDS ${stamp})
  add_dependencies(${target} includes_of_${name})
endfunction()

# vd_core_layer(TARGET FOLDER SEES ... [EXTRA sources...]): a static library of
# FOLDER/*.cpp (and EXTRA), checked as above, never with Qt.
function(vd_core_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SEES;EXTRA")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${target} STATIC ${sources} ${arg_EXTRA})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  vd_check_layer(${target} ${folder} SEES ${arg_SEES})
endfunction()
