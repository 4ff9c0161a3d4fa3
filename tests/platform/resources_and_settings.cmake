# Tests of the platform's Qt-free parts: resources, settings file, picture
# masks, paths, version queries and the help file's topics.
# Included from tests/platform/CMakeLists.txt; GTest and GoogleTest are found there.
set(KESTRAVO_DATA_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

add_executable(platform_data_tests
  ${KESTRAVO_DATA_TEST_DIR}/code_page_1252_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/help_file_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/image_resource_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/module_file_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/path_split_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/picture_validator_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/private_profile_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/resource_parser_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/resource_script_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/user_folders_test.cpp
  ${KESTRAVO_DATA_TEST_DIR}/version_info_test.cpp
)
target_link_libraries(platform_data_tests PRIVATE kestravo_platform_core kestravo_resource_script
                      GTest::gtest_main)
target_compile_definitions(platform_data_tests PRIVATE ${KESTRAVO_VERSION_DEFINITIONS})
gtest_discover_tests(platform_data_tests DISCOVERY_MODE PRE_TEST)

# A typo in the resource script fails the build with its line.
add_test(NAME ResourceCompilerNamesTheLineOfATypo
  COMMAND ${CMAKE_COMMAND} -DCOMPILER=$<TARGET_FILE:kestravo_compile_resources>
          -DSCRIPT=${PROJECT_SOURCE_DIR}/res/kestravo.rc
          "-DINCLUDE=${PROJECT_SOURCE_DIR}/res;${PROJECT_BINARY_DIR}/res"
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/resource_typo
          -P ${KESTRAVO_DATA_TEST_DIR}/resource_typo.cmake)
