# Checks every include under src/ against the layering and fails, naming each file and the edge
# it crosses, when one points the wrong way:
#
#   reckoning   itself only, and standard C++: no Qt
#   platform    itself (the generated Branding.h included)
#   widgets     platform
#   ui          reckoning, platform, widgets
#   report      reckoning, platform, widgets
#   app         everything above; nothing includes app
#
# Our own headers are included by their layer's folder ("widgets/Twips.h"), so the folder of a
# quoted include is the layer it depends on.
#
#   cmake -DSOURCE_ROOT=<the folder that holds src> -P CheckLayering.cmake

cmake_minimum_required(VERSION 3.21)

if(NOT SOURCE_ROOT)
    message(FATAL_ERROR "CheckLayering: set SOURCE_ROOT to the folder that holds src/")
endif()

set(may_include_reckoning reckoning)
set(may_include_platform platform)
set(may_include_widgets widgets platform)
set(may_include_ui ui widgets platform reckoning)
set(may_include_report report widgets platform reckoning)
set(may_include_app app ui report widgets platform reckoning)

file(GLOB_RECURSE files RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/src/*.h ${SOURCE_ROOT}/src/*.cpp
     ${SOURCE_ROOT}/src/*.h.in)
list(SORT files)

set(problems 0)
foreach(file IN LISTS files)
    if(NOT file MATCHES "^src/([^/]+)/")
        continue()
    endif()
    set(layer ${CMAKE_MATCH_1})
    if(NOT DEFINED may_include_${layer})
        message(NOTICE "${file}: src/${layer} is not one of the layers")
        math(EXPR problems "${problems} + 1")
        continue()
    endif()
    file(STRINGS ${SOURCE_ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
        if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)")
            continue()
        endif()
        set(bracket "${CMAKE_MATCH_1}")
        set(header "${CMAKE_MATCH_2}")
        if(bracket STREQUAL "<")
            if(layer STREQUAL "reckoning" AND header MATCHES "^Q")
                message(NOTICE "${file}: includes <${header}>, but reckoning is standard C++ and may not depend on Qt")
                math(EXPR problems "${problems} + 1")
            endif()
            continue()
        endif()
        if(NOT header MATCHES "^([^/]+)/")
            message(NOTICE "${file}: includes \"${header}\", which names no layer; write \"${layer}/${header}\"")
            math(EXPR problems "${problems} + 1")
            continue()
        endif()
        set(target ${CMAKE_MATCH_1})
        if(NOT target IN_LIST may_include_${layer})
            message(NOTICE "${file}: includes \"${header}\", but ${layer} may not depend on ${target}")
            math(EXPR problems "${problems} + 1")
        endif()
    endforeach()
endforeach()

if(problems GREATER 0)
    message(FATAL_ERROR "${problems} include(s) cross the layering (see cmake/CheckLayering.cmake)")
endif()
