# Turns a file into a C++ function returning its bytes: cmake -DINPUT= -DOUTPUT= -DFUNCTION= -P
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}.
#include <string_view>
namespace corvane {
namespace {
const unsigned char kBytes[] = {
${bytes}0};
}  // namespace
std::string_view ${FUNCTION}() { return {reinterpret_cast<const char*>(kBytes), sizeof kBytes - 1}; }
}  // namespace corvane
")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
