# The install rules' copy of the game folder leaves the player's files out, and refuses a game
# folder that was never built. Run by ctest: cmake -DSOURCE_DIR=... -DWORK_DIR=... -P this file.

cmake_policy(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
set(game "${WORK_DIR}/game")
set(prefix "${WORK_DIR}/prefix")

# The game's data, a data file deeper down that shares a player's file's name, and the player's
# files and leftovers of an interrupted write.
set(data font/word_t font/font map/data/map1 map/System midi/title se/open.wav)
set(player Save1 Save3 Save12 Savelist System fontcfg.txt nextgame felmora3.lock
    screenshots/felmora3-1.png jukebox/jukebox7.mid Save2.tmp font/font.tmp)
foreach(f IN LISTS data player)
    file(WRITE "${game}/${f}" "${f}")
endforeach()

function(install_folder folder result_var output_var)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DFELMORA_GAME_DIR=${folder} -DCMAKE_INSTALL_PREFIX=${prefix}
                -DFELMORA_DATA_DESTINATION=share/felmora3
                -P ${SOURCE_DIR}/cmake/install_game_folder.cmake
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${result_var} "${result}" PARENT_SCOPE)
    string(REGEX REPLACE "[ \t\r\n]+" " " out "${out}${err}")  # messages wrap at any width
    set(${output_var} "${out}" PARENT_SCOPE)
endfunction()

install_folder("${game}" result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing the game folder failed: ${output}")
endif()
foreach(f IN LISTS data)
    if(NOT EXISTS "${prefix}/share/felmora3/${f}")
        message(FATAL_ERROR "the data file ${f} was not installed")
    endif()
endforeach()
foreach(f IN LISTS player)
    if(EXISTS "${prefix}/share/felmora3/${f}")
        message(FATAL_ERROR "the player's file ${f} was installed")
    endif()
endforeach()
foreach(dir screenshots jukebox)
    if(EXISTS "${prefix}/share/felmora3/${dir}")
        message(FATAL_ERROR "the player's folder ${dir} was installed")
    endif()
endforeach()

# A game folder without its font table was never built: the install stops and says so.
file(MAKE_DIRECTORY "${WORK_DIR}/unbuilt")
install_folder("${WORK_DIR}/unbuilt" result output)
if(result EQUAL 0 OR NOT output MATCHES "is not built")
    message(FATAL_ERROR "an unbuilt game folder was installed: ${output}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
