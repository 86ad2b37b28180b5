# Turns every JSON document of this folder into bytes of one generated C++ file, so the
# built-in defaults stay editable documents and still ship inside the executable.
# Run with -DSOURCE_DIR=<this folder> -DOUTPUT=<generated .cpp>.
file(GLOB documents RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.json)
list(SORT documents)

set(arrays "")
set(entries "")
set(index 0)
foreach(document ${documents})
  file(READ ${SOURCE_DIR}/${document} bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
  string(APPEND arrays "constexpr char kDocument${index}[] = {${bytes}};\n")
  string(APPEND entries "    {\"${document}\", std::string_view(kDocument${index}, sizeof kDocument${index})},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE ${OUTPUT}.tmp "// Generated from src/core/first_run_defaults/*.json; do not edit.
#include \"core/first_run_defaults/embedded_documents.h\"

#include <array>
#include <utility>

namespace dovrin {

namespace {

${arrays}
constexpr std::array<std::pair<std::string_view, std::string_view>, ${index}> kDocuments{{
${entries}}};

}  // namespace

std::string_view embedded_document(std::string_view file_name) {
  for (const auto& [name, text] : kDocuments) {
    if (name == file_name) return text;
  }
  return {};
}

}  // namespace dovrin
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
