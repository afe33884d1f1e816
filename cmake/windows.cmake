# The Windows program: a windowed executable carrying the icon and a version resource, and
# its install tree: one folder with the program and every library and plugin it needs, the
# folder that the zip and the installer hold (scripts/windows packs them).
set(GM_DISPLAY_NAME Gruselomat)
set(GM_PUBLISHER Gruselomat-Entwickler)

if(GM_SYSTEM_FONTS)
  message(FATAL_ERROR "GM_SYSTEM_FONTS names fonts-wine's folder on Debian; Windows builds compile the fonts in")
endif()

# No console window: --help, --version and --horoscope find the starter's console themselves.
set_target_properties(gruselomat PROPERTIES WIN32_EXECUTABLE ON)

# The icon: every size of data/icons/ in one .ico, written at build time.
enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/windows_icon.cmake)
set(GM_ICO_FILE ${GM_GENERATED_DIR}/gruselomat.ico)
gm_add_windows_icon(${GM_ICO_FILE})

# The four numbers of a Windows version from the project's version.
set(gm_version_parts)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND gm_version_parts 0)
  else()
    list(APPEND gm_version_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN gm_version_parts "," GM_VERSION_COMMAS)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/gruselomat.rc.in ${GM_GENERATED_DIR}/gruselomat.rc @ONLY)
target_sources(gruselomat PRIVATE ${GM_GENERATED_DIR}/gruselomat.rc)
set_source_files_properties(${GM_GENERATED_DIR}/gruselomat.rc PROPERTIES OBJECT_DEPENDS ${GM_ICO_FILE})

# The installer's script, for scripts/windows.
list(JOIN gm_version_parts "." GM_VERSION_DOTS)
configure_file(${PROJECT_SOURCE_DIR}/data/windows/installer.nsi.in ${PROJECT_BINARY_DIR}/installer.nsi @ONLY)

# The install tree.
install(TARGETS gruselomat RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::PrintSupport> DESTINATION .)
# The window, and a display-less Gui for --pdf.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
        DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# The PDF's pictures are stored as JPEG only where Qt finds a JPEG writer; without it they
# are stored lossless, and the PDF is larger than Linux's and looks other.
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/qt.conf DESTINATION .)
# The compiler's runtime libraries.
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE gm_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${gm_dll}" OR NOT EXISTS "${gm_dll}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
  endif()
  file(REAL_PATH "${gm_dll}" gm_dll)
  install(FILES ${gm_dll} DESTINATION .)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/assets/fonts/LICENSE DESTINATION . RENAME LICENSE-fonts.txt)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
