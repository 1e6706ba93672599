# Installs the built game folder FELMORA_GAME_DIR into CMAKE_INSTALL_PREFIX/FELMORA_DATA_DESTINATION
# (under DESTDIR when it is set), leaving out the player's files: a developer who played from the
# build has saves and settings in that folder, and they are nobody else's. The names are those of
# platform::GameFolder::is_player_file (src/platform/game_folder.h); keep the two lists together.
#
# Run by the install rules (cmake/install.cmake), or on its own:
#   cmake -DFELMORA_GAME_DIR=DIR -DCMAKE_INSTALL_PREFIX=P -DFELMORA_DATA_DESTINATION=share/felmora3
#         -P cmake/install_game_folder.cmake

cmake_policy(VERSION 3.25)

foreach(var FELMORA_GAME_DIR FELMORA_DATA_DESTINATION CMAKE_INSTALL_PREFIX)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "install_game_folder.cmake needs ${var}")
    endif()
endforeach()
if(NOT EXISTS "${FELMORA_GAME_DIR}/font/word_t")
    message(FATAL_ERROR "The game folder ${FELMORA_GAME_DIR} is not built: build the game "
                        "(cmake --build) before installing it")
endif()

set(player_files Savelist System fontcfg.txt nextgame felmora3.lock screenshots jukebox)
if(IS_ABSOLUTE "${FELMORA_DATA_DESTINATION}")
    set(destination "${FELMORA_DATA_DESTINATION}")
else()
    set(destination "${CMAKE_INSTALL_PREFIX}/${FELMORA_DATA_DESTINATION}")
endif()

file(GLOB entries LIST_DIRECTORIES true RELATIVE "${FELMORA_GAME_DIR}" "${FELMORA_GAME_DIR}/*")
list(SORT entries)
set(installed 0)
foreach(entry IN LISTS entries)
    if(entry IN_LIST player_files OR entry MATCHES "^Save[0-9]+$" OR entry MATCHES "\\.tmp$")
        continue()
    endif()
    # Data files are read-only to everyone but the owner, whatever the build's umask left.
    file(INSTALL "${FELMORA_GAME_DIR}/${entry}" DESTINATION "${destination}"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                              WORLD_READ WORLD_EXECUTE
        MESSAGE_NEVER
        PATTERN "*.tmp" EXCLUDE)
    math(EXPR installed "${installed} + 1")
endforeach()
message(STATUS "Installing: the game folder to $ENV{DESTDIR}${destination} (${installed} entries)")
