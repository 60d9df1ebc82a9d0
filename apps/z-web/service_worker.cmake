# Writes the service worker from its template: @FILES@ becomes the list of the page's files,
# @VERSION@ a digest of their contents.
set(contents "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${DIR}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  list(APPEND names "\"${file}\"")
endforeach()
string(SHA256 VERSION "${contents}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
list(JOIN names ", " FILES)
configure_file(${TEMPLATE} ${OUT} @ONLY)
