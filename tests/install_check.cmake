# Installs the build into a fresh temporary prefix and checks what an installed program needs:
# the programs, the help pages, the desktop entry, its icon and the file types; the installed
# command-line program then runs the example, and with Qt writes its pages through its module.
# Arguments: BUILD, PREFIX, SOURCE, GUI, LIBDIR (the library folder under the prefix), and
# PYTHON_MODULE (the Python module's path under the prefix; empty when it is not built).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected bin/brenvale-cli share/brenvale/help/HTML/TH2027.html)
if(GUI)
    list(APPEND expected bin/brenvale share/applications/brenvale.desktop
         share/icons/hicolor/scalable/apps/brenvale.svg share/mime/packages/brenvale.xml
         ${LIBDIR}/brenvale/brenvale-cli-qt.so)
endif()
if(PYTHON_MODULE)
    list(APPEND expected ${PYTHON_MODULE})
endif()
foreach(file IN LISTS expected)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
execute_process(COMMAND "${PREFIX}/bin/brenvale-cli" run "${SOURCE}/examples/oyster-creek.brv"
                RESULT_VARIABLE result OUTPUT_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report MATCHES "Maximum total outflow")
    message(FATAL_ERROR "the installed brenvale-cli did not run the example: ${result}")
endif()
if(GUI)
    execute_process(COMMAND "${PREFIX}/bin/brenvale-cli" run --pdf "${PREFIX}/report.pdf"
                            "${SOURCE}/examples/oyster-creek.brv"
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT EXISTS "${PREFIX}/report.pdf")
        message(FATAL_ERROR "the installed brenvale-cli wrote no PDF: ${result} ${errors}")
    endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed and ran from ${PREFIX}")
