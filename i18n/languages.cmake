# Reads the table of languages (languages.tsv, beside this file) for every
# folder of the build:
#   TOVRIN_LANGUAGES                  the codes, in the table's order
#   TOVRIN_LANGUAGE_DIRECTION_<code>  ltr or rtl
#   TOVRIN_KEYBOARD_LAYOUT_<code>     X's name of its usual keyboard layout
# and says, once, which of a language's catalogues are missing: the window's
# words (window/tovrin_CODE.ts), the man page's (man/CODE.po) and the menu
# entry's and store listing's (desktop/CODE.po), all beside this file. Where
# one is missing the build goes on in English there, and the tests that
# check the catalogues fail until it is written.
set(TOVRIN_LANGUAGE_TABLE ${CMAKE_CURRENT_LIST_DIR}/languages.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TOVRIN_LANGUAGE_TABLE})

set(TOVRIN_LANGUAGES)
file(STRINGS ${TOVRIN_LANGUAGE_TABLE} rows ENCODING UTF-8)
set(row_number 0)
foreach(row IN LISTS rows)
  math(EXPR row_number "${row_number} + 1")
  if(row MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT row MATCHES "^([a-z][a-z][a-z]?(_[A-Z][A-Z])?)[ \t]+(ltr|rtl)[ \t]+([a-z]+)[ \t]*$")
    message(FATAL_ERROR "${TOVRIN_LANGUAGE_TABLE}:${row_number}: not a language code "
      "(de, pt_BR), a direction (ltr or rtl) and an X keyboard layout (de, br): ${row}")
  endif()
  set(code ${CMAKE_MATCH_1})
  if(code IN_LIST TOVRIN_LANGUAGES)
    message(FATAL_ERROR "${TOVRIN_LANGUAGE_TABLE}:${row_number}: ${code} is listed twice")
  endif()
  list(APPEND TOVRIN_LANGUAGES ${code})
  set(TOVRIN_LANGUAGE_DIRECTION_${code} ${CMAKE_MATCH_3})
  set(TOVRIN_KEYBOARD_LAYOUT_${code} ${CMAKE_MATCH_4})
endforeach()
if(NOT TOVRIN_LANGUAGES)
  message(FATAL_ERROR "${TOVRIN_LANGUAGE_TABLE} lists no language")
endif()

# The catalogues, and the target that starts each from the sources. (Looked
# for at each configure: one written since needs a configure to be seen.)
set(catalogue_kinds
  "i18n/window/tovrin_@.ts|update_translations"
  "i18n/man/@.po|update_man_translations"
  "i18n/desktop/@.po|update_packaging_translations")
foreach(code IN LISTS TOVRIN_LANGUAGES)
  set(missing)
  set(targets)
  foreach(kind IN LISTS catalogue_kinds)
    string(REPLACE "|" ";" kind "${kind}")
    list(GET kind 0 path)
    list(GET kind 1 target)
    string(REPLACE "@" "${code}" path "${path}")
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${path})
      list(APPEND missing ${path})
      list(APPEND targets ${target})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    list(JOIN targets " " targets)
    message(WARNING "${code} is in i18n/languages.tsv but has no ${missing}: "
      "it stays English there, and the translation tests fail. "
      "`cmake --build build --target ${targets}` starts them from the "
      "English; then translate them.")
  endif()
endforeach()
