# Linux builds carry the sound recordings inside the module: at build time every
# resources/sounds/*.wav becomes a byte string in a generated source of `target`.
function(zv_embed_waves target)
  set(sound_dir ${PROJECT_SOURCE_DIR}/resources/sounds)
  set(script ${PROJECT_SOURCE_DIR}/sound/write_embedded_waves.cmake)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded_waves.cpp)
  file(GLOB waves CONFIGURE_DEPENDS ${sound_dir}/*.wav)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOUND_DIR=${sound_dir} -DOUTPUT=${output} -P ${script}
    DEPENDS ${waves} ${script}
    COMMENT "Embedding the sound recordings"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
