# cmake -DSOUND_DIR=<dir> -DOUTPUT=<file.cpp> -P write_embedded_waves.cmake
#
# Writes every <dir>/*.wav as a string literal of \x escapes (compilers take a long
# literal far faster than a long initializer list) and a table of them by name.
file(GLOB waves ${SOUND_DIR}/*.wav)
list(SORT waves)

string(REPEAT "." 128 line_of_escapes)
set(literals "")
set(rows "")
set(index 0)
foreach(wave IN LISTS waves)
  get_filename_component(name ${wave} NAME_WE)
  file(READ ${wave} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  # 32 bytes (of four characters each) to a line.
  string(REGEX REPLACE "(${line_of_escapes})" "\\1\"\n    \"" lines "${escaped}")
  string(APPEND literals "// ${name}.wav\nconst char wave_${index}[] =\n    \"${lines}\";\n\n")
  string(APPEND rows "    {\"${name}\", reinterpret_cast<const uint8_t*>(wave_${index}), sizeof wave_${index} - 1},\n")
  math(EXPR index "${index} + 1")
endforeach()

if(index EQUAL 0)
  set(body "std::span<const EmbeddedWave> embedded_waves() { return {}; }\n")
else()
  set(body "${literals}const EmbeddedWave waves[] = {\n${rows}};\n\n}  // namespace\n\nstd::span<const EmbeddedWave> embedded_waves() { return waves; }\n")
  set(body "namespace {\n\n${body}")
endif()

file(WRITE ${OUTPUT}.tmp "// Generated from ${SOUND_DIR} at build time: do not edit.\n#include \"sound/embedded_waves.h\"\n\nnamespace zentavio {\n\n${body}\n}  // namespace zentavio\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
