# Fills a fuzzer's corpus folder: the committed seeds, then whatever the seeder
# command (if any) writes into the folder given as its last argument.
file(MAKE_DIRECTORY ${CORPUS})
if(EXISTS ${SEEDS})
  file(GLOB seed_files ${SEEDS}/*)
  file(COPY ${seed_files} DESTINATION ${CORPUS})
endif()
if(SEEDER)
  execute_process(COMMAND ${SEEDER} ${SEEDER_ARGS} ${CORPUS} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "seeder failed: ${rc}")
  endif()
endif()
