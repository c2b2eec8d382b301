# Fails when a file of a lower layer includes a higher one: no file of data/
# or toolkit/ may include net/, shell/, account/, app/ or a feature folder.
# Called by CTest with -DSOURCE_DIR=<the source tree>.
set(_upward "net|shell|account|app|team|matches|development|competitions|party|city|progression|social|admin")
set(_found "")
foreach(layer data toolkit)
  file(GLOB_RECURSE _files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.inl"
       "${SOURCE_DIR}/${layer}/*.inc")
  foreach(file ${_files})
    file(STRINGS "${file}" _lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${_upward})/")
    foreach(line ${_lines})
      file(RELATIVE_PATH _rel "${SOURCE_DIR}" "${file}")
      string(APPEND _found "  ${_rel}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(_found)
  message(FATAL_ERROR "upward includes:\n${_found}")
endif()
