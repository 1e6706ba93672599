list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/bonus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jukebox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/password.cpp
    ${CMAKE_CURRENT_LIST_DIR}/staff_lines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/staff_roll.cpp
    ${CMAKE_CURRENT_LIST_DIR}/track_table.cpp
)
