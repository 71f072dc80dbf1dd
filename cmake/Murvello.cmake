# Every directory of the tree is one library whose sources are the directory's .cpp files, so a
# new file needs no edit here. Warnings are on for our own code only.
set(MV_WARNINGS -Wall -Wextra)

function(mv_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    # A library of headers only (the rounding): dependents still get its include path and deps.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${MV_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
endfunction()

# One test program per test directory; it runs under a QApplication on the offscreen platform
# (tests/support), so widget tests and plain tests look alike to CTest.
function(mv_test_dir name dir)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  # A named folder without tests is a mistake in this list, not a library without tests.
  if(NOT sources MATCHES "\\.cpp")
    message(FATAL_ERROR "test folder ${dir} holds no tests")
  endif()
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${MV_WARNINGS})
  target_link_libraries(${name} PRIVATE mv_test_support ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_compile_definitions(${name} PRIVATE
    MV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MV_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(lock)
  if(ARG_LABEL STREQUAL "cups")
    # One print queue, one output folder: its jobs are checked one after the other.
    set(lock RESOURCE_LOCK cups-queue)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS ${ARG_LABEL} ${lock}
               ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
