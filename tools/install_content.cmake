# Installs the built content into `destination`. Each package that the game ships is also one that the built-in
# server serves, so the shipped one becomes a link to the served one, and the install holds each package once.
# Expects `content_dir`, and `destination` as install() takes it; `file(INSTALL)` puts DESTDIR before it by itself, and
# the links take it from `staged`.
if(NOT IS_ABSOLUTE "${destination}")
    set(destination "${CMAKE_INSTALL_PREFIX}/${destination}")
endif()
set(staged $ENV{DESTDIR}${destination})

file(INSTALL DESTINATION ${destination} TYPE DIRECTORY FILES ${content_dir}/resources ${content_dir}/server)

# A shipped package is the served one with the package suffix.
file(GLOB_RECURSE shipped RELATIVE ${content_dir}/shipped LIST_DIRECTORIES false ${content_dir}/shipped/*)
foreach(file IN LISTS shipped)
    set(target ${staged}/shipped/${file})
    cmake_path(GET file PARENT_PATH folder)
    string(REGEX REPLACE "\\.bundle$" "" served ${file})
    if(served STREQUAL file OR NOT EXISTS ${content_dir}/server/${served})
        file(INSTALL DESTINATION ${destination}/shipped/${folder} TYPE FILE FILES ${content_dir}/shipped/${file})
        continue()
    endif()
    # From shipped/FOLDER back up to the content's own folder.
    string(REGEX REPLACE "[^/]+" ".." up "${folder}")
    if(NOT up STREQUAL "")
        string(APPEND up "/")
    endif()
    file(MAKE_DIRECTORY ${staged}/shipped/${folder})
    file(REMOVE ${target})
    file(CREATE_LINK ../${up}server/${served} ${target} SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${target})
endforeach()
