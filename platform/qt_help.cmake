# WinHelp and the help window, in the Qt library of the platform layer.
target_sources(kestravo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/help_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win_help.cpp
)
