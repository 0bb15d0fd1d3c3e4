# quorbel_byte_array(<file> <name> <definition> <size>): a C++ definition of the file's bytes as the array
# `constexpr unsigned char <name>[]`, twenty bytes a line, and the number of bytes. For the scripts that build files
# into the program as data (the word problems' languages, the translations).
function(quorbel_byte_array file name definition size)
  file(READ "${file}" bytes HEX)
  string(LENGTH "${bytes}" digits)
  math(EXPR count "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  # CMake's expressions have no counted repeats.
  string(REPEAT "0x..," 20 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  set(${definition} "constexpr unsigned char ${name}[] = {\n    ${bytes}0};\n" PARENT_SCOPE)
  set(${size} ${count} PARENT_SCOPE)
endfunction()
