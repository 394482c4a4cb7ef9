# The game once installed what its programs read into `earlier`, which with the prefix ~/.local is also the folder of
# the player's save. An install now takes those files out of it, and leaves everything else there as it is: the save,
# and whatever else the game wrote. The folder goes only if nothing else is left in it.
# Expects `earlier` as install() takes a destination.
if(NOT IS_ABSOLUTE "${earlier}")
    set(earlier "${CMAKE_INSTALL_PREFIX}/${earlier}")
endif()
set(staged $ENV{DESTDIR}${earlier})

# Each part is known by a file that only an install put there.
foreach(part IN ITEMS "content;resources/android_manifest.json" "assets;theme.xml")
    list(GET part 0 folder)
    list(GET part 1 mark)
    if(IS_DIRECTORY ${staged}/${folder} AND EXISTS ${staged}/${folder}/${mark})
        message(STATUS "Removing the earlier install's ${staged}/${folder}")
        file(REMOVE_RECURSE ${staged}/${folder})
    endif()
endforeach()
# rmdir removes a folder only when it is empty, hidden files and all.
if(IS_DIRECTORY ${staged})
    execute_process(COMMAND rmdir ${staged} OUTPUT_QUIET ERROR_QUIET)
endif()
