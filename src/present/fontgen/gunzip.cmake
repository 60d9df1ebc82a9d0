# Decompresses one gzip file: cmake -DIN=<file.gz> -DOUT=<file> -P gunzip.cmake
execute_process(COMMAND gzip -dc "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "could not decompress ${IN}")
endif()
