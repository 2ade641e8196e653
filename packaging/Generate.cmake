# Run at build time, once the program's own facts are known (cmake -P): fills in the AppStream
# metadata, the desktop entry, the manual page and the copyright file, compresses the manual page
# and the changelog as Debian wants them, and tells CPack the home page.
# Given with -D: FACTS (written by velmora_program_facts), CHANGELOG, DESCRIPTION, SOURCE (this
# folder), OUTPUT (a folder, which also holds description.<language>.txt), COMMAND, SUMMARY
# (project()'s description), READING_MIME_TYPE, LANGUAGES (the program's other languages, parted by
# commas), GZIP.
include(${SOURCE}/Changelog.cmake)

string(REPLACE "," ";" languages "${LANGUAGES}")
file(STRINGS "${FACTS}" lines ENCODING UTF-8)
foreach(line IN LISTS lines)
    if(line MATCHES "^([a-z_]+(\\.[A-Za-z_]+)?)=(.+)$")
        set(fact_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}")
    endif()
endforeach()
set(translated_facts ${languages})
list(TRANSFORM translated_facts PREPEND "summary.")
foreach(key name version app_id home_page product_page help_page donate_page update_reminder ${translated_facts})
    if(NOT DEFINED fact_${key})
        message(FATAL_ERROR "${FACTS} has no ${key}")
    endif()
endforeach()

velmora_read_changelog("${CHANGELOG}" changelog)

# A long description: paragraphs parted by a blank line.
function(read_paragraphs file output)
    file(READ "${file}" text)
    string(STRIP "${text}" text)
    string(REGEX REPLACE "\n[ \t]*\n[\n \t]*" "@PARAGRAPH@" text "${text}")
    set(${output} "${text}" PARENT_SCOPE)
endfunction()
read_paragraphs("${DESCRIPTION}" description)

set(NAME "${fact_name}")
set(VERSION "${fact_version}")
set(APP_ID "${fact_app_id}")
set(DATE "${changelog_DATE}")
string(TOUPPER "${COMMAND}" COMMAND_UPPER)

# Software centres and package lists expect secure addresses, and the vendor's pages are the same
# under https, also where the program opens them with http (VELMORA_URL_SCHEME).
foreach(page home_page product_page help_page donate_page)
    string(REGEX REPLACE "^http://" "https://" secure_${page} "${fact_${page}}")
endforeach()
set(HOME_PAGE "${secure_home_page}")
set(HELP_PAGE "${secure_help_page}")
set(DONATE_PAGE "${secure_donate_page}")
string(REGEX REPLACE "/$" "" SCREENSHOTS "${secure_product_page}")
string(APPEND SCREENSHOTS "/screenshots")

# AppStream: one <p> a paragraph, each on one line; in another language each carries its tag.
function(appstream_paragraphs text language output)
    velmora_xml_text("${text}" text)
    string(REPLACE "\n" " " text "${text}")
    set(open "<p>")
    if(language)
        string(REPLACE "_" "-" tag "${language}")
        set(open "<p xml:lang=\"${tag}\">")
    endif()
    string(REPLACE "@PARAGRAPH@" "</p>\n    ${open}" text "${text}")
    set(${output} "    ${open}${text}</p>" PARENT_SCOPE)
endfunction()
appstream_paragraphs("${description}" "" DESCRIPTION)
foreach(language IN LISTS languages)
    set(SUMMARY_${language} "${fact_summary.${language}}")
    read_paragraphs("${OUTPUT}/description.${language}.txt" text)
    appstream_paragraphs("${text}" ${language} DESCRIPTION_${language})
endforeach()
set(RELEASES "${changelog_RELEASES_XML}")
configure_file(${SOURCE}/velmora.metainfo.xml.in ${OUTPUT}/${APP_ID}.metainfo.xml @ONLY)
configure_file(${SOURCE}/velmora.desktop.in ${OUTPUT}/${APP_ID}.desktop @ONLY)

configure_file(${SOURCE}/copyright.in ${OUTPUT}/copyright @ONLY)

# The manual page shows the addresses the program opens, exactly as it opens them.
set(PROGRAM_HOME_PAGE "${fact_home_page}")
set(PROGRAM_HELP_PAGE "${fact_help_page}")
if(fact_update_reminder STREQUAL "on")
    set(SETTINGS "${NAME} keeps one value: the date of its last update reminder, as
.B LastReminderDate=\\fIYYYY\\-MM\\-DD\\fP
in the
.B [Settings]
section.
It asks about updates at most once every fourteen days.")
else()
    set(SETTINGS "This build of ${NAME} has no update reminder and keeps no settings.")
endif()
string(REPLACE "\\" "\\e" text "${description}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
string(REPLACE "@PARAGRAPH@" "\n.PP\n" DESCRIPTION "${text}")
configure_file(${SOURCE}/velmora.1.in ${OUTPUT}/${COMMAND}.1 @ONLY)

# -n leaves out the name and time stamp, so the same input gives the same bytes.
function(compress input output)
    execute_process(COMMAND "${GZIP}" -9 -n -c "${input}" OUTPUT_FILE "${output}" RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip failed on ${input}")
    endif()
endfunction()
compress(${OUTPUT}/${COMMAND}.1 ${OUTPUT}/${COMMAND}.1.gz)
compress(${CHANGELOG} ${OUTPUT}/changelog.gz)

file(WRITE ${OUTPUT}/cpack-project.cmake "set(CPACK_DEBIAN_PACKAGE_HOMEPAGE \"${secure_home_page}\")\n")
