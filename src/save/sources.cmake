list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/file_screen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lines.cpp
    ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
)
