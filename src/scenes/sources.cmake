list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/city_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/extras_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/factory_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/prologue_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runner.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_check.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_language.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scene_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sea_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/second_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shop_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/story_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/temple_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/title.cpp
    ${CMAKE_CURRENT_LIST_DIR}/tower_scenes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/volcano_scenes.cpp
)
