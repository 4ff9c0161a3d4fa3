# The Qt layer: the OWL and Win32 operations of the window program over Qt 6
# Widgets.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(kestravo_platform STATIC
  accelerator_keys.cpp
  application.cpp
  bitmap.cpp
  button.cpp
  check_box.cpp
  control.cpp
  control_text.cpp
  control_widgets.cpp
  dc.cpp
  dialog.cpp
  dialog_controls.cpp
  dialog_driver.cpp
  dialog_units.cpp
  edit.cpp
  font_mapping.cpp
  frame_window.cpp
  gauge.cpp
  mask_editing.cpp
  menu_bar.cpp
  message_beep.cpp
  message_box_qt.cpp
  open_save_dialog.cpp
  owner_data_list_box.cpp
  picture_edit.cpp
  static.cpp
  sys_color.cpp
  system_metrics.cpp
  window.cpp
  window_bridge.cpp
  window_message.cpp
  window_picture.cpp
)
target_link_libraries(kestravo_platform PUBLIC kestravo_platform_core Qt6::Widgets)

# main(): makes the Qt application, installs the message boxes and calls
# OwlMain, which the program defines.
add_library(kestravo_platform_main STATIC platform_main.cpp)
target_link_libraries(kestravo_platform_main PUBLIC kestravo_platform)

include(${CMAKE_CURRENT_LIST_DIR}/qt_help.cmake OPTIONAL)
