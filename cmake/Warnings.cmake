# Warnings are errors in our own code; third-party headers come in as SYSTEM includes.
function(airrace_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  if(AIRRACE_BUILT_BY_COUNTS)
    # Stale run counts warn without a name to switch off (see the top CMakeLists.txt).
    target_compile_options(${target} PRIVATE -Wno-error)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 pairs a coroutine's frame allocation, which takes the coroutine's
    # arguments (that is how a sequence finds its pool), with the plain sized
    # deallocation the language requires, and wrongly calls them mismatched.
    target_compile_options(${target} PRIVATE -Wno-mismatched-new-delete)
    # GCC 12 at -O3 reports impossible overlaps inside std::string's own
    # concatenation (its bug 105651); the warning says nothing about our code.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
