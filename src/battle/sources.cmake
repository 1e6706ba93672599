list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/battle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/condition_rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/conditions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/enemy_turn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/damage_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/enemy_kinds.cpp
    ${CMAKE_CURRENT_LIST_DIR}/enemy_parties.cpp
    ${CMAKE_CURRENT_LIST_DIR}/items.cpp
    ${CMAKE_CURRENT_LIST_DIR}/results.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/steps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/technique_steps.cpp
    ${CMAKE_CURRENT_LIST_DIR}/techniques.cpp
)
