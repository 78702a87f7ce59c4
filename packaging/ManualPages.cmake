# Manual pages, compressed as Debian ships them. The tool's page is made from
# its own --help by help2man, so it never lags behind its options; the window
# has no options of its own, so its page is written by hand.
set(manual_folder ${CMAKE_INSTALL_MANDIR}/man1)
set(manual_pages)

if(RMG_BUILD_UI)
    configure_file(quenlor-rmg.1.in quenlor-rmg.1 @ONLY)
    add_custom_command(OUTPUT quenlor-rmg.1.gz
        COMMAND gzip -9nkf quenlor-rmg.1
        DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quenlor-rmg.1
        VERBATIM)
    list(APPEND manual_pages ${CMAKE_CURRENT_BINARY_DIR}/quenlor-rmg.1.gz)
endif()

find_program(HELP2MAN help2man)
if(HELP2MAN)
    add_custom_command(OUTPUT quenlor-rmg-cli.1.gz
        COMMAND ${HELP2MAN} --no-info --include=${CMAKE_CURRENT_SOURCE_DIR}/quenlor-rmg-cli.h2m
                "--name=write random levels for Quenlor from a script" --output=quenlor-rmg-cli.1
                $<TARGET_FILE:quenlor-rmg-cli>
        COMMAND gzip -9nf quenlor-rmg-cli.1
        DEPENDS quenlor-rmg-cli quenlor-rmg-cli.h2m
        VERBATIM)
    list(APPEND manual_pages ${CMAKE_CURRENT_BINARY_DIR}/quenlor-rmg-cli.1.gz)
else()
    message(STATUS "help2man not found: quenlor-rmg-cli's manual page is left out (scripts/install-deps.sh package)")
endif()

add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${manual_folder})
