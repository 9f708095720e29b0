# Writes the OpenGL ES 3.00 version of each desktop shader into OUTPUT_DIR.
# The programs use nothing that ES lacks, so only the version line differs,
# and ES asks a shader to say how precise its floats are:
#   cmake -DSOURCE_DIR=src/Shaders -DOUTPUT_DIR=... -P web/EsShaders.cmake
file(GLOB shaders ${SOURCE_DIR}/*.glsl)
file(REMOVE_RECURSE ${OUTPUT_DIR})
file(MAKE_DIRECTORY ${OUTPUT_DIR})
foreach(shader ${shaders})
  file(READ ${shader} text)
  string(FIND "${text}" "#version 450 core\n" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${shader} does not begin with '#version 450 core'")
  endif()
  string(REGEX REPLACE "^#version 450 core\n" "#version 300 es\nprecision highp float;\n"
    text "${text}")
  get_filename_component(name ${shader} NAME)
  file(WRITE ${OUTPUT_DIR}/${name} "${text}")
endforeach()
