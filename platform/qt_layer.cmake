# The Qt layer: the OWL and Win32 operations of the window program over Qt 6
# Widgets.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(kestravo_platform STATIC
  accelerator_keys.cpp
  application.cpp
  bitmap.cpp
  dc.cpp
  font_mapping.cpp
  frame_window.cpp
  menu_bar.cpp
  message_box_qt.cpp
  sys_color.cpp
  system_metrics.cpp
  window.cpp
  window_bridge.cpp
  window_message.cpp
)
target_link_libraries(kestravo_platform PUBLIC kestravo_platform_core Qt6::Widgets)
set_target_properties(kestravo_platform PROPERTIES AUTOMOC OFF)

# main(): makes the Qt application, installs the message boxes and calls
# OwlMain, which the program defines.
add_library(kestravo_platform_main STATIC platform_main.cpp)
target_link_libraries(kestravo_platform_main PUBLIC kestravo_platform)

include(${CMAKE_CURRENT_LIST_DIR}/qt_help.cmake OPTIONAL)
