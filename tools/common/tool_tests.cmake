# A tool's tests: every tests/*_test.cpp of the calling folder in one executable <name>_tests,
# linked to the tool's library, with FELMORA_SOURCE_DIR naming the repository and the further
# compile definitions given after the library.
#
#   felmora_tool_tests(<name> <library> [DEFINITION...])
function(felmora_tool_tests name library)
    if(NOT FELMORA_TESTS)
        return()
    endif()
    find_package(GTest REQUIRED)
    include(GoogleTest)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${library} felmora_warnings GTest::gtest_main)
    target_compile_definitions(${name}_tests PRIVATE FELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        ${ARGN})
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
endfunction()
