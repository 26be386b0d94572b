// Writes the window's control table (layout/control_table.h) as JSON, for the
// web page's build: its markup, tab order and wide layout are made from it,
// so the page is laid out from the same rows as the window.
//
//   layout_table OUTPUT.json
//
// Controls come in the window's tab order (the labels in it never take the
// focus); places are in twips, captions are the untranslated source texts.
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "layout/control_table.h"

namespace {

using tovrin::layout::Twips;

// Written with a stream: GCC 12 warns falsely (-Wrestrict) on chains of
// std::string + at -O2.
std::string Quoted(std::string_view text) {
  std::ostringstream quoted;
  quoted << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted << '\\';
    quoted << c;
  }
  quoted << '"';
  return quoted.str();
}

std::string Place(const Twips& t) {
  std::ostringstream place;
  place << '[' << t.left << ", " << t.top << ", " << t.width << ", " << t.height << ']';
  return place.str();
}

struct Field {
  std::string_view key;
  std::string_view value;
};

std::string Row(std::string_view kind, std::string_view name, const Twips& twips,
                std::initializer_list<Field> fields) {
  std::ostringstream row;
  row << "    {\"kind\": " << Quoted(kind) << ", \"name\": " << Quoted(name)
      << ", \"twips\": " << Place(twips);
  for (const Field& field : fields)
    row << ", " << Quoted(field.key) << ": " << Quoted(field.value);
  row << '}';
  return row.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: layout_table OUTPUT.json\n", stderr);
    return 2;
  }
  using namespace tovrin::layout;
  std::vector<std::string> rows;
  for (const ButtonRow& b : kButtons) {
    rows.push_back(
        Row("button", b.name, b.twips, {{"caption", b.caption}, {"tip", b.tip}}));
  }
  for (const CaptionedRow& item : kItems) {
    rows.push_back(Row("caption", item.label, item.label_twips,
                       {{"caption", item.caption}, {"for", item.control}}));
  }
  rows.push_back(Row("caption", kTotal.label, kTotal.label_twips,
                     {{"caption", kTotal.caption}, {"for", kTotal.control}}));
  rows.push_back(
      Row("total", kTotal.control, kTotal.control_twips, {{"tip", kTotal.caption}}));
  for (const CaptionedRow& item : kItems) {
    rows.push_back(Row("box", item.control, item.control_twips,
                       {{"tip", item.caption}, {"label", item.label}}));
  }
  rows.push_back(Row("picture", kPicture.name, kPicture.twips, {}));

  std::ostringstream json;
  json << "{\n  \"twipsPerPixel\": " << kTwipsPerPixel
       << ",\n  \"clientArea\": " << Place(kClientArea) << ",\n  \"controls\": [\n";
  for (std::size_t i = 0; i < rows.size(); ++i)
    json << rows[i] << (i + 1 < rows.size() ? ",\n" : "\n");
  json << "  ]\n}\n";
  const std::string text = json.str();
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr || std::fputs(text.c_str(), out) < 0 || std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
