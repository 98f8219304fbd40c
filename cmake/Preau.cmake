# How a program, its data and its tests are built.

# preau_add_program(<executable> NAMESPACE <namespace>)
#
# Declares the program of the current folder. Its sources make the library <executable>_code, whose
# "program.h" declares preau::<namespace>::InitProgram; main.cpp makes the executable, data/ what it ships
# and tests/ the executable <executable>_tests.
function(preau_add_program executable)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" NAMESPACE "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(FILTER sources EXCLUDE REGEX "^(main\\.cpp|tests/)")
  add_library(${executable}_code STATIC ${sources})
  target_link_libraries(${executable}_code PUBLIC preau_school)
  target_precompile_headers(${executable}_code REUSE_FROM preau_widgets)
  _preau_ship_data(${executable})

  add_executable(${executable} main.cpp)
  target_link_libraries(${executable} PRIVATE ${executable}_code preau_window)
  add_dependencies(${executable} ${executable}_data)
  install(TARGETS ${executable} DESTINATION bin)

  preau_add_tests(${executable} tests ${executable}_code)
  if(PREAU_TESTS)
    add_dependencies(${executable}_tests ${executable}_data)
  endif()

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY PREAU_PROGRAMS ${executable})
  set_target_properties(${executable} PROPERTIES PREAU_FOLDER ${folder} PREAU_NAMESPACE ${ARG_NAMESPACE})
endfunction()

# preau_add_tests(<name> <folder> <library>...)
#
# Makes the sources of a folder into <name>_tests. CTest knows its tests as <name>.Suite.Case.
function(preau_add_tests name folder)
  if(NOT PREAU_TESTS)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} preau_test_main)
  # Optimising the tests themselves would double the build and save nothing.
  target_compile_options(${name}_tests PRIVATE -O0)
  target_precompile_headers(${name}_tests REUSE_FROM preau_test_main)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES)
endfunction()

# Turns data/ into share/preau/<executable>/. A text keeps its name. NAME.svg becomes the picture NAME.png,
# NAME.bas.svg the screen plane NAME.bas, and any other NAME.EXT.svg the picture NAME.EXT.
function(_preau_ship_data executable)
  set(shipped ${PROJECT_BINARY_DIR}/share/preau/${executable})
  file(MAKE_DIRECTORY ${shipped})
  file(GLOB stale ${shipped}/*)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS data/*)
  set(outputs)
  foreach(source IN LISTS sources)
    cmake_path(GET source FILENAME name)
    cmake_path(GET source STEM LAST_ONLY stem)
    set(render ${RSVG_CONVERT} --background-color=white ${source} --output)
    if(name MATCHES "\\.bas\\.svg$")
      set(name ${stem})
      set(commands COMMAND ${render} ${name}.png COMMAND convert plane ${name}.png ${shipped}/${name})
    elseif(name MATCHES "\\.svg$")
      string(REGEX REPLACE "^([^.]+)$" "\\1.png" name ${stem})
      set(commands COMMAND ${render} ${shipped}/${name})
    else()
      set(commands COMMAND convert text ${source} ${shipped}/${name})
    endif()
    add_custom_command(OUTPUT ${shipped}/${name} ${commands} DEPENDS ${source} convert VERBATIM)
    list(APPEND outputs ${shipped}/${name})
    list(REMOVE_ITEM stale ${shipped}/${name})
  endforeach()
  if(stale)
    file(REMOVE ${stale})
  endif()
  add_custom_target(${executable}_data DEPENDS ${outputs})
  install(DIRECTORY ${shipped} DESTINATION share/preau)
endfunction()
