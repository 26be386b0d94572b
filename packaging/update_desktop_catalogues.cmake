# After a change to the English desktop entry or store listing (or to the
# program's name or summary, which they carry): refreshes the template
# i18n/desktop/desktop.pot and every language's catalogue, and starts the
# catalogue of a language that has none.
#   cmake --build build --target update_packaging_translations
# runs this as
#   cmake -DXGETTEXT=xgettext -DMSGMERGE=msgmerge -DMSGINIT=msginit
#         -DDESKTOP=<English desktop entry> -DMETAINFO=<English metadata>
#         -DCATALOGUES=<i18n/desktop> -DLANGUAGES="de fr ..."
#         -DPACKAGE=<name> -DHOLDER=<copyright holder> -DADDRESS=<e-mail>
#         -P update_desktop_catalogues.cmake
# The English files are the configured ones, with the program's name and
# summary filled in, so the catalogues translate what people read.
include(${CMAKE_CURRENT_LIST_DIR}/script_arguments.cmake)
tovrin_require_arguments(XGETTEXT MSGMERGE MSGINIT DESKTOP METAINFO CATALOGUES LANGUAGES
                         PACKAGE HOLDER ADDRESS)

set(template ${CATALOGUES}/desktop.pot)
set(common --from-code=UTF-8 --add-location=file --package-name=${PACKAGE}
           --copyright-holder=${HOLDER} --msgid-bugs-address=${ADDRESS})
get_filename_component(desktop_dir ${DESKTOP} DIRECTORY)
get_filename_component(desktop_name ${DESKTOP} NAME)
get_filename_component(metainfo_dir ${METAINFO} DIRECTORY)
get_filename_component(metainfo_name ${METAINFO} NAME)
execute_process(
  COMMAND ${XGETTEXT} ${common} --language=Desktop -o ${template} ${desktop_name}
  WORKING_DIRECTORY ${desktop_dir}
  COMMAND_ERROR_IS_FATAL ANY)
# Joined to the same template: the name and summary are one entry each.
execute_process(
  COMMAND ${XGETTEXT} ${common} --its=${CATALOGUES}/its/tovrin-metainfo.its
          --join-existing -o ${template} ${metainfo_name}
  WORKING_DIRECTORY ${metainfo_dir}
  COMMAND_ERROR_IS_FATAL ANY)
# xgettext leaves the character set open while every msgid is ASCII; the
# translations are UTF-8 whatever the locale msginit runs in.
file(READ ${template} text)
string(REPLACE "charset=CHARSET" "charset=UTF-8" text "${text}")
file(WRITE ${template} "${text}")

separate_arguments(languages UNIX_COMMAND "${LANGUAGES}")
foreach(language IN LISTS languages)
  set(catalogue ${CATALOGUES}/${language}.po)
  if(EXISTS ${catalogue})
    execute_process(
      COMMAND ${MSGMERGE} --quiet --update --backup=none --previous ${catalogue} ${template}
      COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(
      COMMAND ${MSGINIT} --no-translator --locale=${language}.UTF-8 --input=${template}
              --output-file=${catalogue}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
