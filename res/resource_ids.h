// Symbolic ids of the program's resources, shared by the resource script and
// the windows built from it. Plain #defines, so that the script can use them.
#pragma once

// Controls without an id of their own.
#define IDC_STATIC -1

// Dialog templates.
#define IDD_ENTER_NEW 1501
#define IDD_NEW_LOG 1502
#define IDD_ACTIVITY_STOPPED 1503
#define IDD_LOG_INFORMATION 1504
#define IDD_EXPORT_LOG 1505
#define IDD_EDIT_ACTIVITY 1506
#define IDD_ABOUT 1507
#define IDD_REPORT_RANGE 1508
#define IDD_START_EARLIER 1509

// Images, accelerator tables and strings.
#define IDB_BUTTON_FACES 6000
#define IDA_MAIN_WINDOW 6001
#define IDA_LIST_WINDOW 6002
#define IDA_REPORT_WINDOW 6003
#define IDI_STOPWATCH 12131
#define IDS_LOG_FILE_FILTER 5012
#define IDS_TEXT_FILE_FILTER 5013

// Commands of the main window's menu and accelerators.
#define IDM_FILE_NEW 24331
#define IDM_FILE_OPEN 24332
#define IDM_FILE_SAVE_AS 24334
#define IDM_FILE_CLOSE 24339
#define IDM_FILE_EXPORT 24340
#define IDM_EXIT 24338
#define IDM_START_STOP 2602
#define IDM_ENTER_NEW 2601
#define IDM_SORT 2606
#define IDM_LIST_EDIT 2605
#define IDM_INFORMATION 2604
#define IDM_REPORT 2607
#define IDM_START_EARLIER 2608
// The tray icon's command that brings the main window forward.
#define IDM_SHOW_MAIN_WINDOW 2620

// Commands of the report window (Close is IDM_EXIT there too).
#define IDM_REPORT_THIS_WEEK 2701
#define IDM_REPORT_LAST_WEEK 2702
#define IDM_REPORT_THIS_MONTH 2703
#define IDM_REPORT_CUSTOM_RANGE 2704
#define IDM_REPORT_BY_DAY 2705
#define IDM_REPORT_BY_CATEGORY 2706
#define IDM_REPORT_COPY 2707
#define IDM_REPORT_SAVE 2708

// Commands of the list window (Close is IDM_EXIT, 24338, there too).
#define IDM_EDIT_SELECTED 26102
#define IDM_ADD_NEW 26101
#define IDM_DELETE_SELECTION 26100
#define IDM_SHOW_DURATION 102
#define IDM_SHOW_HEADERS 101
#define IDM_DELETE_CONFIRM 103

// Help menu of both windows.
#define IDM_HELP_CONTENTS 24404
#define IDM_HELP_HOW_TOS 24400
#define IDM_HELP_WINDOWS 24403
#define IDM_HELP_DIALOG_BOXES 24402
#define IDM_HELP_MENUS 24401
#define IDM_ABOUT 24347

// Child windows of the main and list windows.
#define IDC_START_STOP_BUTTON 25999
#define IDC_ENTRY_LIST 9091
#define IDC_REPORT_TABLE 9092
#define IDC_LIST_FILTER 9093

// Help buttons: 9 in every dialog but the new-log dialog.
#define IDC_HELP_BUTTON 9
#define IDC_NEW_LOG_HELP_BUTTON 998

// Enter and edit activity dialogs (1501, 1506).
#define IDC_ENTRY_NUMBER 129
#define IDC_ENTRY_DATE 123
#define IDC_ENTRY_START 130
#define IDC_ENTRY_STOP 131
#define IDC_ENTRY_ACTIVITY 125

// New log dialog (1502).
#define IDC_PROJECT_NAME 126
#define IDC_PROJECT_OWNER 127

// Activity stopped dialog (1503).
#define IDC_STOPPED_NUMBER 119
#define IDC_STOPPED_DATE 123
#define IDC_STOPPED_START 130
#define IDC_STOPPED_STOP 131
#define IDC_STOPPED_DURATION 124
#define IDC_STOPPED_ACTIVITY 125
#define IDC_STOPPED_GROUP 128
#define IDC_CONTINUE 121

// Log information dialog (1504).
#define IDC_INFO_PROJECT 137
#define IDC_INFO_OWNER 135
#define IDC_INFO_COUNT 129
#define IDC_INFO_FIRST_DATE 132
#define IDC_INFO_FIRST_TIME 133
#define IDC_INFO_LAST_DATE 136
#define IDC_INFO_LAST_TIME 134
#define IDC_INFO_TOTAL 124

// Export log dialog (1505).
#define IDC_FIELD_COMMA 102
#define IDC_FIELD_TAB 103
#define IDC_FIELD_RETURN 104
#define IDC_FIELD_OTHER 105
#define IDC_FIELD_OTHER_CHAR 106
#define IDC_RECORD_COMMA 108
#define IDC_RECORD_TAB 109
#define IDC_RECORD_RETURN 110
#define IDC_RECORD_OTHER 111
#define IDC_RECORD_OTHER_CHAR 112
#define IDC_FIELD_HEADERS 114
#define IDC_REMOVE_RETURNS 116
#define IDC_INCLUDE_DURATION 107
#define IDC_INCLUDE_TOTAL 117
#define IDC_FIELD_GROUP 139
#define IDC_RECORD_GROUP 138
#define IDC_OPTIONS_GROUP 113

// About dialog (1507).
#define IDC_ABOUT_VERSION 118
#define IDC_ABOUT_NOTICE 120
#define IDC_ABOUT_SPECIAL_BUILD 122

// Report range dialog (1508) and the start-earlier dialog (1509).
#define IDC_REPORT_FROM 140
#define IDC_REPORT_TO 141
#define IDC_START_EARLIER_TIME 142
