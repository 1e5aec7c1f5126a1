# Writes one program's language pack: the source with the family word and the build's version
# (@KW_VERSION@) put in.
# Arguments: -DIN=<source> -DOUT=<pack> -DFAMILY=<ZEL|QOM> -DVERSION=<x.y.z>
file(READ "${IN}" text)
string(REPLACE "ZEL" "${FAMILY}" text "${text}")
string(REPLACE "@KW_VERSION@" "${VERSION}" text "${text}")
file(WRITE "${OUT}" "${text}")
