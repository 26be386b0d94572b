# The desktop entry or the store listing in every language that has a
# catalogue (i18n/desktop/LANG.po), as the build makes it:
#   cmake -DMSGFMT=msgfmt -DMODE=desktop|xml -DTEMPLATE=<English file>
#         -DCATALOGUES=<i18n/desktop> -DLANGUAGES="de fr ..."
#         -DWORK=<scratch folder> -DOUTPUT=<file> -P translate_desktop.cmake
# msgfmt adds each language's lines beside the English ones (Name[de]=...,
# <p xml:lang="de">...), the freedesktop way; a string without a finished
# translation stays English (the test packaging_translations_complete fails
# then). The catalogues are only read.
include(${CMAKE_CURRENT_LIST_DIR}/script_arguments.cmake)
tovrin_require_arguments(MSGFMT MODE TEMPLATE CATALOGUES LANGUAGES WORK OUTPUT)

# msgfmt reads the languages from a LINGUAS file beside their catalogues:
# both are written into WORK, from the table's languages, not kept here.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
separate_arguments(languages UNIX_COMMAND "${LANGUAGES}")
list(SORT languages)
# msgfmt --xml puts each language right after the English element, so the
# last one it reads comes first: read backwards, they stand in order.
if(MODE STREQUAL "xml")
  list(REVERSE languages)
endif()
set(linguas)
foreach(language IN LISTS languages)
  if(EXISTS ${CATALOGUES}/${language}.po)
    file(COPY ${CATALOGUES}/${language}.po DESTINATION ${WORK})
    string(APPEND linguas "${language}\n")
  endif()
endforeach()
file(WRITE ${WORK}/LINGUAS "${linguas}")

if(MODE STREQUAL "desktop")
  execute_process(
    COMMAND ${MSGFMT} --desktop --template=${TEMPLATE} -d ${WORK} -o ${OUTPUT}
    COMMAND_ERROR_IS_FATAL ANY)
elseif(MODE STREQUAL "xml")
  # The rules for what of it is translated (CATALOGUES/its/), by name.
  set(ENV{GETTEXTDATADIRS} ${CATALOGUES})
  execute_process(
    COMMAND ${MSGFMT} --xml -L TovrinMetaInfo --template=${TEMPLATE} -d ${WORK} -o ${OUTPUT}
    COMMAND_ERROR_IS_FATAL ANY)
else()
  message(FATAL_ERROR "MODE is desktop or xml, not ${MODE}")
endif()
