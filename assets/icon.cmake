# Makes the application icon from the window's own drawing: the same shapes,
# framed square on a black tile and cropped to the couple so that they still
# read at 48 pixels. Run as: cmake -DDRAWING=... -DICON=... -P icon.cmake
file(READ "${DRAWING}" drawing)
string(REGEX MATCH "<g [^>]*>.*</g>" shapes "${drawing}")
if(NOT shapes)
  message(FATAL_ERROR "no shapes found in ${DRAWING}")
endif()
file(WRITE "${ICON}" "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-40 70 1080 1080\" width=\"256\" height=\"256\">
  <rect x=\"-40\" y=\"70\" width=\"1080\" height=\"1080\" rx=\"170\" fill=\"#000000\"/>
  ${shapes}
</svg>
")
