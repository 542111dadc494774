# Every target of the project compiles with these warnings. The project's own
# scripts (and so CI) turn them into errors; a plain build only shows them, so
# that a newer compiler's new warning cannot stop a packager's build.
option(QX_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(qx_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QX_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
