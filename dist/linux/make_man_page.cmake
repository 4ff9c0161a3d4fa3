# Writes a man page from its template and the program's own --help, so that
# the page says what the program says. Run as a script:
#   cmake -DPROGRAM=<exe> -DTEMPLATE=<page.1.in> -DOUTPUT=<page.1> -DVALUES=<values.cmake>
#         -P make_man_page.cmake
include(${VALUES})
# A program built with the sanitizers must not fail on what it keeps at exit.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
set(ENV{QT_QPA_PLATFORM} "offscreen")
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${result}")
endif()
string(STRIP "${help}" help)
# roff: a backslash is \e, a minus is \-, and a line may not begin with a
# control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
set(KESTRAVO_HELP "${help}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
