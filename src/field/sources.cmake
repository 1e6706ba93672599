list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/character_maps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exit_tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inspect_tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/patch_table.cpp
)
