# Draws the gallery's pictures: for the Nth code of CODES (blank and '#' lines passed over,
# as the program reads the collection), OUT/N.png, the pattern after 2,500 steps as RENDER
# draws it. The folder is made anew, so that no picture of a longer collection stays.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(STRINGS ${CODES} lines)
set(number 0)
foreach(line IN LISTS lines)
  string(STRIP "${line}" code)
  if(code STREQUAL "" OR code MATCHES "^#")
    continue()
  endif()
  math(EXPR number "${number} + 1")
  execute_process(COMMAND ${RENDER} --pattern ${code} --steps 2500 --png ${OUT}/${number}.png
                  RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "z-render could not draw code ${number} of ${CODES}: ${error}")
  endif()
endforeach()
file(TOUCH ${OUT}/.made)
