// What a player's mail text may carry into the reader: font colour, bold, underline and breaks kept; links,
// pictures and object tags dropped with their text; banned words masked across tags; the length cut.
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
    game::DataFilterModel::getInstance().parseData("坏蛋|fool");
  }
};

TEST_F(MailTextRules, PlayerMarkupKeepsOnlyTheSafeTags) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"<font color='#ff0000'>红</font><b>粗</b><u>线</u><br/>行",
       "<font color='#FF0000'>红</font><b>粗</b><u>线</u><br>行"},
      {"<a href='event:pay'>点我</a>", "点我"},
      {"<font color='red' size='90' face='x'>字</font>", "<font>字</font>"},
      {"<font color=\"#00ff00\" onclick=x>绿</font>", "<font color='#00FF00'>绿</font>"},
      {"{card}1101{/card}与{item}10016{/item}", "1101与10016"},
      {"<img src='x.png'>图<b onclick='x'>b</b>", "图b</b>"},
      {"a < b & c > d", "a &lt; b &amp; c &gt; d"},
      {"{不是标签}", "&#123;不是标签}"},
      {"你是坏蛋", "你是**"},
      {"坏<b>蛋</b>", "*<b>*</b>"},
      {"a fool", "a ****"},
  };
  for (const auto& c : cases) EXPECT_EQ(MailText::playerMarkup(c.in, 300), c.out) << c.in;
}

TEST_F(MailTextRules, TextIsCutToTheLabelsLength) {
  EXPECT_EQ(MailText::playerMarkup("一二三四五六七八九十甲乙丙丁", MailText::TITLE_CHARS), "一二三四五六七八九十甲乙");
  EXPECT_EQ(MailText::playerMarkup("<b>一二</b>三四", 3), "<b>一二</b>三");
  EXPECT_EQ(MailText::playerPlain("<b>粗</b>{card}1{/card}<a href='event:x'>链</a>", 12), "粗1链");
  const std::string body(400, 'x');
  EXPECT_EQ(MailText::playerMarkup(body, MailText::BODY_CHARS).size(), 300u);
}

}  // namespace
}  // namespace mailtest
