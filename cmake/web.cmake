# The browser's program: the .js and .wasm that Qt links, and the static site around them in
# site/ (page, manifest, icons, and the service worker that keeps it offline), which
# scripts/web packs. Every URL in it is relative, so any static host serves it from any path.
# The program catches its own exceptions. Qt's link options switch catching off; given as a
# library, this setting comes after them on emcc's command line, where the last one counts.
target_link_libraries(gruselomat PRIVATE -fexceptions -sDISABLE_EXCEPTION_CATCHING=0)

set(GM_SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(gm_web_sources ${PROJECT_SOURCE_DIR}/data/web/index.html.in ${PROJECT_SOURCE_DIR}/data/web/page.js
                   ${PROJECT_SOURCE_DIR}/data/web/sw.js.in ${PROJECT_SOURCE_DIR}/data/web/manifest.webmanifest.in)
set(gm_web_icons)
foreach(size IN LISTS GM_WEB_ICON_SIZES)
  list(APPEND gm_web_icons ${PROJECT_SOURCE_DIR}/data/icons/${GM_APP_ID}-${size}.png)
endforeach()
list(JOIN GM_WEB_ICON_SIZES "," gm_web_icon_sizes)
add_custom_command(OUTPUT ${GM_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${GM_SITE_DIR} -DPROGRAM_DIR=$<TARGET_FILE_DIR:gruselomat>
          -DWEB_DIR=${PROJECT_SOURCE_DIR}/data/web -DICON_DIR=${PROJECT_SOURCE_DIR}/data/icons
          -DAPP_ID=${GM_APP_ID} -DVERSION=${PROJECT_VERSION} -DICON_SIZES=${gm_web_icon_sizes}
          -P ${CMAKE_CURRENT_LIST_DIR}/web_site.cmake
  DEPENDS gruselomat ${gm_web_sources} ${gm_web_icons} ${CMAKE_CURRENT_LIST_DIR}/web_site.cmake
  VERBATIM)
add_custom_target(gruselomat_site ALL DEPENDS ${GM_SITE_DIR}/sw.js)
