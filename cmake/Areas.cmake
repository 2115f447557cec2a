# Each area of the tree globs its own sources, so adding a file needs no edit here.

# Test programs of one folder: *_test.cpp become <name>, *_concurrency_test.cpp become
# <name>_concurrency, labelled "concurrency" so the ThreadSanitizer run can pick them.
function(terrafold_test_folder name dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${dir}/*_test.cpp)
  file(GLOB conc CONFIGURE_DEPENDS ${dir}/*_concurrency_test.cpp)
  set(plain ${all})
  if(conc)
    list(REMOVE_ITEM plain ${conc})
  endif()
  file(GLOB support CONFIGURE_DEPENDS ${dir}/support/*.cpp)
  if(plain)
    add_executable(${name} ${plain} ${support})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
  endif()
  if(conc)
    add_executable(${name}_concurrency ${conc} ${support})
    target_link_libraries(${name}_concurrency PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_concurrency DISCOVERY_TIMEOUT 60 PROPERTIES LABELS concurrency)
  endif()
endfunction()
