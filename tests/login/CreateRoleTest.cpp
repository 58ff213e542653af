/*
 * Checks the rules of role creation directly on the controller, the form and the name generator.
 * The fixture replaces the two send hooks with recorders, so a request shows up as an entry in
 * creates or checks instead of going out. With an invite code the form works in two steps: the
 * press asks about the id, and the answer triggers the creation.
 */
#include <gtest/gtest.h>

#include "LoginFixture.h"
#include "login/createrole/CreateRoleCtrl.h"
#include "login/createrole/CreateRoleForm.h"
#include "login/createrole/CreateRoleName.h"
#include "login/loginsdk/KarvexSDK.h"
#include "login/loginsdk/LoginSDKCtrl.h"
#include "tables/text/DataFilterModel.h"

using game::CreateRoleCtrl;
using game::CreateRoleForm;
using game::CreateRoleName;

// A code is the last three digits of the id followed by the id in base 36: 123456 gives 456 and
// 2N9C, as 2*46656 + 23*1296 + 9*36 + 12 = 123456. The prefix acts as a checksum, so 457 in its
// place yields 0, the result for a refused code.
TEST(InviteCodeTest, CodesNameTheInviter) {
  EXPECT_EQ(CreateRoleCtrl::inviteCode(123456), "4562N9C");
  struct Case {
    const char* code;
    int32_t id;
  };
  const Case cases[] = {
      {"4562N9C", 123456}, {"4562n9c", 123456},    {"4572N9C", 0},        {"456", 0}, {"", 0}, {"1002S", 100},
      {"0000", 0},         {"456ZZZZZZZZZZZZ", 0}, {"4562N9C-x", 123456},
  };
  for (const auto& c : cases) EXPECT_EQ(CreateRoleCtrl::analyzingCode(c.code), c.id) << c.code;
  // Round trips at the edges: 999 and 1000 differ in digit count, 60466175 is the largest id with
  // five base-36 digits (36^5 - 1), and the last is the int32_t maximum.
  for (int32_t id : {100, 999, 1000, 60466175, 2147483647})
    EXPECT_EQ(CreateRoleCtrl::analyzingCode(CreateRoleCtrl::inviteCode(id)), id) << id;
}

class CreateRoleTest : public logintest::LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    game::DataFilterModel::getInstance().parseData("坏蛋|fool");
    auto& h = game::LoginHooks::instance();
    h.sendCreateRole = [this](int32_t v, int32_t g, int32_t c, const std::string& n, int32_t i) {
      creates.push_back({v, g, c, n, i});
    };
    h.sendCheckInviteId = [this](int32_t id) { checks.push_back(id); };
  }
  struct Create {
    int32_t vocation, gender, camp;
    std::string name;
    int32_t inviter;
  };
  std::vector<Create> creates;
  std::vector<int32_t> checks;
};

// The length limit does not count characters: two Chinese ones pass where ab1 fails. One middle
// dot is allowed, even in front, but not two. The sensitive case also holds an illegal space, so
// its result shows that the word filter runs before the character check.
TEST_F(CreateRoleTest, NameChecksInOrder) {
  struct Case {
    const char* name;
    const char* refusal;  // nullptr: accepted
  };
  const Case cases[] = {
      {"ab1", CreateRoleCtrl::NAME_TOO_SHORT},
      {"ab12", nullptr},
      {"王者", nullptr},
      {"艾·伦", nullptr},
      {"·艾伦", nullptr},
      {"ab 12", CreateRoleCtrl::NAME_ILLEGAL},
      {"艾·伦·德", CreateRoleCtrl::NAME_ILLEGAL},
      {"ab_12", CreateRoleCtrl::NAME_ILLEGAL},
      {"坏蛋 x", CreateRoleCtrl::NAME_SENSITIVE},
      {"\xff\xfe\xfd\xfc", CreateRoleCtrl::NAME_ILLEGAL},
  };
  for (const auto& c : cases) {
    auto got = CreateRoleCtrl::checkName(c.name);
    if (c.refusal)
      EXPECT_EQ(got, std::string(c.refusal)) << c.name;
    else
      EXPECT_FALSE(got) << c.name << ": " << got.value_or("");
  }
}

TEST_F(CreateRoleTest, RandomNamesFitTheInputAndPassTheChecks) {
  auto& names = CreateRoleName::getInstance();
  for (int i = 0; i < 300; ++i) {
    std::string n = names.getPlayerName();
    size_t chars = 0;
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx): 艾·伦 has 8 bytes but 3
    // characters.
    for (unsigned char c : n) chars += (c & 0xC0) != 0x80;
    EXPECT_GE(chars, 3u) << n;
    EXPECT_LE(chars, 8u) << n;
    EXPECT_GE(n.size(), 4u) << n;
    EXPECT_TRUE(CreateRoleCtrl::legalCharacters(n)) << n;
    EXPECT_NE(n.find("·"), std::string::npos) << n;
  }
}

TEST_F(CreateRoleTest, TheCreateButtonSendsOrAsksAboutTheCode) {
  CreateRoleForm form;
  EXPECT_EQ(form.pressCreate("ab1", false, ""), std::string(CreateRoleCtrl::NAME_TOO_SHORT));
  EXPECT_TRUE(creates.empty());

  // A malformed code asks nothing.
  EXPECT_EQ(form.pressCreate("艾伦", true, "4572N9C"), std::string(CreateRoleCtrl::CODE_MALFORMED));
  EXPECT_TRUE(checks.empty());

  // A refused code sends nothing.
  EXPECT_FALSE(form.pressCreate("艾伦", true, "4562N9C"));
  EXPECT_EQ(checks, std::vector<int32_t>{123456});
  EXPECT_EQ(form.onCheckInviteId(0, "艾伦"), std::string(CreateRoleCtrl::CODE_REFUSED));
  EXPECT_TRUE(creates.empty());

  // An accepted code creates with the inviter, and later requests with the box clear still carry it.
  EXPECT_FALSE(form.pressCreate("艾伦", true, "4562N9C"));
  // The name passed with the answer is used, not the one given at the press.
  EXPECT_FALSE(form.onCheckInviteId(1, "艾伦二"));
  ASSERT_EQ(creates.size(), 1u);
  EXPECT_EQ(creates[0].name, "艾伦二");
  EXPECT_EQ(creates[0].inviter, 123456);
  EXPECT_EQ(creates[0].vocation, 1);
  EXPECT_EQ(creates[0].gender, 0);
  EXPECT_EQ(creates[0].camp, 0);
  EXPECT_FALSE(form.pressCreate("艾伦三", false, ""));
  EXPECT_EQ(creates.back().inviter, 123456);

  // An answer nobody asked for creates nothing.
  EXPECT_FALSE(form.onCheckInviteId(1, "艾伦"));
  // One creation came from the accepted answer, one from the press with the box clear.
  EXPECT_EQ(creates.size(), 2u);
}

TEST_F(CreateRoleTest, TheAggregateChannelHearsOfTheNewRole) {
  struct Recorder : game::KarvexSDK {
    void setExtRoleData(const std::string& id, const std::string& name, int32_t level, int32_t balance) override {
      reports.push_back(id + "|" + name + "|" + std::to_string(level) + "|" + std::to_string(balance));
    }
    std::vector<std::string> reports;
  };
  auto sdk = std::make_shared<Recorder>();
  // Set before the first send, so the empty report list there is due to Platform and not to a
  // missing SDK.
  game::LoginSDKCtrl::setCurrentSDK(sdk);
  CreateRoleCtrl::getInstance().sendCreate(1, 0, 0, "艾伦", 0);
  EXPECT_TRUE(sdk->reports.empty());
  game::GameConfig::Platform = game::GameConfig::PLATFORM_LJ_FOR_ANDROID;
  CreateRoleCtrl::getInstance().sendCreate(1, 0, 0, "艾伦", 0);
  EXPECT_EQ(sdk->reports, std::vector<std::string>{"createRole|艾伦|1|0"});
  CreateRoleCtrl::getInstance().openView();
  EXPECT_EQ(openedViews, std::vector<std::string>{"CREATEROLE_SCREEN"});
}
