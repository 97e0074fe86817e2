# The calculator starts the editor as "gehaltix" in its own program folder.
if(NOT EXISTS "${PROGRAM_FOLDER}/gehaltix" OR IS_DIRECTORY "${PROGRAM_FOLDER}/gehaltix")
    message(FATAL_ERROR "gehaltix fehlt in ${PROGRAM_FOLDER}")
endif()
file(REAL_PATH "${PROGRAM_FOLDER}/gehaltix" expected)
file(REAL_PATH "${EDITOR}" built)
if(NOT expected STREQUAL built)
    message(FATAL_ERROR "gehaltix liegt in ${built}, nicht in ${PROGRAM_FOLDER}")
endif()
