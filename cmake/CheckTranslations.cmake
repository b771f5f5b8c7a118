# Fails while the committed translation file lacks texts of the sources (or
# lists texts they no longer have). Run as: cmake -DCOMMITTED=.. -DCOLLECTED=.. -P
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${COLLECTED} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${COMMITTED} does not list the program's current texts: build the target "
                      "update_translations and commit the file.")
endif()
