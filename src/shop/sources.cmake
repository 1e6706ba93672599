list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/commerce.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shop_tables.cpp
)
