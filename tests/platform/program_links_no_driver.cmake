# Fails when the program links a symbol of the test drivers. The drivers'
# library must define every name looked for, so that the check cannot pass
# because a name went out of date.
#   cmake -DNM=<nm> -DPROGRAM=<kestravo> -DDRIVERS=<libkestravo_platform_testing.a> -P <this>
set(names TDialogScript TDialogDriver TFileDialogScript)
foreach(file PROGRAM DRIVERS)
  execute_process(COMMAND ${NM} -C ${${file}} OUTPUT_VARIABLE symbols_${file}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${${file}}")
  endif()
endforeach()
foreach(name IN LISTS names)
  string(REGEX MATCH "[0-9a-f]* [TtWw] [^\n]*${name}::[^\n]*" defined "${symbols_DRIVERS}")
  if(NOT defined)
    message(FATAL_ERROR "the drivers define no ${name}: update this check")
  endif()
  string(REGEX MATCH "[^\n]*${name}::[^\n]*" linked "${symbols_PROGRAM}")
  if(linked)
    message(FATAL_ERROR "${PROGRAM} links a test driver: ${linked}")
  endif()
endforeach()
message(STATUS "${PROGRAM} links none of ${names}")
