# Fails the build when a core source includes a widget or window header. The
# core's include path already lacks Qt Widgets, so <QLabel> cannot compile;
# this also catches the spellings that the path lets through
# (<QtWidgets/QLabel>, "app/...").
foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
        if(line MATCHES "[<\"/](QtWidgets|app/)")
            message(FATAL_ERROR "${source}: the core includes no widget or window header: ${line}")
        endif()
    endforeach()
endforeach()
