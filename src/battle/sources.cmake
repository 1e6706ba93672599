list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/battle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zone_table.cpp
)
