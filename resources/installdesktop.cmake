# Run by `cmake --install`: writes the desktop entry into the installed
# folder. A desktop entry can only name its program and icon by absolute path,
# and the folder is known only now. Expects PM_APP_ID and PM_DESKTOP_TEMPLATE.

get_filename_component(dir "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
if(dir MATCHES "[\n\r\t]")
  message(FATAL_ERROR "a desktop entry cannot name a folder with line breaks or tabs: ${dir}")
endif()

# The quoting rules of Exec first, then the escapes of every string value.
set(program "${dir}/pellmell-settings")
foreach(c "\\" "\"" "`" "$")
  string(REPLACE "${c}" "\\${c}" program "${program}")
endforeach()
string(REPLACE "%" "%%" program "${program}")
set(PM_EXEC "\"${program}\"")
set(PM_DIR "${dir}")
set(PM_ICON "${dir}/pellmell-settings.png")
foreach(var PM_EXEC PM_DIR PM_ICON)
  string(REPLACE "\\" "\\\\" ${var} "${${var}}")
endforeach()

set(entry "$ENV{DESTDIR}${dir}/${PM_APP_ID}.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${PM_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
