# Run as a script at every build: writes the version and what git knows of the sources into the folder OUTPUT.
find_program(GIT_PROGRAM git)

function(ask_git variable fallback)
  execute_process(COMMAND ${GIT_PROGRAM} ${ARGN} WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE answer
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if("${answer}" STREQUAL "")
    set(answer ${fallback})
  endif()
  set(${variable} ${answer} PARENT_SCOPE)
endfunction()

ask_git(count 0 rev-list --count HEAD)
ask_git(hash unknown rev-parse --short HEAD)
file(CONFIGURE OUTPUT ${OUTPUT}/config.json.android.txt CONTENT "{\"AppVersion\": \"${VERSION}\"}\n")
file(CONFIGURE OUTPUT ${OUTPUT}/buildversion.txt CONTENT "${count}\n")
file(CONFIGURE OUTPUT ${OUTPUT}/gitlasthash.txt CONTENT "${hash}\n")
file(CONFIGURE OUTPUT ${OUTPUT}/revision.txt CONTENT "Last Changed Rev: ${count}\n")
