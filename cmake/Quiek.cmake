# The three shared precompiled headers: one for the libraries without widgets,
# one for the window libraries, one for the tests. Every library and test
# program reuses one of them, so each is compiled once.
add_library(quiek_pch_library STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(quiek_pch_library PRIVATE Qt6::Core Qt6::Gui)
target_precompile_headers(quiek_pch_library PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_library.h)

add_library(quiek_pch_widgets STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_include_directories(quiek_pch_widgets PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
target_link_libraries(quiek_pch_widgets PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets)
target_precompile_headers(quiek_pch_widgets PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_widgets.h)

add_library(quiek_pch_tests STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_include_directories(quiek_pch_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
# Qt Test's include folder without its target: the target defines the test's own
# folders, which differ per program and would make the shared header unusable.
target_link_libraries(quiek_pch_tests PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets GTest::gtest GTest::gmock)
target_include_directories(quiek_pch_tests PRIVATE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(quiek_pch_tests PRIVATE -O0 -g0)
target_precompile_headers(quiek_pch_tests PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_tests.h)

# moc through a script that leaves the compiler's own include folders out of
# its path (cmake/moc_own_headers.sh.in says why).
get_target_property(QUIEK_MOC Qt6::moc IMPORTED_LOCATION)
list(JOIN CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES " " QUIEK_MOC_SKIPPED)
configure_file(${PROJECT_SOURCE_DIR}/cmake/moc_own_headers.sh.in ${PROJECT_BINARY_DIR}/moc_own_headers.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Runs moc only where a header or source declares a Qt meta-object.
function(quiek_automoc target sources)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(hits)
      set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc_own_headers.sh)
      return()
    endif()
  endforeach()
endfunction()

# One static library per source folder, exporting only its own folder: a library
# reaches another's headers only by linking it. Sources are picked up by glob so
# that adding a file needs no edit here.
function(quiek_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  if("Qt6::Widgets" IN_LIST ARG_PUBLIC OR "foundation_widgets" IN_LIST ARG_PUBLIC)
    target_precompile_headers(${name} REUSE_FROM quiek_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM quiek_pch_library)
  endif()
  quiek_automoc(${name} "${sources}")
endfunction()

# One test program per library (or the SOURCES given), with the shared test main,
# compiled unoptimised and without debug information (the code under test is
# optimised in its libraries; the test code gains nothing from either, and
# optimising it cost a third more of its compile). ctest runs
# each program in shards, one per four test sources, through gtest's own
# sharding: a process per test cost more than most tests, a shard per source
# repeated the suites' shared set-ups in many processes (a fifth of the run's
# CPU time), and a shard's output names the test that failed
# ("<program> --gtest_filter=<test>" runs one alone).
# ALONE names (as a gtest filter) the tests that fork the process they run in:
# they run in a process of their own, where no earlier test has left threads
# whose locks a forked child could inherit held, and without GLib's event
# dispatcher: Qt's idle pool threads of the parent may end at any moment, and
# one ending inside GLib's allocator at the fork left its lock held in the child.
function(quiek_test name)
  cmake_parse_arguments(ARG "" "ALONE" "LIBS;LABELS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE testsupport ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -O0 -g0)
  target_precompile_headers(${name} REUSE_FROM quiek_pch_tests)
  quiek_automoc(${name} "${sources}")
  set(labels ${ARG_LABELS})
  if(NOT labels)
    set(labels ${name})
  endif()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  math(EXPR shards "(${count} + 3) / 4")
  math(EXPR last "${shards} - 1")
  set(filter)
  if(ARG_ALONE)
    set(filter "--gtest_filter=-${ARG_ALONE}")
    add_test(NAME ${name}/alone COMMAND ${name} --gtest_brief=1 "--gtest_filter=${ARG_ALONE}"
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}/alone PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_NO_GLIB=1")
  endif()
  foreach(shard RANGE ${last})
    add_test(NAME ${name}/${shard} COMMAND ${name} --gtest_brief=1 ${filter} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}/${shard} PROPERTIES LABELS "${labels}" ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# A program that photographs windows and checks the pictures (tests/support
# Screenshot.h), run under Xvfb with a 1024 x 768 screen where xvfb-run is
# installed, else offscreen unless it needs a real X server (XVFB_ONLY). OUTPUT
# is the picture or folder under the build folder it is given.
function(quiek_screenshot name)
  cmake_parse_arguments(ARG "XVFB_ONLY" "SOURCE;OUTPUT;LABEL;TIMEOUT" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE testsupport ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -O0 -g0)
  set(timeout ${ARG_TIMEOUT})
  if(NOT timeout)
    set(timeout 60)
  endif()
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    add_test(NAME ${name}
      COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${name}> ${ARG_OUTPUT})
    set(platform xcb)
  elseif(NOT ARG_XVFB_ONLY)
    add_test(NAME ${name} COMMAND $<TARGET_FILE:${name}> ${ARG_OUTPUT})
    set(platform offscreen)
  else()
    return()
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}"
                       LABELS ${ARG_LABEL} TIMEOUT ${timeout})
endfunction()
