# Completes the page after each link: copies the page's own files beside index.html and
# writes the service worker with the build's content hash and every file's own hash.
#   cmake -DSOURCE=<repository>/web -DOUT=<build folder> -P FinishPage.cmake
foreach(file manifest.webmanifest turn-phone.png icons/icon-192.png icons/icon-512.png
             icons/icon-maskable-512.png icons/apple-touch-icon.png)
  get_filename_component(folder "${OUT}/${file}" DIRECTORY)
  file(COPY "${SOURCE}/${file}" DESTINATION "${folder}")
endforeach()
set(files index.html index.js index.wasm index.data manifest.webmanifest turn-phone.png
          icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png icons/apple-touch-icon.png)
set(listing "")
set(entries "")
foreach(file IN LISTS files)
  file(SHA256 "${OUT}/${file}" hash)
  string(APPEND listing "${file} ${hash}\n")
  if(entries)
    string(APPEND entries ",\n  ")
  endif()
  string(APPEND entries "'${file}': '${hash}'")
endforeach()
string(SHA256 build "${listing}")
string(SUBSTRING "${build}" 0 16 build)
file(READ "${SOURCE}/sw.js" worker)
string(REPLACE "{{BUILD_HASH}}" "${build}" worker "${worker}")
string(REPLACE "{{BUILD_FILES}}" "{\n  ${entries},\n}" worker "${worker}")
file(WRITE "${OUT}/sw.js" "${worker}")
