# Installs the build into a scratch folder, as a packager or a player would
# lay out the folder beside the game, and checks what lands there: the files,
# a desktop entry and AppStream metainfo that pass their validators, and a
# program that finds its example beside it. The folder's name carries
# characters a desktop entry must escape.
#
# cmake -DBUILD_DIR=<build> -DWORK_DIR=<scratch> -P tst_install.cmake

set(prefix "${WORK_DIR}/Pellmell Derby $HOME %f")
set(id org.pdpellmell_port.pellmell_settings)
file(REMOVE_RECURSE "${WORK_DIR}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

foreach(name pellmell-settings pellmell.ini.example pellmell-settings.png ${id}.desktop ${id}.metainfo.xml)
  if(NOT EXISTS "${prefix}/${name}")
    message(FATAL_ERROR "not installed: ${name}")
  endif()
endforeach()

execute_process(COMMAND "${prefix}/pellmell-settings" --paths RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(FIND "${out}" "seed from:    ${prefix}/pellmell.ini.example" at)
if(rc OR at LESS 0)
  message(FATAL_ERROR "the installed program does not find its example:\n${out}")
endif()

# What a launcher runs: the quoted program with $ escaped and % doubled.
file(STRINGS "${prefix}/${id}.desktop" exec REGEX "^Exec=")
set(expected "Exec=\"${WORK_DIR}/Pellmell Derby \\\\$HOME %%f/pellmell-settings\"")
if(NOT exec STREQUAL expected)
  message(FATAL_ERROR "desktop entry runs\n  ${exec}\nnot\n  ${expected}")
endif()

set(missing)
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${prefix}/${id}.desktop"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # Its hints and warnings count too.
  if(rc OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${out}")
  endif()
  message(STATUS "desktop-file-validate: no complaints")
else()
  list(APPEND missing desktop-file-validate)
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${prefix}/${id}.metainfo.xml"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "appstreamcli validate:\n${out}")
  endif()
  message(STATUS "appstreamcli validate: ${out}")
else()
  list(APPEND missing appstreamcli)
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
if(missing)
  string(REPLACE ";" ", " missing "${missing}")
  message("SKIP: the layout is right; not validated, for want of ${missing}")
endif()
