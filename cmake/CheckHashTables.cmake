# Regenerates the Tiger and HAVAL tables from their data beside the generator and fails
# when the committed sources differ: cmake -DSOURCE_DIR=... -DWORK_DIR=... -P this file.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(
  COMMAND "${Python3_EXECUTABLE}" "${SOURCE_DIR}/scripts/gen-hash-tables.py"
          "${SOURCE_DIR}/scripts/hash-tables" "${WORK_DIR}"
  RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "gen-hash-tables.py failed")
endif()
foreach(name TigerTables.h TigerTables.cpp HavalTables.h)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/${name}" "${SOURCE_DIR}/src/hash/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "src/hash/${name} differs from what scripts/hash-tables gives")
  endif()
endforeach()
