# What the game reads at run time from assets/ as it stands, rather than from the built content: the scenes, the
# prefabs and the theme that they are made of, the built-in back-end's rules, and the date's scripts and the material
# that its pictures are drawn with. Each entry is a folder or a file below assets/.
#
# This one list makes all three of what follows, so that a file that the game reads is never left out of one of them:
# - the build tree's assets/, which links to exactly these entries in the source, so that an edited scene needs no
#   build, and a folder that the game reads but the list lacks fails in the build tree as it would once installed;
# - `game_files`, every file below them, which the install lays out;
# - generated/GameFiles.inc, the same files, which the game looks for at start.
set(run_time_assets scenes prefabs theme.xml backend dialogue/dates materials)

set(built_assets ${CMAKE_BINARY_DIR}/assets)
# Whatever stood there before goes, be it an entry since left off the list or a link to the whole of assets/. Neither
# takes anything in the source with it, since links are removed and not followed.
file(REMOVE_RECURSE ${built_assets})
set(game_files)
foreach(entry IN LISTS run_time_assets)
    set(source ${CMAKE_SOURCE_DIR}/assets/${entry})
    if(IS_DIRECTORY ${source})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${source}/*)
        list(APPEND game_files ${found})
    elseif(EXISTS ${source})
        list(APPEND game_files ${entry})
    else()
        message(FATAL_ERROR "The game reads assets/${entry}, which is not there")
    endif()
    cmake_path(GET entry PARENT_PATH folder)
    file(MAKE_DIRECTORY ${built_assets}/${folder})
    file(CREATE_LINK ${source} ${built_assets}/${entry} SYMBOLIC)
endforeach()
list(SORT game_files)

list(TRANSFORM game_files REPLACE "^(.+)$" "\"\\1\"," OUTPUT_VARIABLE quoted)
list(JOIN quoted "\n" listed)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/GameFiles.inc CONTENT "${listed}\n")
