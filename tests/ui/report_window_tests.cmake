# The report window, the completion of activity texts, the list window's
# filter, Started Earlier, and the window and the tool timing the same log in
# turn.
add_executable(report_window_tests
  ${PROJECT_SOURCE_DIR}/ui/main_window_factory.cpp
  activity_completion_test.cpp
  list_window_filter_test.cpp
  report_window_test.cpp
  start_earlier_test.cpp
)
target_link_libraries(report_window_tests PRIVATE kestravo_ui_test_support kestravo_cli)
gtest_discover_tests(report_window_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
)
