# gm_add_windows_icon(<ico>): a build rule that writes every size of data/icons/ into one .ico,
# for the executable and for the test that checks what it carries.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(gm_add_windows_icon ico)
  set(pngs)
  foreach(size IN LISTS GM_ICON_SIZES)
    list(APPEND pngs ${PROJECT_SOURCE_DIR}/data/icons/${GM_APP_ID}-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${ico}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/png_to_ico.py ${ico} ${pngs}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/png_to_ico.py ${pngs}
    VERBATIM)
endfunction()
