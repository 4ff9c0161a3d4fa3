# A typo in the resource script fails its compilation with the file and the
# line of the typo. Each case misspells the first line holding a word, in a
# copy of the script.
#   cmake -DCOMPILER=<kestravo_compile_resources> -DSCRIPT=<kestravo.rc>
#         "-DINCLUDE=<folders of the included files>" -DWORK=<folder> -P <this>
file(READ ${SCRIPT} text)
string(REPLACE ";" "\\;" text "${text}")
string(REPLACE "\n" ";" lines "${text}")
file(MAKE_DIRECTORY ${WORK})

foreach(typo "MENUITEM=MENUITEN" "IDM_FILE_OPEN=IDM_FILE_OPNE" "BEGIN=BEGN")
  string(REPLACE "=" ";" pair "${typo}")
  list(GET pair 0 word)
  list(GET pair 1 misspelt)
  set(number 0)
  set(found 0)
  set(copy "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT found AND line MATCHES "(^|[^A-Z_])${word}([^A-Z_]|$)")
      string(REPLACE "${word}" "${misspelt}" line "${line}")
      set(found ${number})
    endif()
    string(APPEND copy "${line}\n")
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the script holds no ${word}")
  endif()
  set(broken ${WORK}/kestravo.rc)
  file(WRITE ${broken} "${copy}")
  execute_process(COMMAND ${COMPILER} ${broken} ${WORK}/tables.cpp ${INCLUDE}
                  RESULT_VARIABLE failed ERROR_VARIABLE said)
  if(NOT failed)
    message(FATAL_ERROR "${misspelt} on line ${found} compiled")
  endif()
  if(NOT said MATCHES "^${broken}:${found}: error: ")
    message(FATAL_ERROR "${misspelt} on line ${found} was reported as: ${said}")
  endif()
  message(STATUS "${misspelt}: ${said}")
endforeach()

# The script itself compiles.
execute_process(COMMAND ${COMPILER} ${SCRIPT} ${WORK}/tables.cpp ${INCLUDE} RESULT_VARIABLE failed
                ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "the script does not compile: ${said}")
endif()
