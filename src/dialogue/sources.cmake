# The story's lines are compiled from content/story by textgen.
file(GLOB FELMORA_STORY_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/story/scenario*.txt)
set(FELMORA_SCENARIO_CPP ${CMAKE_BINARY_DIR}/generated/scenario_text.cpp)
add_custom_command(
    OUTPUT ${FELMORA_SCENARIO_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND textgen ${FELMORA_SCENARIO_CPP} ${FELMORA_STORY_FILES}
    DEPENDS textgen ${FELMORA_STORY_FILES}
    COMMENT "Compiling the story's lines"
    VERBATIM)

list(APPEND FELMORA_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/choices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/list_cursor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/messages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/name_entry.cpp
    ${FELMORA_SCENARIO_CPP}
)
