list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/character_maps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conditions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exit_tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exits.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inspect_tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/inspection.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/map_view.cpp
    ${CMAKE_CURRENT_LIST_DIR}/number_code.cpp
    ${CMAKE_CURRENT_LIST_DIR}/patch_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pathfind.cpp
    ${CMAKE_CURRENT_LIST_DIR}/secret_techniques.cpp
    ${CMAKE_CURRENT_LIST_DIR}/walking.cpp
    ${CMAKE_CURRENT_LIST_DIR}/zone_table.cpp
)
