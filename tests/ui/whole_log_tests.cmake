# The whole-log commands of the main window (Sort, Information, Export) and
# the about box.
add_executable(whole_log_tests
  ${PROJECT_SOURCE_DIR}/ui/main_window_factory.cpp
  about_dialog_test.cpp
  export_command_test.cpp
  export_dialog_test.cpp
  information_command_test.cpp
  sort_command_test.cpp
)
target_link_libraries(whole_log_tests PRIVATE kestravo_ui_test_support kestravo_cli)
gtest_discover_tests(whole_log_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
)
