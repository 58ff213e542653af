/*
 * Parses and prints XML through pugixml, first repairing attributes that follow each other without
 * a blank. One scanner finds the gaps for both uses: parseXml runs it to learn whether a repair is
 * needed, and separateAttributes runs it to insert the blanks.
 */
#include "platform/codec/Xml.h"

#include <sstream>

namespace platform::codec {

namespace {

bool isNameStart(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  // Bytes from 0x80 up belong to multi-byte UTF-8 characters, which are accepted as name starts
  // without decoding.
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// Where the separator goes: offsets just past a closing attribute quote that a name follows directly.
// Returns true when there is at least one.
template <class F>
bool scan(std::string_view s, F&& onGap) {
  bool any = false;
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    if (s[i] != '<') {
      ++i;
      continue;
    }
    if (s.compare(i, 4, "<!--") == 0) {
      size_t e = s.find("-->", i + 4);
      // An unclosed comment or CDATA section ends the scan; the parser is left to judge the text.
      i = e == std::string_view::npos ? n : e + 3;
      continue;
    }
    if (s.compare(i, 9, "<![CDATA[") == 0) {
      size_t e = s.find("]]>", i + 9);
      i = e == std::string_view::npos ? n : e + 3;
      continue;
    }
    // A tag, a declaration or a processing instruction: walk it, skipping quoted values.
    ++i;
    while (i < n && s[i] != '>') {
      char q = s[i];
      if (q == '"' || q == '\'') {
        // Jumping to the matching quote keeps a '>' or the other kind of quote inside a value from
        // ending the tag.
        size_t e = s.find(q, i + 1);
        if (e == std::string_view::npos) return any;
        i = e + 1;
        if (i < n && isNameStart(s[i])) {
          onGap(i);
          any = true;
        }
        continue;
      }
      ++i;
    }
  }
  return any;
}

}  // namespace

std::string separateAttributes(std::string_view text) {
  std::string out;
  size_t from = 0;
  // For a="1"b="2" the callback gets offset 5: the first five characters are copied, then a blank,
  // and the rest follows after the scan.
  scan(text, [&](size_t at) {
    out.append(text.substr(from, at - from));
    out.push_back(' ');
    from = at;
  });
  out.append(text.substr(from));
  return out;
}

std::unique_ptr<XmlDocument> parseXml(std::string_view text, std::string* error) {
  auto doc = std::make_unique<XmlDocument>();
  pugi::xml_parse_result r;
  if (scan(text, [](size_t) {})) {
    std::string fixed = separateAttributes(text);
    // load_buffer makes its own copy, so the repaired string may go out of scope while the
    // document lives on.
    r = doc->load_buffer(fixed.data(), fixed.size());
  } else {
    r = doc->load_buffer(text.data(), text.size());
  }
  if (!r) {
    // The offset counts in the text that was parsed, so after a repair it includes the inserted
    // blanks.
    if (error) *error = std::string(r.description()) + " at offset " + std::to_string(r.offset);
    return nullptr;
  }
  return doc;
}

std::string toXmlText(const XmlNode& node, bool indent) {
  std::ostringstream os;
  node.print(os, "  ", indent ? pugi::format_default : pugi::format_raw);
  return os.str();
}

}  // namespace platform::codec
