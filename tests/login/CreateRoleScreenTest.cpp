/*
 * Drives the role creation screen against a scripted game server, from sign-in to the main screen.
 * The fixture brings the session to state 2 and hands over the open screen; the tests then type,
 * press buttons and pump until the replies take effect. Local refusals and refused invite codes
 * are read from alerts, names refused by the server from sessionAlerts. Answers are registered
 * before the button that needs them is pressed.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "ScreenRoadFixture.h"
#include "login/createrole/CreateRoleCtrl.h"
#include "login/createrole/CreateRoleScreen.h"
#include "session/net/Order.h"
#include "session/records/PlayerCtrl.h"
#include "tables/text/KeyWord.h"

namespace {

using game::CreateRoleCtrl;
using game::CreateRoleScreen;
using peer::Bytes;

// Expected body of message 82: three leading bytes, the name with its length in bytes, then the
// inviter id, 0 for none. The writes must keep the order of the request the client sends.
Bytes createBody(const std::string& name, int32_t inviter) {
  game::Order o;
  o.writeByte(1);
  o.writeByte(0);
  o.writeByte(0);
  o.writeLength(name, name.size());
  o.writeInt(inviter);
  return o.bytes();
}

// The name at index 4 is the one the first test submits last and then expects in PlayerCtrl, so
// change them together.
Bytes playerBlock() { return peer::Block(65).uid(9, 0).u32(2, 5001).str(4, "新的名字").i32(9, 1).bytes(); }

class CreateRoleScreenTest : public logintest::ScreenRoadFixture {
 protected:
  // Signs in, enters the first server and waits for the role screen that the server's state 2 opens.
  std::shared_ptr<CreateRoleScreen> reachRoleCreation() {
    scriptGameServer({peer::switchState(2)});
    auto login = signIn();
    if (!login) return nullptr;
    tapOn(*login->lastServerEnterButton());
    if (!pumpUntil([&] { return sessionState() == 2; })) {
      ADD_FAILURE() << "the session did not reach role creation";
      return nullptr;
    }
    if (!advanceUntil([&] { return active() == "CREATEROLE_SCREEN"; })) {
      ADD_FAILURE() << "the role screen did not open; active: " << active();
      return nullptr;
    }
    advance(16);
    return screen<CreateRoleScreen>();
  }
  // The server's answers to message 82, one per request in turn (the last one repeats).
  void answerCreates(std::vector<std::vector<Bytes>> answers) {
    // Held by shared_ptr because the handler outlives this call and its copies must advance one
    // count.
    auto next = std::make_shared<std::atomic<size_t>>(0);
    gameServer.respond(82, [answers, next](const peer::GamePeer::Received&) {
      size_t i = next->fetch_add(1);
      // With two answers, requests 0, 1, 2 get answers 0, 1, 1. The list must not be empty, since
      // size() - 1 would wrap around.
      return answers[std::min(i, answers.size() - 1)];
    });
  }
  // A successful creation: the player block comes before state 6, so a test that has seen state 6
  // can read the player data.
  const std::vector<Bytes> entry = {peer::switchState(5), peer::frame(181, playerBlock()), peer::switchState(6)};
};

TEST_F(CreateRoleScreenTest, ARefusedNameCanBeEditedAndTheNewRoleEntersTheGame) {
  answerCreates({{peer::loginResponse(5, "该名字已被使用")}, entry});
  auto role = reachRoleCreation();
  ASSERT_TRUE(role);

  // Offered: a random name that passes the checks; the invite box is clear and its input closed.
  const std::string offered = role->nameInput()->text();
  EXPECT_FALSE(offered.empty());
  EXPECT_FALSE(CreateRoleCtrl::checkName(offered)) << offered;
  EXPECT_EQ(role->nameInput()->maxChars(), CreateRoleScreen::INPUT_MAX_CHARS);
  EXPECT_EQ(role->inviteFrameName(), CreateRoleScreen::BOX_CLEAR_FRAME);
  EXPECT_EQ(role->inviteInput()->text(), game::lan(461));
  EXPECT_FALSE(role->inviteInput()->touchable());
  trigger(role->randomButton());
  EXPECT_FALSE(CreateRoleCtrl::checkName(role->nameInput()->text()));

  // A name refused here sends nothing.
  role->nameInput()->setText("ab1");
  trigger(role->createButton());
  // That no request went out is proved further down, where the peer holds two creates and not
  // three.
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, CreateRoleCtrl::NAME_TOO_SHORT);
  EXPECT_FALSE(alerts[0].okOnly);

  // The server refuses the name: its text in the dialog, the screen stays for another try.
  role->nameInput()->setText("勇者之名");
  trigger(role->createButton());
  ASSERT_TRUE(pumpUntil([&] { return !sessionAlerts.empty(); }));
  EXPECT_EQ(sessionAlerts.back(), "该名字已被使用");
  EXPECT_EQ(active(), "CREATEROLE_SCREEN");
  EXPECT_TRUE(role->nameInput()->isEditable() && role->nameInput()->touchable());

  role->nameInput()->setText("新的名字");
  trigger(role->createButton());
  ASSERT_TRUE(pumpUntil([&] { return sessionState() == 6; }));
  auto creates = gameServer.received(82);
  ASSERT_EQ(creates.size(), 2u);
  EXPECT_EQ(creates[0].body, createBody("勇者之名", 0));
  EXPECT_EQ(creates[1].body, createBody("新的名字", 0));
  EXPECT_EQ(game::PlayerCtrl::getInstance().playerData.Player_Name, std::optional<std::string>("新的名字"));

  // Game entry replaces the role screen by the main screen.
  ASSERT_TRUE(advanceUntil([&] { return active() == "MAINUI_SCREEN"; }));
  // The test's own shared_ptr keeps the object alive, so it can still be asked after the screen
  // was replaced.
  EXPECT_TRUE(role->isDisposed());
  EXPECT_TRUE(gameServer.problems().empty()) << gameServer.problems().front();
}

TEST_F(CreateRoleScreenTest, AnInviteCodeIsCheckedByTheServerBeforeTheRequest) {
  answerCreates({entry});
  auto checks = std::make_shared<std::atomic<int>>(0);
  gameServer.respond(87, [checks](const peer::GamePeer::Received&) {
    // fetch_add returns the old count, so the first check is answered with 0 and later ones with
    // 1.
    return std::vector<Bytes>{peer::frame(87, peer::Body().i8(checks->fetch_add(1) == 0 ? 0 : 1))};
  });
  auto role = reachRoleCreation();
  ASSERT_TRUE(role);
  role->inviteBox()->setIsSelected(true);
  EXPECT_EQ(role->inviteFrameName(), CreateRoleScreen::BOX_TICKED_FRAME);
  EXPECT_TRUE(role->inviteInput()->touchable());
  EXPECT_EQ(role->inviteInput()->textFormat().color, CreateRoleScreen::INVITE_COLOR);
  role->nameInput()->setText("受邀之人");

  // A malformed code never reaches the server.
  role->inviteInput()->setText("4572N9C");
  trigger(role->createButton());
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, CreateRoleCtrl::CODE_MALFORMED);

  // The server's first answer refuses the code, the second accepts it.
  role->inviteInput()->setText("4562N9C");
  trigger(role->createButton());
  ASSERT_TRUE(pumpUntil([&] { return alerts.size() == 2; }));
  EXPECT_EQ(alerts[1].text, CreateRoleCtrl::CODE_REFUSED);
  EXPECT_EQ(gameServer.count(82), 0u);
  // The inputs are unchanged, yet the code is checked again, which accounts for the second message
  // 87.
  trigger(role->createButton());
  ASSERT_TRUE(pumpUntil([&] { return sessionState() == 6; }));
  auto checked = gameServer.received(87);
  ASSERT_EQ(checked.size(), 2u);
  // The check carries the decoded id as an integer, not the typed code.
  EXPECT_EQ(checked[1].body, peer::Body().i32(123456).bytes());
  ASSERT_EQ(gameServer.count(82), 1u);
  EXPECT_EQ(gameServer.received(82)[0].body, createBody("受邀之人", 123456));
}

}  // namespace
