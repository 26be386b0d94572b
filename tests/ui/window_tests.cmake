# How the window tests are built and registered, shared by the Linux build
# (tests/ui) and the Windows one, whose tests are the same sources run under
# Wine (tests/windows): the tests' driver, compiled once for all of them, and
# one function that registers a test on the display server it runs on.
#
# Window tests drive a real display server: always a private one of their
# own (tests/harness/private-x-server.sh, private-wayland.sh), never the
# desktop's.
set(window_test_sources ${CMAKE_CURRENT_LIST_DIR})
set(private_x_server ${PROJECT_SOURCE_DIR}/tests/harness/private-x-server.sh)
set(private_wayland ${PROJECT_SOURCE_DIR}/tests/harness/private-wayland.sh)
set(private_input_method ${PROJECT_SOURCE_DIR}/tests/harness/private-input-method.sh)
# Under Wine every test ends its Wine session (wine_window_test.sh), since
# Wine's desktop process keeps the X server it started on; the tests take
# turns in the one prefix, so that no session ends under another's feet.
set(wine_window_test ${PROJECT_SOURCE_DIR}/tests/windows/wine_window_test.sh)
set(wine_prefix ${PROJECT_BINARY_DIR}/wine-prefix-window)

# The driver by concern: the window (form1_driver.h), keys through the X
# server, pixels, menus and message boxes. The X server is reached natively,
# or from a Windows program under Wine.
if(TOVRIN_PLATFORM STREQUAL "windows")
  set(x_host driver_x_host_wine.cpp)
else()
  set(x_host driver_x_host_native.cpp)
endif()
list(TRANSFORM x_host PREPEND ${window_test_sources}/)
add_library(tovrin_window_test_support STATIC
  ${window_test_sources}/form1_driver.cpp ${window_test_sources}/form1_driver.h
  ${window_test_sources}/form1_controls.h
  ${window_test_sources}/driver_x_keys.cpp ${window_test_sources}/driver_x_keys.h
  ${window_test_sources}/driver_x_host.h ${x_host}
  ${window_test_sources}/driver_pixels.cpp ${window_test_sources}/driver_pixels.h
  ${window_test_sources}/driver_menus.cpp ${window_test_sources}/driver_menus.h
  ${window_test_sources}/driver_message_boxes.cpp
  ${window_test_sources}/driver_message_boxes.h)
target_link_libraries(tovrin_window_test_support
  PUBLIC tovrin::ui Qt6::Test
  PRIVATE tovrin_warnings)

# What runs each test on Linux, once it has checked that the test runs on
# the server, and with the input method, its registration names: a harness
# that quietly left one out would otherwise let the test pass without them.
if(NOT TOVRIN_PLATFORM STREQUAL "windows")
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(xcb REQUIRED IMPORTED_TARGET xcb)
  add_executable(window_test_server_check ${window_test_sources}/window_test_server_check.cpp)
  target_link_libraries(window_test_server_check PRIVATE Qt6::Gui PkgConfig::xcb tovrin_warnings)
endif()

# A window test program NAME from SOURCE (a file in tests/ui), with the
# driver.
function(add_window_test name source)
  add_executable(${name} ${window_test_sources}/${source})
  target_link_libraries(${name} PRIVATE tovrin_window_test_support tovrin_warnings)
endfunction()

# One registration: NAME runs EXECUTABLE (a target) on a private display
# server of its own, in the environment ENV (a list; the locale is C.UTF-8
# and the window's language English unless it says otherwise). SERVER is
#   "" (empty)  an X server alone, with Qt's X11 platform;
#   openbox     an X server with a window manager, with Qt's X11 platform;
#   wayland     a headless weston, with Qt's Wayland platform;
#   wine        (the Windows build) an X server with a window manager, and
#               the test under Wine, in the build's Wine prefix, which the
#               tests take in turn.
# Anything after ENV is passed to the test (names of test functions to run),
# up to THROUGH, whose words are a command the test runs under, on the
# server (a private session bus), or INPUT_METHOD, the IBus engine the test
# types through (tests/harness/private-input-method.sh, on a private session bus).
# On Linux, window_test_server_check holds the run to what SERVER and
# INPUT_METHOD say before the test starts.
function(register_window_test name executable server env)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "INPUT_METHOD" "THROUGH")
  set(environment LC_ALL=C.UTF-8 LANGUAGE=en)
  set(through ${arg_THROUGH})
  set(labels window)
  if(TOVRIN_PLATFORM STREQUAL "windows" AND NOT server STREQUAL "wine")
    message(FATAL_ERROR "${name}: a Windows build's window tests run under wine")
  endif()
  if(server STREQUAL "")
    set(command ${private_x_server})
    list(APPEND environment QT_QPA_PLATFORM=xcb TOVRIN_EXPECTED_SERVER=x)
  elseif(server STREQUAL "openbox")
    set(command ${private_x_server} --window-manager)
    list(APPEND environment QT_QPA_PLATFORM=xcb TOVRIN_EXPECTED_SERVER=openbox)
  elseif(server STREQUAL "wayland")
    set(command ${private_wayland})
    list(APPEND environment TOVRIN_EXPECTED_SERVER=wayland)
  elseif(server STREQUAL "wine" AND TOVRIN_PLATFORM STREQUAL "windows")
    set(command ${private_x_server} --window-manager ${wine_window_test} ${wine_prefix})
    list(APPEND labels windows)
  else()
    message(FATAL_ERROR "${name}: no display server \"${server}\" for window tests here")
  endif()
  if(arg_INPUT_METHOD)
    list(APPEND through dbus-run-session -- ${private_input_method} ${arg_INPUT_METHOD})
    list(APPEND environment TOVRIN_EXPECTED_INPUT_ENGINE=${arg_INPUT_METHOD})
  endif()
  if(NOT server STREQUAL "wine")
    list(APPEND through $<TARGET_FILE:window_test_server_check>)
    add_dependencies(${executable} window_test_server_check)
  endif()
  list(APPEND environment ${env})
  add_test(NAME ${name}
    COMMAND ${command} ${through} $<TARGET_FILE:${executable}> ${arg_UNPARSED_ARGUMENTS})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    LABELS "${labels}"
    TIMEOUT 600)
  if(server STREQUAL "wine")
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine-prefix-window)
  endif()
endfunction()
