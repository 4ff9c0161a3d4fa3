# Fails when the program links a symbol of the test drivers or of the
# resource-script reader (the build runs the reader; the program holds only
# its tables). The libraries named must define every class looked for, so
# that the check cannot pass because a name went out of date.
#   cmake -DNM=<nm> -DPROGRAM=<kestravo> "-DLIBRARIES=<lib.a>;..." -P <this>
set(names TDialogScript TDialogDriver TFileDialogScript TScriptParser TScriptLexer)
function(read_symbols file out)
  execute_process(COMMAND ${NM} -C ${file} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${file}")
  endif()
  set(${out} "${symbols}" PARENT_SCOPE)
endfunction()

read_symbols(${PROGRAM} program)
set(libraries "")
foreach(library IN LISTS LIBRARIES)
  read_symbols(${library} symbols)
  string(APPEND libraries "${symbols}")
endforeach()
foreach(name IN LISTS names)
  string(REGEX MATCH "[0-9a-f]* [TtWw] [^\n]*${name}::[^\n]*" defined "${libraries}")
  if(NOT defined)
    message(FATAL_ERROR "no library of ${LIBRARIES} defines ${name}: update this check")
  endif()
  string(REGEX MATCH "[^\n]*${name}::[^\n]*" linked "${program}")
  if(linked)
    message(FATAL_ERROR "${PROGRAM} links ${name}: ${linked}")
  endif()
endforeach()
message(STATUS "${PROGRAM} links none of ${names}")
