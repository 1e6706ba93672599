list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bag.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cast.cpp
    ${CMAKE_CURRENT_LIST_DIR}/command_choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/command_menu.cpp
    ${CMAKE_CURRENT_LIST_DIR}/field_calls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/growth.cpp
    ${CMAKE_CURRENT_LIST_DIR}/master_data.cpp
    ${CMAKE_CURRENT_LIST_DIR}/member_picker.cpp
    ${CMAKE_CURRENT_LIST_DIR}/master_tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/menus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recovery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/technique_tables.cpp
    ${CMAKE_CURRENT_LIST_DIR}/treasure.cpp
    ${CMAKE_CURRENT_LIST_DIR}/treasure_table.cpp
)
