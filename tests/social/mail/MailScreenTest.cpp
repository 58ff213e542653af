// The mail screen on the headless tree against the scripted server: the list and the reader never both shown,
// opening a mail through 405, back closing the reader without a request, marks and select-all over a list
// longer than the view, the quick action's requests, the reader's buttons by sender and its attachment icons.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "social/mail/MailFixture.h"
#include "social/mail/MailItem.h"
#include "social/mail/MailItemView.h"
#include "social/mail/MailObjectItem.h"
#include "social/mail/MailReceiveView.h"
#include "support/LogCapture.h"
#include "tables/text/DataFilterModel.h"
#include "uikit/icons/GoodsItem.h"

namespace mailtest {
namespace {

using game::GoodsItem;
using game::MailItem;
using game::MailObjectItem;
using game::MailReceiveView;

class MailScreenTest : public MailFixture {
 protected:
  // Opens the screen through the registry with the server answering 401 with rows.
  std::shared_ptr<game::MailScreen> openMail(const std::vector<Row>& rows) {
    // The controller asks for the list before its screen is shown, so the request is awaited first
    // and the screen second. The rows are dispatched once the screen is active, and it refreshes
    // from the model. The cast gives null if another screen is active, which callers assert on.
    game::CtrlRegistry::open("MailCtrl");
    EXPECT_TRUE(got(401, 1));
    for (int i = 0; i < 100 && active() != "MAIL_SCREEN"; ++i) advance(16);
    advance(600);
    dispatch(401, list(rows));
    advance(16);
    return std::dynamic_pointer_cast<game::MailScreen>(game::Global::navigator->activeScreen());
  }
  // The index is a position in the displayed list, newest mail first, not a mail id. Scrolling and
  // validating come before the lookup because a row outside the view may have no renderer yet. The
  // result is null when there is none.
  std::shared_ptr<MailItem> rowAt(const std::shared_ptr<game::MailScreen>& s, int i) {
    auto& l = s->listPart()->list();
    l->scrollToDisplayIndex(i);
    l->validate();
    return std::dynamic_pointer_cast<MailItem>(l->itemRendererAt(i));
  }
  void tapStrip(const std::shared_ptr<MailItem>& row) { tapOn(*row->strip()); }

  // Times grow with the id, so mail 6 is displayed at index 0 and mail 1 at index 5. Mail 2 alone
  // is read, and the odd ids carry a prize.
  static std::vector<Row> six() {
    std::vector<Row> rows;
    for (int32_t i = 1; i <= 6; ++i) rows.push_back({i, i == 2 ? 2 : 0, "", "信" + std::to_string(i), 100 * i, i % 2});
    return rows;
  }
};

TEST_F(MailScreenTest, OpeningAMailShowsTheReaderAndBackClosesItWithoutARequest) {
  // A mail pushed before the screen exists. It sends the first 401, the controller sends the
  // second, and the model already has one mail to show before either is answered.
  dispatch(404, sysPush(9, "先到", 50, 0, 0));
  game::CtrlRegistry::open("MailCtrl");
  ASSERT_TRUE(got(401, 2)) << server.count(401) << " the push's list request, then the controller's before the screen";
  for (int i = 0; i < 100 && active() != "MAIL_SCREEN"; ++i) advance(16);
  advance(600);
  auto screen = std::dynamic_pointer_cast<game::MailScreen>(game::Global::navigator->activeScreen());
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->listPart()->list()->dataProvider()->length(), 1) << "the model's list at once";
  dispatch(401, list(six()));
  // Six rows from the server plus mail 9, which was pushed earlier and is kept. Its time of 50
  // puts it last, so index 0 is still mail 6.
  EXPECT_EQ(screen->listPart()->list()->dataProvider()->length(), 7);
  EXPECT_TRUE(screen->listPart()->visible());
  EXPECT_FALSE(screen->readerShown());

  auto row = rowAt(screen, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->title()->text(), "信6");
  tapOn(*row->title());
  ASSERT_TRUE(got(405, 1));
  EXPECT_EQ(server.received(405)[0].body, Body().i32(6).i8(1).bytes());
  EXPECT_FALSE(screen->readerShown()) << "the reader waits for the answer";
  dispatch(407, sysOpen(6, "信6", "正文", {}, 0).bytes());
  EXPECT_TRUE(screen->readerShown());
  EXPECT_FALSE(screen->listPart()->visible());

  // Taken before back is pressed, so the comparison covers requests of any mail kind and not just
  // 405.
  const size_t before = mailRequests().size();
  press(screen->getBackBtn());
  EXPECT_FALSE(screen->readerShown());
  EXPECT_TRUE(screen->listPart()->visible());
  advance(100);
  EXPECT_EQ(mailRequests().size(), before);
  // The row has to respond to a second tap in a row. If it stayed selected after the reader
  // closed, a handler that waits for a change of selection would see none.
  tapOn(*row->title());
  EXPECT_TRUE(got(405, 2)) << "the same row opens again";
  // The second 405 is not answered, so the reader is still closed and back now leaves the screen
  // instead of closing the reader.
  press(screen->getBackBtn());
  for (int i = 0; i < 100 && active() != "MAINUI_SCREEN"; ++i) advance(16);
  EXPECT_EQ(active(), "MAINUI_SCREEN");
}

TEST_F(MailScreenTest, RowsShowTimeAndReadColourAndTheirStripMarksWithoutOpening) {
  auto screen = openMail(six());
  ASSERT_TRUE(screen);
  // The order is 6, 5, 4, 3, 2, 1, so index 4 is mail 2, whose time is 200.
  auto read = rowAt(screen, 4);  // mail 2, read
  ASSERT_TRUE(read);
  EXPECT_EQ(read->title()->color(), MailItem::READ_COLOR);
  EXPECT_EQ(read->time()->text(), MailItem::timeText(200));
  EXPECT_EQ(rowAt(screen, 0)->title()->color(), MailItem::UNREAD_COLOR);
  EXPECT_EQ(MailItem::timeText(0).size(), 11u);

  auto row = rowAt(screen, 0);
  tapStrip(row);
  EXPECT_TRUE(row->markBox()->isSelected());
  EXPECT_EQ(model().allDeleteMail(), (std::vector<int32_t>{6}));
  // A second tap on the strip takes the mark off again, so the list of marked ids goes from {6}
  // back to empty.
  tapStrip(row);
  EXPECT_TRUE(model().allDeleteMail().empty());
  advance(100);
  EXPECT_EQ(server.count(405), 0u) << "the strip never opens the mail";
  // Selection is what opens a mail, so a tap on the strip must leave the list with nothing
  // selected.
  EXPECT_EQ(screen->listPart()->list()->selectedIndex(), -1);
}

TEST_F(MailScreenTest, SelectAllMarksEveryMailOfAListLongerThanTheView) {
  auto screen = openMail(six());
  ASSERT_TRUE(screen);
  auto& all = screen->listPart()->selectAll();
  all->setIsSelected(true);
  EXPECT_TRUE(model()._isAll);
  // The marks live in the model, so all six ids are there before the lower rows have been scrolled
  // into view.
  EXPECT_EQ(model().allDeleteMail().size(), 6u);
  EXPECT_TRUE(rowAt(screen, 0)->markBox()->isSelected());
  EXPECT_TRUE(rowAt(screen, 5)->markBox()->isSelected()) << "rows drawn later take the marks too";
  all->setIsSelected(false);
  EXPECT_TRUE(model().allDeleteMail().empty());
  EXPECT_FALSE(rowAt(screen, 0)->markBox()->isSelected());
}

TEST_F(MailScreenTest, QuickActionClaimsMarkedMailsWithAttachmentsAndDeletesTheRest) {
  auto screen = openMail({{1, 0, "", "有礼", 300, 1}, {2, 2, "", "空", 200, 0}, {3, 0, "", "留", 100, 1}});
  ASSERT_TRUE(screen);
  // With nothing marked, the button shows a notice in place of acting.
  press(screen->listPart()->quickButton());
  EXPECT_EQ(toasts().back(), game::MailItemView::NO_MAIL_CHOSEN);
  const size_t before = mailRequests().size();
  // Mail 2 has no prize and mail 1 has one; mail 3 has a prize but stays unmarked, so no request
  // may name it.
  tapStrip(rowAt(screen, 1));
  tapStrip(rowAt(screen, 0));
  press(screen->listPart()->quickButton());
  // Three requests for two mails: a delete for mail 2, a list request, and a claim for mail 1. The
  // slice below skips what was sent before the marks were set.
  ASSERT_TRUE(requests(before + 3));
  const auto sent = mailRequests();
  EXPECT_EQ(std::vector<int32_t>(sent.begin() + static_cast<long>(before), sent.end()),
            (std::vector<int32_t>{408, 401, 409}));
  EXPECT_EQ(server.received(408)[0].body, Body().i32(2).bytes());
  EXPECT_EQ(server.received(409)[0].body, Body().i32(1).bytes());
  // Acting uses up the marks, so a second press would not send the same ids again, and the
  // select-all box is cleared with them.
  EXPECT_TRUE(model().allDeleteMail().empty());
  EXPECT_FALSE(screen->listPart()->selectAll()->isSelected());
}

TEST_F(MailScreenTest, ReaderButtonsFollowTheSenderAndClaimOrDelete) {
  game::DataFilterModel::getInstance().parseData("坏蛋");
  auto screen = openMail({{1, 0, "", "系统礼", 300, 1}, {2, 0, "甲", "玩家信", 200, 0, 1}});
  ASSERT_TRUE(screen);
  auto& reader = screen->reader();
  dispatch(406, playerOpen(2, "<b>甲</b>", "<a href='event:x'>链接</a>坏蛋",
                           "{card}1101{/card}<font color='#ff0000'>红</font>"));
  ASSERT_TRUE(screen->readerShown());
  EXPECT_TRUE(reader->replyButton()->visible());
  EXPECT_FALSE(reader->systemMark()->visible());
  // The title is cut to 12 characters, which ends it inside the tag's attribute; the banned word
  // lies beyond the cut and does not appear.
  EXPECT_EQ(reader->titleLabel()->text(), "<a href='eve") << "a player's tags show as typed";
  EXPECT_EQ(reader->bodyLabel()->text(), "{card}1101{/card}<font color='#ff0000'>红</font>");
  EXPECT_TRUE(reader->icons().empty());
  press(reader->claimButton());  // no attachments: deleted
  EXPECT_FALSE(screen->readerShown());
  // Deleting closes the reader but does not bring the list back at once. The list part reappears
  // when the 408 answer has been handled, as shown a few lines below.
  EXPECT_FALSE(screen->listPart()->visible()) << "nothing shows until the next list";
  ASSERT_TRUE(got(408, 1));
  EXPECT_EQ(server.received(408)[0].body, Body().i32(2).bytes());
  dispatch(408, Body().i32(2).bytes());
  EXPECT_TRUE(screen->listPart()->visible());

  dispatch(407, sysOpen(1, "<b>系统</b>礼", "{item}10016{/item}", {}, 0).bytes());
  EXPECT_FALSE(reader->replyButton()->visible());
  EXPECT_TRUE(reader->systemMark()->visible());
  // The tags in a system mail's title work as markup, so the label's text no longer contains them.
  // The same tags in the player's mail above were shown as characters.
  EXPECT_EQ(reader->titleLabel()->text(), "系统礼");
  // The opened content has zero amounts and no triples, but the list row of mail 1 has prize 1,
  // and the button sends a claim.
  press(reader->claimButton());  // attachments to claim: claimed
  ASSERT_TRUE(got(409, 1));
  EXPECT_EQ(server.received(409)[0].body, Body().i32(1).bytes());
  EXPECT_EQ(server.count(408), 1u);

  const size_t lists = server.count(401);
  // The reader's own back button asks for the list again, whereas the screen's back button closes
  // the reader without a request.
  press(reader->backButton());
  EXPECT_FALSE(screen->readerShown());
  EXPECT_TRUE(got(401, lists + 1));

  dispatch(402, Body().i8(1).bytes());
  EXPECT_EQ(toasts().back(), game::MailScreen::SEND_OK);
  dispatch(402, Body().i8(0).bytes());
  EXPECT_EQ(toasts().back(), game::MailScreen::SEND_FAILED);
}

TEST_F(MailScreenTest, AttachmentsShowCurrenciesThenShownTriplesEightToARow) {
  auto screen = openMail({{1, 0, "", "礼", 300, 1}});
  ASSERT_TRUE(screen);
  auto& reader = screen->reader();
  // The first amount is 3 and gives an icon; the zero amounts give none. Two triples are
  // announced: (1, 10016, 2) gets an icon, and (3, 5, 1) gets none. The third, (0, 1101, 1), lies
  // past the announced count and is ignored. That leaves two icons.
  dispatch(
      407,
      sysOpen(1, "礼", "", {3, 0}, 2).i32(1).i32(10016).i32(2).i32(3).i32(5).i32(1).i32(0).i32(1101).i32(1).bytes());
  ASSERT_EQ(reader->icons().size(), 2u);
  EXPECT_EQ(reader->icons()[0]->goods()->id(), 10004);
  EXPECT_EQ(reader->icons()[0]->imgType(), GoodsItem::IMG_GOODS);
  EXPECT_EQ(reader->icons()[1]->goods()->id(), 10016);

  // Five of the six amounts give icons and four whole triples follow, so there are 5 + 4 = 9. The
  // first int of a triple selects the picture: 0 a card, 1 goods, 2 equipment.
  Body b = sysOpen(1, "礼", "", {1, 2, 3, 4, 5, 6}, 5);
  b.i32(0).i32(1101).i32(1).i32(1).i32(10016).i32(1).i32(2).i32(30001).i32(1).i32(1).i32(10017).i32(1);
  dispatch(407, b.bytes());  // five currencies (coins not shown), then four of the five announced triples
  const auto& icons = reader->icons();
  ASSERT_EQ(icons.size(), 9u);
  const std::vector<int32_t> want = {10004, 10001, 10005, 10025, 10003, 1101, 10016, 30001, 10017};
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(icons[i]->goods()->id(), want[i]) << i;
  EXPECT_EQ(icons[5]->imgType(), GoodsItem::IMG_CARD);
  EXPECT_EQ(icons[7]->imgType(), GoodsItem::IMG_EQUIP);
  EXPECT_DOUBLE_EQ(icons[0]->scaleX(), MailReceiveView::ICON_SCALE);
  // With eight icons to a row, index 7 ends the first row and index 8 starts the second, below
  // index 0 and at the same x.
  EXPECT_DOUBLE_EQ(icons[7]->y(), icons[0]->y());
  EXPECT_GT(icons[7]->x(), icons[6]->x());
  EXPECT_GT(icons[8]->y(), icons[0]->y());
  EXPECT_DOUBLE_EQ(icons[8]->x(), icons[0]->x());
}

// A flood of pushed mails (403 and 404, as the server writes them) while the list shows: each takes its sorted
// place in the model, and however many a frame brings, the list is rebuilt at most once a frame and the unread
// count logged at most once a frame.
TEST_F(MailScreenTest, AFloodOfPushedMailsRebuildsTheListAtMostOnceAFrame) {
  auto screen = openMail(six());
  ASSERT_TRUE(screen);
  std::map<uint64_t, int> rebuilds;  // by frame
  // The listener sits on the list part and hears additions below it too. The check on type and
  // direct parent lets through only a list placed right under the part, so the rows and labels
  // inside it are not counted as rebuilds.
  screen->listPart()->addEventListener(platform::DisplayEvents::ADDED, [&](platform::Event& e) {
    auto* list = dynamic_cast<platform::List*>(e.target());
    if (list && list->parent() == screen->listPart().get()) ++rebuilds[app().frameCount()];
  });
  testsupport::LogCapture logs;
  constexpr int kPushes = 3000;
  std::vector<Bytes> frames;
  for (int i = 0; i < kPushes; ++i) {
    // Times up and down, so that most pushes land inside the list rather than at an end.
    const int32_t id = 1000 + i, time = 5000 + (i * 7919) % 4000;
    frames.push_back(i % 2 ? peer::message(403, playerPush(id, 77, "丙", "信", time))
                           : peer::message(404, sysPush(id, "礼", time, 0, 0)));
  }
  // The messages go out as one block, so a single frame may have many of them to handle.
  server.send(peer::concat(frames));
  const uint64_t first = app().frameCount();
  ASSERT_TRUE(peer::pumpUntil([&] { return model().dataProvider().size() == 6 + kPushes; }, std::chrono::minutes(2)));
  // One more frame, so that a rebuild still owed for the last pushes happens before the list is
  // compared with the model.
  advance(16);
  const uint64_t frameCount = app().frameCount() - first;

  const auto& mails = model().dataProvider();
  EXPECT_TRUE(std::is_sorted(mails.begin(), mails.end(), [](const game::MailInfoPtr& a, const game::MailInfoPtr& b) {
    return a->Mail_nTime > b->Mail_nTime;
  }));
  EXPECT_EQ(screen->listPart()->list()->dataProvider()->length(), 6 + kPushes);
  // Of the six starting mails, mail 2 is read, which leaves 5 unread; each push adds one.
  EXPECT_EQ(model().getmailFinsh(), 5 + kPushes);
  int most = 0;
  for (const auto& [frame, n] : rebuilds) most = std::max(most, n);
  // Exactly 1 says two things: some frame did rebuild the list, and no frame did so twice.
  EXPECT_EQ(most, 1) << rebuilds.size() << " frames rebuilt the list";
  EXPECT_GE(logs.count("mail: "), 1u);
  EXPECT_LE(logs.count("mail: "), frameCount) << "one line a frame at most";
  EXPECT_EQ(logs.count("did not settle"), 0u);
}

}  // namespace
}  // namespace mailtest
