# Writes one program's language pack: the source with the family word replaced.
# Arguments: -DIN=<source> -DOUT=<pack> -DFAMILY=<ZEL|QOM>
file(READ "${IN}" text)
string(REPLACE "ZEL" "${FAMILY}" text "${text}")
file(WRITE "${OUT}" "${text}")
