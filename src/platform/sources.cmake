# The platform is a library of its own (felmora_platform) that links no game code.
list(APPEND FELMORA_PLATFORM_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/audio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bmp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_folder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/image_io.cpp
    ${CMAKE_CURRENT_LIST_DIR}/instance_lock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/keys.cpp
    ${CMAKE_CURRENT_LIST_DIR}/midi.cpp
    ${CMAKE_CURRENT_LIST_DIR}/palette_picture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_audio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdl_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/surface.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text.cpp
)
# The block copies and fills are the hottest loops of the game: fully vectorised.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/surface.cpp PROPERTIES COMPILE_OPTIONS "-O3")
