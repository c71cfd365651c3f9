# Fails the build when a core source includes a widget or window header, or a
# header of a core folder that its own folder does not build on (ALLOWED: its
# folder and those below it). The core's include path already lacks Qt
# Widgets, so <QLabel> cannot compile; this also catches the spellings that
# the path lets through (<QtWidgets/QLabel>, "app/...", "../curve/...").
cmake_minimum_required(VERSION 3.25)
set(core_folders common chemistry curve simulation measured)
foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "[<\"/](QtWidgets|app/)")
            message(FATAL_ERROR "${source}: the core includes no widget or window header: ${line}")
        endif()
        if(NOT line MATCHES "[<\"]([^>\"]*)[>\"]")
            continue()
        endif()
        string(REPLACE "/" ";" parts "${CMAKE_MATCH_1}")
        list(POP_BACK parts)
        foreach(part IN LISTS parts)
            if(part IN_LIST core_folders AND NOT part IN_LIST ALLOWED)
                list(JOIN ALLOWED ", " allowed)
                message(FATAL_ERROR "${source}: includes from ${part}/, which it does not build on (only ${allowed}): ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()
