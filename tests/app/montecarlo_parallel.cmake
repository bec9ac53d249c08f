# Runs a Monte Carlo run in 4 shards through GNU parallel, as the README shows, merges them and
# checks that the merged CSV is the single run's byte for byte. Arguments: CLI, PARALLEL,
# SOURCE, FOLDER (made afresh and removed).
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
set(run montecarlo "${SOURCE}/examples/oyster-creek.brv" --scour
    --vary d50=lognormal:0.003:0.5@0: --vary cd=normal:0.8:0.05@0:1 --samples 12 --seed 2026)
execute_process(COMMAND "${CLI}" ${run} --jobs 2 --out "${FOLDER}/single.csv"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the single run failed: ${result}")
endif()
execute_process(COMMAND "${PARALLEL}" --will-cite --jobs 2 "${CLI}" ${run} --jobs 1
                        --shard {}/4 --out "${FOLDER}/shard-{}.csv" ::: 1 2 3 4
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "a shard failed under GNU parallel: ${result}")
endif()
execute_process(COMMAND "${CLI}" montecarlo-summary "${FOLDER}/shard-1.csv"
                        "${FOLDER}/shard-2.csv" "${FOLDER}/shard-3.csv" "${FOLDER}/shard-4.csv"
                        --out "${FOLDER}/merged.csv"
                RESULT_VARIABLE result OUTPUT_VARIABLE summary)
if(NOT result EQUAL 0 OR NOT summary MATCHES "^column,count,failed,mean,sd,p5,p50,p90,p95,p99\n")
    message(FATAL_ERROR "the summary failed: ${result}\n${summary}")
endif()
file(SHA256 "${FOLDER}/single.csv" single)
file(SHA256 "${FOLDER}/merged.csv" merged)
if(NOT single STREQUAL merged)
    message(FATAL_ERROR "the merged shards differ from the single run (see ${FOLDER})")
endif()
file(REMOVE_RECURSE "${FOLDER}")
message(STATUS "4 shards under GNU parallel merged into the single run's CSV")
