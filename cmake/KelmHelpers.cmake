# Small helpers that keep each folder's CMakeLists to a few lines.

set(KELM_WARNINGS -Wall -Wextra -Wpedantic)
# CI builds with warnings as errors, so none comes back; a developer build keeps them warnings.
option(KELM_WERROR "Treat compiler warnings as errors" OFF)
if(KELM_WERROR)
  list(APPEND KELM_WARNINGS -Werror)
endif()
set(KELM_QT_DEFINES QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_USE_QSTRINGBUILDER
                    QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060000)

# moc runs only for targets whose sources (or the headers beside them) declare Q_OBJECT, Q_GADGET
# or Q_NAMESPACE: for the others the generated unit is empty but still costs a precompiled-header
# load and a moc scan. The check runs when CMake configures: a Q_OBJECT added to a file of an
# existing target needs a fresh configure (touch the folder's CMakeLists.txt).
function(kelm_moc_when_needed target)
  # Deferred to the end of the folder, so sources added by target_sources count too.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL _kelm_moc_when_needed [[${target}]])")
endfunction()

function(_kelm_moc_when_needed target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(need OFF)
  foreach(src IN LISTS sources)
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${dir})
    string(REGEX REPLACE "\\.(cpp|cc|cxx)$" ".h" hdr ${abs})
    foreach(f IN ITEMS ${abs} ${hdr})
      if(NOT need AND EXISTS ${f})
        file(STRINGS ${f} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(hits)
          set(need ON)
        endif()
      endif()
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${need})
endfunction()

# One shared precompiled header with the heavy Qt headers; every target reuses it.
add_library(kelm_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
set_target_properties(kelm_pch PROPERTIES AUTOMOC OFF)
target_link_libraries(kelm_pch PUBLIC Qt6::Widgets Qt6::Gui Qt6::Core Qt6::PrintSupport)
target_compile_options(kelm_pch PRIVATE ${KELM_WARNINGS})
target_compile_definitions(kelm_pch PUBLIC ${KELM_QT_DEFINES})
target_precompile_headers(kelm_pch PRIVATE
  <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDate> <QtCore/QDateTime>
  <QtCore/QList> <QtCore/QHash> <QtCore/QMap> <QtCore/QObject> <QtCore/QDir> <QtCore/QFile>
  <QtGui/QColor> <QtGui/QFont> <QtGui/QPainter> <QtWidgets/QWidget> <QtWidgets/QDialog>
  <memory> <vector> <functional> <optional> <string>)

# The test executables add GoogleTest, whose header alone costs a few seconds per unit. They compile
# without optimisation (a third less compile time; the code they test is optimised in its
# libraries), so their header is built the same way.
set(KELM_TEST_OPTIMIZATION -O0)
add_library(kelm_pch_test STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
set_target_properties(kelm_pch_test PROPERTIES AUTOMOC OFF)
target_link_libraries(kelm_pch_test PUBLIC Qt6::Widgets Qt6::Gui Qt6::Core Qt6::PrintSupport GTest::gtest)
target_compile_options(kelm_pch_test PRIVATE ${KELM_WARNINGS} ${KELM_TEST_OPTIMIZATION})
target_compile_definitions(kelm_pch_test PUBLIC ${KELM_QT_DEFINES})
get_target_property(_kelm_pch_headers kelm_pch PRECOMPILE_HEADERS)
target_precompile_headers(kelm_pch_test PRIVATE ${_kelm_pch_headers} <gtest/gtest.h>)

# A second, small precompiled header for the libraries that use QtCore only.
add_library(kelm_pch_core STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_dummy.cpp)
set_target_properties(kelm_pch_core PROPERTIES AUTOMOC OFF)
target_link_libraries(kelm_pch_core PUBLIC Qt6::Core)
target_compile_options(kelm_pch_core PRIVATE ${KELM_WARNINGS})
target_compile_definitions(kelm_pch_core PUBLIC ${KELM_QT_DEFINES})
target_precompile_headers(kelm_pch_core PRIVATE
  <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDate> <QtCore/QDateTime>
  <QtCore/QList> <QtCore/QHash> <QtCore/QMap> <memory> <vector> <functional> <optional> <string>)

# kelm_add_library(<target> [CORE_ONLY] [SPEED] SOURCES ... [DEPENDS ...])
# CORE_ONLY: a library of rules and numbers that links QtCore and nothing of the user
# interface (the factor families' rules/ libraries, the Delphi-style number routines).
# SPEED: code whose speed the benchmarks measure, optimised further in Release builds.
function(kelm_add_library target)
  cmake_parse_arguments(ARG "CORE_ONLY;SPEED" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  kelm_moc_when_needed(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${KELM_WARNINGS})
  if(ARG_SPEED)
    target_compile_options(${target} PRIVATE ${KELM_SPEED_OPTIMIZATION})
  endif()
  target_compile_definitions(${target} PUBLIC ${KELM_QT_DEFINES})
  # The precompiled headers are built at the default optimisation; GCC cannot mix them with
  # another level, so the SPEED libraries compile without them.
  if(ARG_CORE_ONLY)
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} Qt6::Core)
    if(NOT ARG_SPEED)
      target_precompile_headers(${target} REUSE_FROM kelm_pch_core)
    endif()
  else()
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} Qt6::Widgets Qt6::Gui Qt6::Core Qt6::PrintSupport)
    if(NOT ARG_SPEED)
      target_precompile_headers(${target} REUSE_FROM kelm_pch)
    endif()
  endif()
endfunction()

# kelm_add_program(<target> SOURCES ... [DEPENDS ...])
function(kelm_add_program target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  kelm_moc_when_needed(${target})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} Qt6::Widgets Qt6::PrintSupport)
  target_compile_options(${target} PRIVATE ${KELM_WARNINGS})
  target_precompile_headers(${target} REUSE_FROM kelm_pch)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()

# kelm_add_test(<target> [PER_CASE] SOURCES ... [DEPENDS ...])
# A GoogleTest executable with the shared test main. It runs as one ctest test: all its cases in
# one process, so the embedded database engine starts (and probes for its libraries) once per
# executable instead of once per case. PER_CASE makes every test case a ctest test of its own,
# for executables whose cases need a fresh process each.
function(kelm_add_test target)
  cmake_parse_arguments(ARG "PER_CASE" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  kelm_moc_when_needed(${target})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE kelm_test_support ${ARG_DEPENDS} GTest::gtest GTest::gmock Qt6::PrintSupport)
  target_compile_options(${target} PRIVATE ${KELM_WARNINGS} ${KELM_TEST_OPTIMIZATION})
  target_precompile_headers(${target} REUSE_FROM kelm_pch_test)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env "QT_QPA_PLATFORM=offscreen;KELM_SOURCE_DIR=${CMAKE_SOURCE_DIR};KELM_BINARY_DIR=${CMAKE_BINARY_DIR}")
  if(ARG_PER_CASE)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${env}")
  else()
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "${env}")
  endif()
endfunction()

# kelm_add_test_program(<target> SOURCES ... [DEPENDS ...])
# A program that tests start as a process of its own (beside the test executables).
function(kelm_add_test_program target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  kelm_moc_when_needed(${target})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
  target_compile_options(${target} PRIVATE ${KELM_WARNINGS})
  target_precompile_headers(${target} REUSE_FROM kelm_pch)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endfunction()

# kelm_add_benchmark(<target> SOURCES ... [DEPENDS ...])
function(kelm_add_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  kelm_moc_when_needed(${target})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} benchmark::benchmark)
  target_compile_options(${target} PRIVATE ${KELM_WARNINGS})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
