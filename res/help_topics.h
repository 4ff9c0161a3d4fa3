// The topics of the help file (help/KESTRAVO.HLP), by the context number its
// anchors carry. Plain data, like resource_ids.h.
#pragma once

// Dialog boxes, each asked for by its Help button.
inline constexpr unsigned long kHelpNewLog = 1001;
inline constexpr unsigned long kHelpExportLog = 1002;
inline constexpr unsigned long kHelpActivityStopped = 1003;
inline constexpr unsigned long kHelpEnterNewActivity = 1004;
inline constexpr unsigned long kHelpLogInformation = 1005;
inline constexpr unsigned long kHelpEditActivity = 1006;

// The Help menu's topics.
inline constexpr unsigned long kHelpWindows = 1011;
inline constexpr unsigned long kHelpDialogBoxes = 1012;
inline constexpr unsigned long kHelpHowTos = 1013;
inline constexpr unsigned long kHelpMenus = 1014;
