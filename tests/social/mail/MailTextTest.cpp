// A player's mail text shows as typed: every tag escaped for the rich-text reader, banned words masked, the
// length cut by characters.
#include <gtest/gtest.h>

#include "social/mail/MailText.h"
#include "support/AppFixture.h"
#include "tables/text/DataFilterModel.h"

namespace mailtest {
namespace {

using game::MailText;

class MailTextRules : public testsupport::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The words are separated by a bar. They are loaded after the base setup, and the masking
    // cases depend on them.
    game::DataFilterModel::getInstance().parseData("坏蛋|fool");
  }
};

TEST_F(MailTextRules, APlayersTextShowsAsTypedNeverAsMarkup) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The opening brace is escaped along with the angle brackets and the ampersand, since it begins
  // the game's own tags; the closing brace can stay. A banned word becomes one star per character,
  // so "fool" gives four.
  const Case cases[] = {
      {"<font color='#ff0000'>红</font><b>粗</b>", "&lt;font color='#ff0000'&gt;红&lt;/font&gt;&lt;b&gt;粗&lt;/b&gt;"},
      {"<a href='event:pay'>点我</a>", "&lt;a href='event:pay'&gt;点我&lt;/a&gt;"},
      {"{card}1101{/card}", "&#123;card}1101&#123;/card}"},
      {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
      {"你是坏蛋", "你是**"},
      {"a fool", "a ****"},
  };
  for (const auto& c : cases) EXPECT_EQ(MailText::playerMarkup(c.in, 300), c.out) << c.in;
  // The plain form leaves tags unescaped but still masks. The input has 10 characters, so the
  // limit of 12 does not cut it.
  EXPECT_EQ(MailText::playerPlain("<b>粗</b>坏蛋", 12), "<b>粗</b>**");
}

TEST_F(MailTextRules, TextIsCutToTheLabelsLength) {
  EXPECT_EQ(MailText::playerMarkup("一二三四五六七八九十甲乙丙丁", MailText::TITLE_CHARS), "一二三四五六七八九十甲乙");
  EXPECT_EQ(MailText::playerPlain("<b>一二", 4), "<b>一");
  // The limit counts characters, not bytes: two four-byte characters fit in 2, and the x is cut.
  EXPECT_EQ(MailText::playerPlain("\xF0\x9F\x8E\x81\xF0\x9F\x8E\x81x", 2), "\xF0\x9F\x8E\x81\xF0\x9F\x8E\x81");
  const std::string body(400, 'x');
  EXPECT_EQ(MailText::playerMarkup(body, MailText::BODY_CHARS).size(), 300u);
}

}  // namespace
}  // namespace mailtest
