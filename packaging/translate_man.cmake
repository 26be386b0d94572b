# One translated man page, as the build makes it:
#   cmake -DPO4A=po4a -DGZIP=gzip -DLANGUAGE=de -DSOURCE=<the source tree>
#         -DWORK=<scratch folder> -DVARIABLES=<file of set() lines>
#         -DPAGE=<LANGUAGE/program.1.gz> -P translate.cmake
# po4a puts the language's catalogue (i18n/man/LANGUAGE.po) into the English
# template, reading the catalogue and writing nothing but the translated
# template into WORK; its @VARIABLES@ are then filled in as configure_file
# fills in the English page's, and the page is compressed as Debian wants
# it. A paragraph without a finished translation stays English (the test
# man_translations_complete fails then); the build goes on.
include(${CMAKE_CURRENT_LIST_DIR}/script_arguments.cmake)
tovrin_require_arguments(PO4A GZIP LANGUAGE SOURCE WORK VARIABLES PAGE)

file(MAKE_DIRECTORY ${WORK})
# --force: the output's age says nothing when only the variables changed.
execute_process(
  COMMAND ${PO4A} --quiet --no-update --force --keep 0
          --variable languages=${LANGUAGE} --destdir ${WORK} i18n/man/po4a.cfg
  WORKING_DIRECTORY ${SOURCE}
  COMMAND_ERROR_IS_FATAL ANY)

# man formats every page with English hyphenation rules, which break the
# words of other languages in the wrong places ("chi-ude" in Italian): the
# translated pages are not hyphenated at all.
set(translated ${WORK}/man/${LANGUAGE}/app.1.in)
file(READ ${translated} page)
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nh\n" page "${page}")
if(NOT page MATCHES "\n\\.nh\n")
  message(FATAL_ERROR "${translated} has no .TH line")
endif()
file(WRITE ${translated} "${page}")

include(${VARIABLES})
get_filename_component(folder ${PAGE} DIRECTORY)
get_filename_component(name ${PAGE} NAME_WLE)
configure_file(${translated} ${folder}/${name} @ONLY)
execute_process(
  COMMAND ${GZIP} -9nc ${folder}/${name}
  OUTPUT_FILE ${PAGE}
  COMMAND_ERROR_IS_FATAL ANY)
