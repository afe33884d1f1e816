# Writes the browser's site (cmake -P; the arguments come from cmake/web.cmake): the
# program's files, the page, the icons, the manifest and the service worker, whose cache is
# named after the version and a hash of every other file.
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${PROGRAM_DIR}/gruselomat.js ${PROGRAM_DIR}/gruselomat.wasm ${PROGRAM_DIR}/qtloader.js ${WEB_DIR}/page.js
     DESTINATION ${SITE})
configure_file(${WEB_DIR}/index.html.in ${SITE}/index.html @ONLY)

set(icons)
foreach(size IN LISTS ICON_SIZES)
  configure_file(${ICON_DIR}/${APP_ID}-${size}.png ${SITE}/icon-${size}.png COPYONLY)
  list(APPEND icons "{ \"src\": \"icon-${size}.png\", \"sizes\": \"${size}x${size}\", \"type\": \"image/png\", \"purpose\": \"any\" }")
endforeach()
list(JOIN icons ", " GM_MANIFEST_ICONS)
configure_file(${WEB_DIR}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(hashes)
set(quoted "'./'")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} hash)
  string(APPEND hashes "${f} ${hash}\n")
  string(APPEND quoted ", './${f}'")
endforeach()
string(SHA256 hash "${hashes}")
string(SUBSTRING ${hash} 0 12 hash)
set(GM_CACHE_NAME gruselomat-${VERSION}-${hash})
set(GM_SITE_FILES ${quoted})
configure_file(${WEB_DIR}/sw.js.in ${SITE}/sw.js @ONLY)
