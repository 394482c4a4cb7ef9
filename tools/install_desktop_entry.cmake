# Installs the menu entry into `destination`, with the program's full path in place of its bare name, since a desktop's
# menu does not look the program up on PATH. Expects `entry`, and `bindir` and `destination` as install() takes them.

if(IS_ABSOLUTE "${bindir}")
    set(program "${bindir}/heartwick")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${bindir}/heartwick")
endif()
# A path with a space or a reserved character is quoted, and the characters that the quotes keep are escaped, first for
# the quotes and again for the entry's own strings.
if(program MATCHES "[][ \t\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    set(program "\"${program}\"")
endif()

file(READ ${entry} text)
string(REPLACE "\nExec=heartwick " "\nExec=${program} " text "${text}")
cmake_path(GET entry FILENAME name)
if(NOT IS_ABSOLUTE "${destination}")
    set(destination "${CMAKE_INSTALL_PREFIX}/${destination}")
endif()
set(target $ENV{DESTDIR}${destination}/${name})
message(STATUS "Installing: ${target}")
file(MAKE_DIRECTORY $ENV{DESTDIR}${destination})
file(WRITE ${target} "${text}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${target})
