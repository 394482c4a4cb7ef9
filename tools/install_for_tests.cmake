# Installs the build afresh into `prefix` for the playthroughs, with the driver `driver` beside the installed programs,
# where it finds the game's files as the installed game does, and the scripts that they include from `playthroughs`.
# Expects `build`, `prefix`, `driver` and `playthroughs`.
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${build} --prefix ${prefix}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "The install failed:\n${output}")
endif()
file(COPY ${driver} DESTINATION ${prefix}/bin)
file(CREATE_LINK ${playthroughs} ${prefix}/playthroughs SYMBOLIC)
# The driver looks for the game's files below the prefix, and beside bin/ only where a build has made them; the install
# puts nothing there, so the build's can't stand in for a file that the install left out.
if(EXISTS ${prefix}/content)
    message(FATAL_ERROR "${prefix}/content would let the driver read other files than the installed ones")
endif()
