list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/extras_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_check.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_language.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/second_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shop_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/story_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/title.cpp
)
