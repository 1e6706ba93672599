list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/compose.cpp
    ${CMAKE_CURRENT_LIST_DIR}/effects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/font.cpp
    ${CMAKE_CURRENT_LIST_DIR}/numbers.cpp
    ${CMAKE_CURRENT_LIST_DIR}/surfaces.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text.cpp
)
