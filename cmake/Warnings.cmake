# Every target of the project compiles with these warnings, as errors.
function(qx_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
