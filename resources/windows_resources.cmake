# The Windows module's resources: resources/zentavio.rc (written from the gauge data by
# zentavio-resources) with the WAV recordings and bitmaps it names, compiled by windres
# into `target`.
function(zv_add_windows_resources target)
  set(dir ${PROJECT_SOURCE_DIR}/resources)
  file(GLOB named_files CONFIGURE_DEPENDS ${dir}/sounds/*.wav ${dir}/bitmaps/*.bmp)
  # windres reads the files itself: a changed picture or recording rebuilds the resources.
  set_source_files_properties(${dir}/zentavio.rc PROPERTIES OBJECT_DEPENDS "${named_files}")
  target_sources(${target} PRIVATE ${dir}/zentavio.rc)
endfunction()
