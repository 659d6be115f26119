# Fails when the driver library refers to an allocator: malloc, calloc, realloc, free, or any
# form of operator new or delete.
execute_process(COMMAND ${NM} -u ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[ \t](malloc|calloc|realloc|free|_Znw[a-zA-Z_]*|_Zna[a-zA-Z_]*|_Zdl[a-zA-Z_]*|_Zda[a-zA-Z_]*)\n"
       found "${symbols}")
if(found)
    message(FATAL_ERROR "the driver refers to an allocator:${found}")
endif()
message(STATUS "no allocator symbol in ${LIBRARY}")
