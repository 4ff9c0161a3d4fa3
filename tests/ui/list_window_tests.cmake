# The Enter and Edit Activity dialog with its masks, the Enter New and List /
# Edit commands, and the list window.
add_executable(list_window_tests
  ${PROJECT_SOURCE_DIR}/ui/main_window_factory.cpp
  enter_dialog_test.cpp
  entry_mask_test.cpp
  list_window_lifecycle_test.cpp
  list_window_test.cpp
  owner_data_list_box_test.cpp
)
target_link_libraries(list_window_tests PRIVATE kestravo_ui_test_support)
gtest_discover_tests(list_window_tests
  DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen
)
