# Cross-building the calculator for 64-bit Windows on Debian: MinGW-w64's
# compilers (mingw64-compilers.cmake), the static Qt for Windows that
# tools/windows/build-qt.sh builds, the host's Qt for the build's tools, and
# Wine to run what is built (the tests, through CTest). Used by the
# windows-core-tests and windows presets; ./dev windows-core-tests and
# ./dev windows install what they need.
include(${CMAKE_CURRENT_LIST_DIR}/mingw64-compilers.cmake)

# Qt for Windows, where build-qt.sh puts it: its place is asked of the
# recipe (tools/windows/qt-recipe.sh), which alone knows its version. Only
# the window needs it; the core and its tests build without.
if(NOT TOVRIN_WINDOWS_QT)
  execute_process(
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/qt-recipe.sh
    OUTPUT_VARIABLE _tovrin_qt_recipe
    RESULT_VARIABLE _tovrin_qt_recipe_result)
  if(NOT _tovrin_qt_recipe_result EQUAL 0
     OR NOT _tovrin_qt_recipe MATCHES "TOVRIN_QT_PREFIX=([^\n]+)")
    message(FATAL_ERROR "tools/windows/qt-recipe.sh did not say where Qt for Windows is")
  endif()
  set(TOVRIN_WINDOWS_QT "${CMAKE_MATCH_1}"
    CACHE PATH "Qt for Windows, as tools/windows/build-qt.sh builds it")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${TOVRIN_WINDOWS_QT}")
# The build's tools (moc, rcc, uic, lrelease, ...) are the host's Qt, of the
# same version; Debian keeps its CMake packages under the multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "The host's Qt, whose tools the build runs")
file(GLOB _tovrin_host_qt_info LIST_DIRECTORIES true /usr/lib/*/cmake/Qt6HostInfo)
if(_tovrin_host_qt_info)
  list(GET _tovrin_host_qt_info 0 _tovrin_host_qt_info)
  get_filename_component(_tovrin_host_qt_cmake "${_tovrin_host_qt_info}" DIRECTORY)
  set(QT_HOST_PATH_CMAKE_DIR "${_tovrin_host_qt_cmake}"
    CACHE PATH "The host's Qt's CMake packages")
endif()

# What is built runs under Wine, in a prefix of the build folder's own so
# that nothing of the user's Wine set-up matters (wine-run.sh makes it on
# first use).
set(CMAKE_CROSSCOMPILING_EMULATOR
  "${CMAKE_CURRENT_LIST_DIR}/../tests/harness/wine-run.sh;${CMAKE_BINARY_DIR}/wine-prefix")
