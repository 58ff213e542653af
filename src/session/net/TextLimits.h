#pragma once
#include <cstddef>
#include <string>

namespace game {

// How many characters a text from the server may keep, by the field it fills. A longer text is cut where it is
// read, before anything stores or lays it out: a peer cannot make a label lay out a book.
struct TextLimits {
  // A player's name: the most role creation takes.
  static constexpr size_t NAME = 8;
  // A player's chat line: what the chat input takes, and the "[name]" a private line leads with.
  static constexpr size_t CHAT = 40 + NAME + 2;
  // A mail's title and body: what the reader shows of each.
  static constexpr size_t MAIL_TITLE = 12;
  static constexpr size_t MAIL_BODY = 300;
  // Any other text the server has shown (a notice, a refusal, a system line, an item's name): the longest a
  // label of the client takes.
  static constexpr size_t TEXT = 300;
  // A web address, a host name, a string of flags or digits the client reads but never lays out.
  static constexpr size_t ADDRESS = 2048;
  // Rich text counts only the characters it shows; past this many bytes its tags are cut all the same.
  static constexpr size_t MARKUP_BYTES = 4096;

  // Cuts the UTF-8 text after maxChars characters (a broken sequence counts one per byte); true when it cut.
  static bool cut(std::string& text, size_t maxChars);
  // Cuts rich text after maxChars shown characters: a whole tag counts none, an entity one. What is cut ends
  // open tags the way the text field ends them at the end of its text.
  static bool cutMarkup(std::string& text, size_t maxChars);
};

}  // namespace game
