# The changelog reader, run with cmake -P: two releases with the characters that CMake lists and
# XML treat specially, or (CASE=unfinished) a release without its closing line, which must stop
# the build by name.
include(${SOURCE_DIR}/packaging/Changelog.cmake)
set(file ${WORK_DIR}/changelog-${CASE})

if(CASE STREQUAL "unfinished")
    file(WRITE ${file} "velmora (1.76) unstable; urgency=medium\n\n  * Begun.\n")
    velmora_read_changelog(${file} changelog)
    message(FATAL_ERROR "an unfinished release was read")
endif()

file(WRITE ${file} [=[velmora (2.0~rc1) unstable; urgency=medium

  * Names in [brackets]; semicolons & <angles> stay as written.
  * A second item, carried
    over two lines.

 -- A Developer <a@example.org>  Fri, 5 Mar 2027 08:00:00 +0100

velmora (1.75) unstable; urgency=low

  * The first.

 -- A Developer <a@example.org>  Sat, 12 Dec 2026 12:00:00 +0000
]=])
velmora_read_changelog(${file} changelog)

set(expected [=[    <release version="2.0~rc1" date="2027-03-05">
      <description>
        <ul>
          <li>Names in [brackets]; semicolons &amp; &lt;angles&gt; stay as written.</li>
          <li>A second item, carried over two lines.</li>
        </ul>
      </description>
    </release>
    <release version="1.75" date="2026-12-12">
      <description>
        <ul>
          <li>The first.</li>
        </ul>
      </description>
    </release>
]=])
foreach(check "VERSION|2.0~rc1" "DATE|2027-03-05" "RELEASES_XML|${expected}")
    string(FIND "${check}" "|" bar)
    string(SUBSTRING "${check}" 0 ${bar} name)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${check}" ${bar} -1 value)
    if(NOT changelog_${name} STREQUAL value)
        message(FATAL_ERROR "${name}: expected\n${value}\ngot\n${changelog_${name}}")
    endif()
endforeach()
