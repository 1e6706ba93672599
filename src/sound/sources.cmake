list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/effect_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/music.cpp
    ${CMAKE_CURRENT_LIST_DIR}/music_table.cpp
)
