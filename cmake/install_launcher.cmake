# Installs the desktop's launcher: content/desktop/felmora3.desktop.in with the installed
# program's full path (the prefix may not be on the PATH the desktop starts programs with), the
# app id and the summary filled in. Run by the install rules (cmake/install.cmake).

cmake_policy(VERSION 3.25)

if(IS_ABSOLUTE "${FELMORA_BIN_DESTINATION}")
    set(FELMORA_EXEC "${FELMORA_BIN_DESTINATION}/felmora3")
else()
    set(FELMORA_EXEC "${CMAKE_INSTALL_PREFIX}/${FELMORA_BIN_DESTINATION}/felmora3")
endif()
# A path with spaces is quoted; one with characters the desktop entry's Exec line would need
# escaped twice over is left to the PATH.
if(FELMORA_EXEC MATCHES "[\"`$\\%]")
    message(WARNING "The launcher starts felmora3 from the PATH: ${FELMORA_EXEC} holds "
                    "characters a desktop entry cannot name plainly")
    set(FELMORA_EXEC "felmora3")
elseif(FELMORA_EXEC MATCHES " ")
    set(FELMORA_EXEC "\"${FELMORA_EXEC}\"")
endif()
configure_file("${FELMORA_DESKTOP_TEMPLATE}" "${FELMORA_DESKTOP_STAGE}" @ONLY)
if(IS_ABSOLUTE "${FELMORA_APPLICATIONS_DESTINATION}")
    set(destination "${FELMORA_APPLICATIONS_DESTINATION}")
else()
    set(destination "${CMAKE_INSTALL_PREFIX}/${FELMORA_APPLICATIONS_DESTINATION}")
endif()
file(INSTALL "${FELMORA_DESKTOP_STAGE}" DESTINATION "${destination}"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
