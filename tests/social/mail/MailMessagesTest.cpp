// Mail's messages against the scripted game server: the requests byte for byte, each incoming layout read into
// the model (cut bodies dropped, a short 407 kept as far as it came), the kept system mails merged into full
// lists, the unread count published to the town after each message, and the claim and delete answers.
#include <gtest/gtest.h>

#include "social/mail/MailFixture.h"
#include "support/LogCapture.h"
#include "tables/text/KeyWord.h"
#include "town/DidaModel.h"

namespace mailtest {
namespace {

using MailMessages = MailFixture;

TEST_F(MailMessages, RequestsGoOutByteForByte) {
  auto& p = proto();
  p.UpdateMail();
  p.sendMail(42, "甲", "题", "正文");
  p.DemandOpenMail(7, 1);
  p.DelectMail(8);
  p.GetPrizeMail(9);
  // The last request sent is the one waited for: once 409 is in, the four sent before it on the
  // same connection are in too.
  ASSERT_TRUE(got(409, 1));
  // A string goes out as an int16 length, its UTF-8 bytes and a zero, and the length counts the
  // zero. One three-byte character therefore gives 4, and the two-character text gives 6 + 1 = 7.
  const std::vector<std::pair<int32_t, Bytes>> cases = {
      {401, Bytes{}},
      {402, Body()
                .i32(42)
                .i16(4)
                .raw({0xE7, 0x94, 0xB2, 0})
                .i16(4)
                .raw({0xE9, 0xA2, 0x98, 0})
                .i16(7)
                .raw({0xE6, 0xAD, 0xA3, 0xE6, 0x96, 0x87, 0})
                .bytes()},
      {405, Body().i32(7).i8(1).bytes()},
      {408, Body().i32(8).bytes()},
      {409, Body().i32(9).bytes()},
  };
  for (const auto& [id, body] : cases) {
    auto sent = server.received(id);
    ASSERT_EQ(sent.size(), 1u) << id;
    EXPECT_EQ(sent[0].body, body) << id;
  }
}

TEST_F(MailMessages, FullListIsSortedNewestFirstAndCountsStatesBelowTwoAsUnread) {
  auto town = openTown();
  ASSERT_TRUE(town);
  auto& updates = raisedOf(MailModel::UPDATE_MAIL_LIST);
  // Times 100, 300 and 200 sort to mails 2, 3, 1. States 0 and 1 both count as unread and state 2
  // does not, which leaves mails 1 and 3 and a badge of 2.
  dispatch(401, list({{1, 0, "", "旧", 100, 1}, {2, 2, "乙", "读过", 300, 0, 1}, {3, 1, "", "新", 200, 0}}));
  EXPECT_EQ(ids(), (std::vector<int32_t>{2, 3, 1}));
  const auto& m = *model().dataProvider()[0];
  EXPECT_EQ(m.Mail_MailType, 1);
  EXPECT_EQ(m.Mail_SenderName, "乙");
  EXPECT_EQ(m.Mail_strTitle, "读过");
  EXPECT_EQ(m.Mail_hasPrize, 0);
  EXPECT_EQ(model().dataProvider()[2]->Mail_hasPrize, 1);
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_EQ(model().getmailFinsh(), 2);
  EXPECT_TRUE(town->mailBadge()->visible());
  EXPECT_EQ(town->mailBadgeLabel()->text(), "2");

  // Each message republishes: a push adds one, an open takes one, a delete of a read mail changes nothing.
  dispatch(404, sysPush(4, "礼", 400, 1, 0));
  EXPECT_EQ(town->mailBadgeLabel()->text(), "3");
  dispatch(407, sysOpen(3, "新", "", {}, 0).bytes());
  EXPECT_EQ(town->mailBadgeLabel()->text(), "2");
  // Opening the same mail again must not lower the count a second time, since its row is already
  // read.
  dispatch(407, sysOpen(3, "新", "", {}, 0).bytes());
  EXPECT_EQ(model().getmailFinsh(), 2);
  dispatch(408, Body().i32(2).bytes());
  EXPECT_EQ(town->mailBadgeLabel()->text(), "2");
  // Mail 4 was pushed as unread and is kept, but the server now lists it with state 2. The
  // server's row wins, mails 1 and 3 are gone from the list, and the count falls to 0, which hides
  // the badge.
  dispatch(401, list({{4, 2, "", "礼", 400, 0}}));
  EXPECT_EQ(model().getmailFinsh(), 0);
  EXPECT_FALSE(town->mailBadge()->visible());
}

TEST_F(MailMessages, KeptSystemMailsJoinLaterListsUnlessTheServerListsThem) {
  // The last argument is the open-required flag. Mails 10 and 11 set it and enter mailNeedOpen;
  // mail 12 does not, yet it is still kept for merging into later lists.
  dispatch(404, sysPush(10, "礼一", 500, 1, 1));
  dispatch(404, sysPush(11, "礼二", 600, 1, 1));
  dispatch(404, sysPush(12, "礼三", 700, 0, 0));
  EXPECT_TRUE(got(401, 3)) << "each push asks for the full list";
  EXPECT_EQ(model().mailNeedOpen, (std::vector<int32_t>{10, 11}));
  dispatch(403, playerPush(13, 77, "丙", "你好", 800));
  EXPECT_EQ(model().mailNeedOpen, (std::vector<int32_t>{10, 11}));

  // A list of its leading int32 alone is the kept mails; the pushed player mail is not kept.
  dispatch(401, Body().i32(5).bytes());
  EXPECT_EQ(ids(), (std::vector<int32_t>{12, 11, 10}));
  // The server's row stands where it lists a kept id.
  dispatch(401, list({{11, 2, "", "服务器的", 600, 0}}));
  EXPECT_EQ(ids(), (std::vector<int32_t>{12, 11, 10}));
  EXPECT_EQ(model().find(11)->Mail_strTitle, "服务器的");
  // Mails 10 and 12 are still unread; mail 11 takes state 2 from the server's row.
  EXPECT_EQ(model().getmailFinsh(), 2);
}

TEST_F(MailMessages, PlayerMailPushLeavesANewMailNotice) {
  dispatch(403, playerPush(20, 77, "丁", "来信", 900));
  ASSERT_EQ(ids(), (std::vector<int32_t>{20}));
  const auto& m = *model().find(20);
  EXPECT_EQ(m.Mail_MailType, 1);
  EXPECT_EQ(m.Mail_MailState, 0);
  EXPECT_EQ(m.Mail_nSenderId, 77);
  EXPECT_EQ(model().getmailFinsh(), 1);
  const auto& notices = game::DidaModel::getInstance().notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].didaType, game::DidaModel::DIDA_NEW_MAIL);
  EXPECT_EQ(notices[0].didaObject, "丁");
  // A player push adds its row directly and sends no list request, unlike a system push.
  EXPECT_EQ(server.count(401), 0u);
}

TEST_F(MailMessages, OpenAnswersMarkTheRowReadAndCarryTheirAttachments) {
  dispatch(401, list({{1, 0, "", "系统", 100, 1}, {2, 0, "戊", "信", 200, 0, 1}}));
  auto& opened = raisedOf(MailModel::OPEN_MAIL_CONTENT);
  // The head announces three triples, but the body holds two whole ones and two ints of a third.
  // The whole ones are kept and the broken one is dropped, while Prize_itemNum stays at the
  // announced 3. Of the six amounts, the first lands in money, the third in exp and the sixth in
  // coin.
  dispatch(407, sysOpen(1, "系统", "正文", {3, 0, 5, 0, 0, 9}, 3)
                    .i32(1)
                    .i32(10016)
                    .i32(2)
                    .i32(3)
                    .i32(1)
                    .i32(1)
                    .i32(0)
                    .i32(1101)  // a triple cut after two of its ints
                    .bytes());
  ASSERT_EQ(opened.size(), 1u);
  auto shown = std::any_cast<game::MailInfoPtr>(opened[0]);
  // The event carries the same object the model holds as its open mail, not a copy.
  EXPECT_EQ(shown, model().mailDesList);
  EXPECT_EQ(shown->Prize_addMoney, 3);
  EXPECT_EQ(shown->Prize_addExp, 5);
  EXPECT_EQ(shown->Prize_addCoin, 9);
  EXPECT_EQ(shown->Prize_itemNum, 3);
  EXPECT_EQ(shown->Prize_arr, (std::vector<std::array<int32_t, 3>>{{1, 10016, 2}, {3, 1, 1}}));
  EXPECT_EQ(model().find(1)->Mail_MailState, 2);
  EXPECT_EQ(model().getmailFinsh(), 1);

  dispatch(406, playerOpen(2, "戊", "信", "你好"));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(model().mailDesList->Mail_strMail, "你好");
  EXPECT_EQ(model().mailDesList->Mail_SenderName, "戊");
  EXPECT_EQ(model().getmailFinsh(), 0);

  // An id not in the list changes no row but is still shown.
  dispatch(406, playerOpen(99, "戊", "信", ""));
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_EQ(ids(), (std::vector<int32_t>{2, 1}));
}

TEST_F(MailMessages, ClaimAnswersMarkOnlyAGrantedClaimAndReopenTheMail) {
  dispatch(404, sysPush(30, "甲礼", 100, 1, 1));
  dispatch(404, sysPush(31, "乙礼", 200, 1, 1));
  ASSERT_TRUE(got(401, 2));

  // The byte after the id is the result: 0 is a refusal, 1 a grant. A refusal leaves the prize
  // mark and the open-required id in place, but both answers are followed by a 405 that opens the
  // mail again.
  dispatch(409, Body().i32(30).i8(0).bytes());
  EXPECT_EQ(toasts().back(), game::lan(691));
  EXPECT_EQ(model().find(30)->Mail_hasPrize, 1) << "a refused claim can be claimed again";
  EXPECT_EQ(model().mailNeedOpen, (std::vector<int32_t>{30, 31}));
  ASSERT_TRUE(got(405, 1));
  EXPECT_EQ(server.received(405)[0].body, Body().i32(30).i8(1).bytes());

  dispatch(409, Body().i32(30).i8(1).bytes());
  EXPECT_EQ(toasts().back(), "领取成功");
  EXPECT_EQ(model().find(30)->Mail_hasPrize, 0);
  // Only the row named in the answer changes; the other mail keeps its prize and its place in
  // mailNeedOpen.
  EXPECT_EQ(model().find(31)->Mail_hasPrize, 1);
  EXPECT_EQ(model().mailNeedOpen, (std::vector<int32_t>{31}));
  EXPECT_TRUE(got(405, 2));

  // Claimed, it is no longer kept: a list without it does not bring it back.
  dispatch(401, Body().i32(0).bytes());
  EXPECT_EQ(ids(), (std::vector<int32_t>{31}));
}

TEST_F(MailMessages, DeleteAnswerDropsTheRowTheKeptMailAndTheOpenRequiredId) {
  dispatch(404, sysPush(40, "礼", 100, 1, 1));
  dispatch(401, list({{41, 0, "", "信", 200, 0}}));
  // The server listed mail 41 alone. Mail 40 is there because it was pushed and kept, and it
  // stands second because its time, 100, is older than 200.
  ASSERT_EQ(ids(), (std::vector<int32_t>{41, 40}));
  dispatch(408, Body().i32(40).bytes());
  EXPECT_EQ(ids(), (std::vector<int32_t>{41}));
  EXPECT_TRUE(model().mailNeedOpen.empty());
  // The push asked for the list once and the delete answer asks a second time.
  EXPECT_TRUE(got(401, 2));
  // Had the deleted mail still been kept, this list would have merged it back in, as it did before
  // the delete.
  dispatch(401, list({{41, 0, "", "信", 200, 0}}));
  EXPECT_EQ(ids(), (std::vector<int32_t>{41}));

  dispatch(408, Body().i32(99).bytes());
  EXPECT_EQ(ids(), (std::vector<int32_t>{41}));
  EXPECT_TRUE(got(401, 3)) << "an unknown id still asks for the list";
}

TEST_F(MailMessages, CutBodiesAreLoggedAndDroppedWithTheModelUnchanged) {
  dispatch(401, list({{1, 0, "", "信", 100, 0}}));
  testsupport::LogCapture logs;
  Bytes cut = list({{2, 0, "", "信", 100, 0}, {3, 0, "", "信", 100, 0}});
  // Each row ends with a four-byte time and a one-byte prize, so dropping three bytes leaves half
  // of the last row's time. The whole message is refused, including mail 2, whose row is complete.
  cut.resize(cut.size() - 3);
  dispatch(401, cut);
  // One byte cannot fill the leading int32, so this is not taken for an empty list, which would
  // have cleared the model.
  dispatch(401, Body().i8(1).bytes());
  Bytes push = sysPush(4, "礼", 100, 1, 1);
  push.pop_back();
  dispatch(404, push);
  dispatch(403, Body().i32(5).i32(6).bytes());
  dispatch(406, Body().i32(1).bytes());
  // This cut falls in the head, before the mail's text, so nothing is opened. A 407 is kept in
  // part only when the cut comes later, among its triples.
  dispatch(407, Body().i32(1).str("t").bytes());
  dispatch(408, Body().i8(1).bytes());
  dispatch(409, Body().i32(1).bytes());
  dispatch(402, Bytes{});
  EXPECT_EQ(ids(), (std::vector<int32_t>{1}));
  EXPECT_TRUE(model().mailNeedOpen.empty());
  EXPECT_EQ(model().mailDesList, nullptr);
  EXPECT_EQ(model().find(1)->Mail_MailState, 0);
  // Nine bad bodies were dispatched above, two of them 401s, and each must leave at least one line
  // in the log.
  EXPECT_GE(logs.count("mail:"), 9u);
}

TEST_F(MailMessages, SendAnswerRaisesItsResult) {
  auto& sent = raisedOf(MailModel::SEND_MAIL_SUCCESS);
  dispatch(402, Body().i8(1).bytes());
  // The result byte is signed: -1 has to reach listeners as the int32 -1, not as 255.
  dispatch(402, Body().i8(-1).bytes());
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(std::any_cast<int32_t>(sent[0]), 1);
  EXPECT_EQ(std::any_cast<int32_t>(sent[1]), -1);
}

}  // namespace
}  // namespace mailtest
