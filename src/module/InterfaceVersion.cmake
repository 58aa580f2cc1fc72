# Writes the Qt GUI module's interface version (QtGuiInterface.h) into OUTPUT: VERSION, "+",
# and the start of a SHA-256 over every header under SOURCE_DIR, so that the executable and
# the module of one build carry the same version and those of builds whose headers differ do
# not. The file is rewritten only when the version changes, so that nothing recompiles when
# it stays.
#   cmake -DSOURCE_DIR=src -DVERSION=1.66 -DOUTPUT=QtGuiInterfaceVersion.h -P InterfaceVersion.cmake
file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h)
list(SORT headers)
set(digests "")
foreach(header IN LISTS headers)
  file(SHA256 ${SOURCE_DIR}/${header} digest)
  string(APPEND digests "${header} ${digest}\n")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 16 digest)
set(text "#pragma once\n// Generated at build time by src/module/InterfaceVersion.cmake.\n")
string(APPEND text "#define TINTLACE_QTGUI_INTERFACE \"${VERSION}+${digest}\"\n")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
