# Runs the built gehaltor-cli as a script would and checks exit status and streams.
# cmake -DCLI=<gehaltor-cli> -DWORK=<scratch folder> -P exit_status.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)

set(failures 0)

# check(<name> <expected exit> <regex on stdout> <regex on stderr> [INPUT <file>] ARGS ...)
function(check name expected out_regex err_regex)
    cmake_parse_arguments(ARG "" "INPUT" "ARGS" ${ARGN})
    set(input_option)
    if(ARG_INPUT)
        set(input_option INPUT_FILE ${ARG_INPUT})
    endif()
    execute_process(COMMAND ${CLI} ${ARG_ARGS} ${input_option}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status STREQUAL expected)
        message(SEND_ERROR "${name}: exit status ${status}, expected ${expected}\n${err}")
    elseif(NOT out MATCHES "${out_regex}")
        message(SEND_ERROR "${name}: standard output does not match '${out_regex}':\n${out}")
    elseif(NOT err MATCHES "${err_regex}")
        message(SEND_ERROR "${name}: error output does not match '${err_regex}':\n${err}")
    endif()
endfunction()

check(golden 0 "WageTaxMonthly\t266\\.33\n" "^$"
      ARGS --year 2004 --class 1 --children 0 --no-church --gross 2000)
check(notice 0 "WageTaxMonthly" "Hinweis: 2005 ist eine Vorschau" ARGS --year 2005)
check(json 0 "^{\"profile\":{.*\"notices\":\\[\\]}\n$" "^$" ARGS --json --gross 1000)
check(unknown-option 2 "^$" "Unbekannte Option: --foo" ARGS --gross 1000 --foo)
check(bad-year 2 "^$" "--year: 1991" ARGS --year 1991)
check(help 0 "^Aufruf: gehaltor-cli" "^$" ARGS --help)

file(WRITE ${WORK}/cases.txt "# two good cases and a bad one between them\n"
                             "--year 2004 --class 1 --gross 2000\n"
                             "--month 13\n"
                             "--year 2003 --class 3 --gross 3000\n")
check(batch-bad-line 1 "^{\"line\":2,[^\n]*}\n{\"line\":3,\"error\":[^\n]*}\n{\"line\":4,[^\n]*}\n$"
      "Zeile 3: Wert außerhalb" INPUT ${WORK}/cases.txt ARGS --batch --json)
file(WRITE ${WORK}/good.txt "--gross 1000\n--gross 2000\n")
check(batch-good 0 "^[^\n]+\n[^\n]+\n$" "^$" INPUT ${WORK}/good.txt ARGS --batch)
check(batch-words 2 "^$" "--batch" INPUT ${WORK}/good.txt ARGS --batch --gross 1000)

# --help and --version on a full disk: the text is lost, so the exit status must say so.
foreach(option --help --version)
    execute_process(COMMAND ${CLI} ${option} OUTPUT_FILE /dev/full
                    RESULT_VARIABLE status ERROR_VARIABLE err)
    if(NOT status STREQUAL 1)
        message(SEND_ERROR "full-disk ${option}: exit status ${status}, expected 1\n${err}")
    elseif(NOT err MATCHES "Ausgabe kann nicht geschrieben werden")
        message(SEND_ERROR "full-disk ${option}: error output '${err}'")
    endif()
endforeach()
