# What a distribution installs beside the programs and their desktop entry: the manual pages, the bash
# completion of aldervale-srm, the AppStream metadata, the copyright file and the changelog; and the
# Debian package made of it all (`cpack -G DEB` in a Release build, see scripts/package.sh).
# Included from the top CMakeLists.txt after GNUInstallDirs.

set(ALDERVALE_PACKAGE_NAME aldervale-save-editor)
set(ALDERVALE_APPSTREAM_ID invalid.aldervale.editor)
# Other packages the programs need beyond the libraries they link (found by dpkg-shlibdeps): Qt's
# platform plugins (only recommended by libqt6gui6) and the Japanese font of the user interface. The JSON
# parser of imports (nlohmann-json3-dev) is headers only, compiled in: a build dependency, none at run time.
set(ALDERVALE_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk" CACHE STRING
    "Dependencies of the Debian package beyond the linked libraries")

set(ALDERVALE_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
set(ALDERVALE_GENERATED_DIST_DIR ${PROJECT_BINARY_DIR}/dist)
set(ALDERVALE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${ALDERVALE_PACKAGE_NAME})
file(MAKE_DIRECTORY ${ALDERVALE_GENERATED_DIST_DIR})

# Directory modes are part of the package; keep them from following the umask of whoever builds it.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# --- The releases, listed once in the AppStream file --------------------------------------------------

# "Sun, 13 Dec 2026 00:00:00 +0000" for 2026-12-13, as a Debian changelog writes a date.
function(aldervale_changelog_date year month day out)
    # Days since 1970-01-01 of a proleptic Gregorian date (years from March, so leap days come last).
    if (month LESS_EQUAL 2)
        math(EXPR y "${year} - 1")
        math(EXPR m "${month} + 9")
    else()
        set(y ${year})
        math(EXPR m "${month} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR year_of_era "${y} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${m} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR seconds "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
    # string(TIMESTAMP) formats the time SOURCE_DATE_EPOCH gives, where set.
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${seconds})
    string(TIMESTAMP text "%a, %d %b %Y %H:%M:%S +0000" UTC)
    if (saved STREQUAL "")
        unset(ENV{SOURCE_DATE_EPOCH})
    else()
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The words of text as lines of at most 79 characters: the first opened by first, the rest by next.
function(aldervale_wrap text first next out)
    string(REPLACE " " ";" words "${text}")
    set(result "")
    set(line "${first}")
    set(line_has_words FALSE)
    foreach (word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if (line_has_words AND length GREATER 79)
            string(APPEND result "${line}\n")
            set(line "${next}${word}")
        elseif (line_has_words)
            string(APPEND line " ${word}")
        else()
            string(APPEND line "${word}")
        endif()
        set(line_has_words TRUE)
    endforeach()
    set(${out} "${result}${line}\n" PARENT_SCOPE)
endfunction()

# Writes the package's changelog (Debian's format, which lintian reads) from the <release> entries of
# the AppStream file: each paragraph of a release's description is an entry, each list item a line of it.
# Sets ALDERVALE_RELEASE_DATE to the date of this version's release.
function(aldervale_write_changelog metainfo out)
    file(READ ${metainfo} text)
    string(REGEX REPLACE ".*<releases>(.*)</releases>.*" "\\1" releases "${text}")
    # Split into one list element per release; protect the semicolons of the texts first.
    string(REPLACE ";" "<semicolon>" releases "${releases}")
    string(REPLACE "<release " ";<release " releases "${releases}")
    set(changelog "")
    set(release_date "")
    foreach (release IN LISTS releases)
        if (NOT release MATCHES "^<release version=\"([^\"]+)\" date=\"([0-9]+)-([0-9]+)-([0-9]+)\"")
            continue()
        endif()
        set(version ${CMAKE_MATCH_1})
        set(date ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
        aldervale_changelog_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} stamp)
        if (version STREQUAL PROJECT_VERSION)
            set(release_date ${date})
        endif()
        string(REGEX REPLACE "[ \t\r\n]+" " " release "${release}")
        # Untranslated paragraphs and items only.
        string(REGEX MATCHALL "<(p|li)>[^<]*</(p|li)>" paragraphs "${release}")
        set(entry "")
        foreach (paragraph IN LISTS paragraphs)
            string(REGEX REPLACE "^<(p|li)> ?(.*[^ ]) ?</(p|li)>$" "\\2" words "${paragraph}")
            string(REPLACE "&lt;" "<" words "${words}")
            string(REPLACE "&gt;" ">" words "${words}")
            string(REPLACE "&amp;" "&" words "${words}")
            if (paragraph MATCHES "^<p>")
                aldervale_wrap("${words}" "  * " "    " wrapped)
            else()
                aldervale_wrap("${words}" "    - " "      " wrapped)
            endif()
            string(APPEND entry "${wrapped}")
        endforeach()
        if (entry STREQUAL "")
            set(entry "  * Release ${version}.\n")
        endif()
        string(APPEND changelog "${ALDERVALE_PACKAGE_NAME} (${version}) unstable; urgency=medium\n\n${entry}\n"
                                " -- ${ALDERVALE_AUTHOR_NAME} <${ALDERVALE_AUTHOR_MAIL}>  ${stamp}\n\n")
    endforeach()
    string(REPLACE "<semicolon>" ";" changelog "${changelog}")
    string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
    # Written only when it changed, so that an unchanged changelog is not compressed again.
    file(WRITE ${out}.new "${changelog}")
    configure_file(${out}.new ${out} COPYONLY)
    set(ALDERVALE_RELEASE_DATE ${release_date} PARENT_SCOPE)
endfunction()

set(ALDERVALE_METAINFO ${ALDERVALE_GENERATED_DIST_DIR}/${ALDERVALE_APPSTREAM_ID}.metainfo.xml)
configure_file(${ALDERVALE_DIST_DIR}/${ALDERVALE_APPSTREAM_ID}.metainfo.xml.in ${ALDERVALE_METAINFO} @ONLY)
aldervale_write_changelog(${ALDERVALE_METAINFO} ${ALDERVALE_GENERATED_DIST_DIR}/changelog)
if (NOT ALDERVALE_RELEASE_DATE)
    message(WARNING "dist/${ALDERVALE_APPSTREAM_ID}.metainfo.xml.in lists no release ${PROJECT_VERSION}")
endif()

# --- Manual pages and completion ----------------------------------------------------------------------

# aldervale-srm's page and completion are written from its command table; the editor's page is written
# by hand.
add_executable(make_cli_reference ${PROJECT_SOURCE_DIR}/tools/make_cli_reference.cpp)
target_link_libraries(make_cli_reference PRIVATE aldervale_cli aldervale_warnings)
configure_file(${ALDERVALE_DIST_DIR}/man/aldervale-editor.1.in
               ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-editor.1 @ONLY)
add_custom_command(
    OUTPUT ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-srm.1
    COMMAND make_cli_reference man ${ALDERVALE_DIST_DIR}/man/aldervale-srm.1.in
            ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-srm.1 ${PROJECT_VERSION} "${ALDERVALE_RELEASE_DATE}"
    DEPENDS make_cli_reference ${ALDERVALE_DIST_DIR}/man/aldervale-srm.1.in
    COMMENT "Writing the manual page of aldervale-srm")
add_custom_command(
    OUTPUT ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-srm.bash
    COMMAND make_cli_reference bash ${ALDERVALE_DIST_DIR}/aldervale-srm.bash.in
            ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-srm.bash
    DEPENDS make_cli_reference ${ALDERVALE_DIST_DIR}/aldervale-srm.bash.in
    COMMENT "Writing the bash completion of aldervale-srm")

# Manual pages and the changelog are installed compressed, without a time stamp in the gzip header.
set(ALDERVALE_COMPRESSED_DIST_FILES "")
foreach (name IN ITEMS aldervale-editor.1 aldervale-srm.1 changelog)
    set(file ${ALDERVALE_GENERATED_DIST_DIR}/${name})
    add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file})
    list(APPEND ALDERVALE_COMPRESSED_DIST_FILES ${file}.gz)
endforeach()
add_custom_target(dist_files ALL DEPENDS ${ALDERVALE_COMPRESSED_DIST_FILES}
                                         ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-srm.bash)

install(FILES ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-editor.1.gz ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-srm.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ALDERVALE_GENERATED_DIST_DIR}/aldervale-srm.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME aldervale-srm)
install(FILES ${ALDERVALE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ALDERVALE_DIST_DIR}/copyright ${ALDERVALE_GENERATED_DIST_DIR}/changelog.gz
        DESTINATION ${ALDERVALE_DOC_DIR})

# The committed screenshot of the AppStream file: `cmake --build BUILD --target appstream_screenshot`
# takes it anew from the editor's --screenshot pictures of the sample save.
add_custom_target(appstream_screenshot
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:aldervale-editor>
            --screenshot ${PROJECT_BINARY_DIR}/appstream-screenshot ${PROJECT_SOURCE_DIR}/samples/sample.srm
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/appstream-screenshot/page-1.png
            ${PROJECT_SOURCE_DIR}/docs/screenshots/character-page.png
    DEPENDS aldervale-editor
    COMMENT "Writing docs/screenshots/character-page.png")

# --- The Debian package ----------------------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ALDERVALE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR ${ALDERVALE_AUTHOR_NAME})
set(CPACK_PACKAGE_CONTACT "${ALDERVALE_AUTHOR_NAME} <${ALDERVALE_AUTHOR_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the save files of the role-playing game Aldervale")
# Lines as they stand in the control file; CPack indents them and marks the empty line.
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop editor for the battery-backed save memory of the console
role-playing game Aldervale: the 8192-byte .srm files that emulators write.
It changes the characters, the party's items and money, progress and the
world state of any of a file's four slots. Every byte it does not show is
written back as it was read, saving is atomic, every change can be undone,
and a numbered backup of the old file can be kept on every save.

The package also holds aldervale-srm, a command-line companion that checks,
repairs, compares, copies and clears saves and exports and imports a slot
as JSON, for scripts and many saves at once. The editor speaks Japanese and
English, the game's names included.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ALDERVALE_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ALDERVALE_PACKAGE_DEPENDS}")
# Qt's Japanese texts of its own dialogs (file choosers, standard buttons).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "bash-completion, jq")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
include(CPack)
