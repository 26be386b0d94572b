# For the scripts the build runs with `cmake -D... -P`: stops with the
# script's name and the first -DNAME=... it lacks.
function(tovrin_require_arguments)
  get_filename_component(script ${CMAKE_CURRENT_LIST_FILE} NAME)
  foreach(name IN LISTS ARGN)
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${script} needs -D${name}=...")
    endif()
  endforeach()
endfunction()
