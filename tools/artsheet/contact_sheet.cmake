# Contact sheets: every 1x picture under RES_DIR, labelled with its resource path, on
# one sheet per folder (OUT_DIR/art_<folder>.png). Run with cmake -P and
# -DRES_DIR=... -DOUT_DIR=... -DMONTAGE=<ImageMagick montage>.
file(GLOB_RECURSE pngs RELATIVE ${RES_DIR} ${RES_DIR}/*.png)
list(FILTER pngs EXCLUDE REGEX "@2x\\.png$")
list(SORT pngs)

set(groups)
foreach(png IN LISTS pngs)
  string(REGEX REPLACE "\\.png$" "" path ${png})
  string(REPLACE "/" ";" parts ${path})
  list(LENGTH parts depth)
  list(GET parts 0 group)
  if(group STREQUAL "Image" AND depth EQUAL 2)
    set(group Image_Title)  # the app icon sits with the title art
  elseif((group STREQUAL "Image" OR group STREQUAL "Character") AND depth GREATER 2)
    list(GET parts 1 sub)
    set(group ${group}_${sub})
  endif()
  list(APPEND groups ${group})
  list(APPEND "members_${group}" -label ${path} ${RES_DIR}/${png})
endforeach()
list(REMOVE_DUPLICATES groups)

set(font ${RES_DIR}/Font/JamoQuest.otf)
foreach(group IN LISTS groups)
  set(sheet ${OUT_DIR}/art_${group}.png)
  execute_process(
    COMMAND ${MONTAGE} -font ${font} -pointsize 14 -fill white -background "#5E5A70"
            -title ${group} -tile 8x -geometry "220x220>+14+14" ${members_${group}} ${sheet}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "montage failed for ${sheet}")
  endif()
  message(STATUS "art sheet: ${sheet}")
endforeach()
