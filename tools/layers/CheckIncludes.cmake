# Fails when a source of one layer includes a header it may not see.
# Run by the build (see Layers.cmake) as
#   cmake -DLAYER=name -DALLOWED="dir;dir/File.h;..." -DFORBID_QT=ON|OFF -DSTAMP=file -DSOURCES="a;b" -P CheckIncludes.cmake
# ALLOWED lists folders (every header below them) and single headers; a
# layer always sees its own folder and the standard library. With FORBID_QT
# the layer may include no Qt header at all: the core never does.
cmake_minimum_required(VERSION 3.20)
set(bad "")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "/")
        continue() # beside the source: its own folder
      endif()
      set(ok OFF)
      foreach(allowed IN LISTS ALLOWED)
        if(header STREQUAL allowed OR header MATCHES "^${allowed}/")
          set(ok ON)
        endif()
      endforeach()
      if(NOT ok)
        string(APPEND bad "\n  ${source}: ${header}")
      endif()
    elseif(FORBID_QT AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|Qt[A-Za-z]*/)")
      string(APPEND bad "\n  ${source}: a Qt header")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "The ${LAYER} layer includes what it may not see:${bad}\n"
                      "(the layers and what each may include are listed in tools/layers/Layers.cmake)")
endif()
file(WRITE "${STAMP}" "")
