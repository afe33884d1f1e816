# The Windows build's tests, made on Linux, run under Wine: ctest starts each test program
# through wine-run, in a Wine prefix of the build tree's own, set up once by the fixture
# test wine_prefix (and its wineserver ended by wine_server_stop).
set(GM_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/wine-run)
set(GM_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GM_WINE_RUN} --qtest)

# Where the Windows program finds its DLLs: Qt's, and the compiler's runtime.
set(gm_dll_dirs)
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(dir ${path} DIRECTORY)
  get_filename_component(dir ${dir} REALPATH)
  list(APPEND gm_dll_dirs ${dir})
endforeach()
list(JOIN gm_dll_dirs ":" gm_dll_dirs)

# Only the fallback face among the "system" fonts, as on a Linux system without the
# Tahoma-metric fonts installed: the offscreen platform on Windows reads one folder only.
set(GM_WINE_FONT_DIR /usr/share/fonts/truetype/dejavu)

set(GM_WINE_TEST_ENVIRONMENT
  GM_WINEPREFIX=${GM_WINEPREFIX}
  "GM_WINE_DLL_PATH=$<TARGET_FILE_DIR:Qt6::Core>:${gm_dll_dirs}"
  GM_WINE_PLUGIN_PATH=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}
  GM_WINE_FONT_DIR=${GM_WINE_FONT_DIR})

add_test(NAME wine_prefix COMMAND ${GM_WINE_RUN} --prepare)
add_test(NAME wine_server_stop COMMAND ${GM_WINE_RUN} --stop)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300 ENVIRONMENT "${GM_WINE_TEST_ENVIRONMENT}")
set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${GM_WINE_TEST_ENVIRONMENT}")

# gm_wine_test(<test>): runs <test> in the prefix, with its DLLs, and never longer than
# GM_WINE_TEST_TIMEOUT seconds.
set(GM_WINE_TEST_TIMEOUT 300 CACHE STRING "Seconds a Windows test may run under Wine")
function(gm_wine_test name)
  get_test_property(${name} ENVIRONMENT environment)
  if(NOT environment)
    set(environment)
  endif()
  list(APPEND environment ${GM_WINE_TEST_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" FIXTURES_REQUIRED wine
                       TIMEOUT ${GM_WINE_TEST_TIMEOUT})
endfunction()

# What only the Windows build checks, from the host: the program under Wine against the
# Linux program of the same source, its layout on Wine's Windows platform, and the packages
# that scripts/windows makes.
set(GM_LINUX_PROGRAM ${PROJECT_SOURCE_DIR}/build/gruselomat CACHE FILEPATH
    "The Linux build's program, which the Windows program is compared with")

add_test(NAME windows_same_as_linux
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/compare-with-linux ${GM_LINUX_PROGRAM} $<TARGET_FILE:gruselomat>)
gm_wine_test(windows_same_as_linux)

# The same fonts and layout on Wine's Windows platform, at 1x and 2x and with an installed
# Tahoma, on a virtual display.
add_test(NAME windows_platform_layout
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows-platform-layout $<TARGET_FILE:tst_program_fonts>
                 $<TARGET_FILE:tst_page_builder> -- $<TARGET_FILE:tst_page_builder>)
gm_wine_test(windows_platform_layout)

set(gm_package_base ${CMAKE_BINARY_DIR}/gruselomat-${PROJECT_VERSION}-win64)
add_test(NAME windows_zip COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-packages zip ${gm_package_base}.zip
                                  ${GM_LINUX_PROGRAM})
add_test(NAME windows_installer COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-packages installer
                                        ${gm_package_base}-setup.exe ${GM_LINUX_PROGRAM})
gm_wine_test(windows_zip)
gm_wine_test(windows_installer)
