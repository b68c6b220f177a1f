# Installs the build into a scratch prefix and checks the result: exactly the expected files, and an
# installed quillmark-cli that places the settings and the catalogues as an installed program must,
# while the build folder's copy keeps the current directory.
# -DBUILD=<build dir> -DROOT=<scratch prefix> -DEXPECTED=<file list> -DBUILD_CLI=<build's quillmark-cli>
# -DSOURCE=<source dir>
file(REMOVE_RECURSE ${ROOT})
file(MAKE_DIRECTORY ${ROOT}/work)
file(REAL_PATH ${ROOT} ROOT)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${ROOT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
list(FILTER installed EXCLUDE REGEX "^work/")
file(STRINGS ${EXPECTED} expected)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(extra ${installed})
  list(REMOVE_ITEM extra ${expected})
  message(FATAL_ERROR "install tree differs from ${EXPECTED}\n  missing: ${missing}\n  unexpected: ${extra}")
endif()

# Each icon is as large as the directory it is in says (the PNG header's width and height).
file(GLOB icons RELATIVE ${ROOT} ${ROOT}/share/icons/hicolor/*x*/apps/quillmark.png)
foreach(icon IN LISTS icons)
  string(REGEX REPLACE ".*/([0-9]+)x([0-9]+)/apps/.*" "\\1" size ${icon})
  file(READ ${ROOT}/${icon} header OFFSET 16 LIMIT 8 HEX)
  math(EXPR want "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${want}" 2 -1 want)
  string(LENGTH "${want}" length)
  while(length LESS 8)
    string(PREPEND want 0)
    string(LENGTH "${want}" length)
  endwhile()
  if(NOT header STREQUAL "${want}${want}")
    message(FATAL_ERROR "${icon}: the PNG header gives width and height ${header}, not ${want}${want} (hex: ${size} x ${size})")
  endif()
endforeach()

function(check_paths what expected)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${ROOT}/work
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${what}: exit ${rc}\n  got:      ${out}\n  expected: ${expected}\n${err}")
  endif()
endfunction()

set(shipped ${ROOT}/share/quillmark/catalogues)
check_paths("installed copy"
  "{\"catalogues\":[\"${ROOT}/cfg/quillmark\",\"${shipped}\"],\"settings\":\"${ROOT}/cfg/quillmark/TheQmk.INI\"}"
  ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${ROOT}/cfg ${ROOT}/bin/quillmark-cli paths)
check_paths("installed copy without XDG_CONFIG_HOME"
  "{\"catalogues\":[\"${ROOT}/home/.config/quillmark\",\"${shipped}\"],\"settings\":\"${ROOT}/home/.config/quillmark/TheQmk.INI\"}"
  ${CMAKE_COMMAND} -E env --unset=XDG_CONFIG_HOME HOME=${ROOT}/home ${ROOT}/bin/quillmark-cli paths)
check_paths("installed copy with --portable"
  "{\"catalogues\":[\"${ROOT}/work\",\"${shipped}\"],\"settings\":\"${ROOT}/work/TheQmk.INI\"}"
  ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${ROOT}/cfg ${ROOT}/bin/quillmark-cli --portable paths)
check_paths("build folder's copy"
  "{\"catalogues\":[\"${ROOT}/work\",\"${SOURCE}/data/catalogues\"],\"settings\":\"${ROOT}/work/TheQmk.INI\"}"
  ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${ROOT}/cfg ${BUILD_CLI} paths)
