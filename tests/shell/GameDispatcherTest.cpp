/*
 * Exercises the event bus through its single shared instance: delivery order, duplicate
 * registration, changes made while an event is being delivered, and the payload an event carries.
 * Listeners record what they hear in local variables of the test, and the expectations compare
 * those records after each dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/events/EventName.h"
#include "shell/events/GameDispatcher.h"
#include "shell/events/ParamEvent.h"
#include "support/AppFixture.h"

namespace {

using game::GameDispatcher;
using game::ParamEvent;
using platform::Event;
using platform::Listener;

// Both hearers write to one log, so the order of calls across objects can be compared.
// Registrations are told apart by object and method: a Listener bound afresh to the same pair is
// enough to remove the earlier one.
struct Hearer {
  std::vector<std::string>* log;
  std::string name;
  void on(Event& e) { log->push_back(name + ":" + e.type()); }
};

class GameDispatcherTest : public testsupport::AppFixture {};

TEST_F(GameDispatcherTest, OrderDuplicatesAndRemoval) {
  auto& bus = GameDispatcher::getInstance();
  std::vector<std::string> log;
  Hearer a{&log, "a"}, b{&log, "b"};
  bus.addEventListener("item_list_change", Listener::bind(&b, &Hearer::on));
  bus.addEventListener("item_list_change", Listener::bind(&a, &Hearer::on));
  bus.addEventListener("item_list_change", Listener::bind(&b, &Hearer::on));  // no effect
  EXPECT_TRUE(bus.dispatch("item_list_change"));
  // b comes first because it registered first. Its second registration neither adds a call nor
  // moves it behind a.
  EXPECT_EQ(log, (std::vector<std::string>{"b:item_list_change", "a:item_list_change"}));

  log.clear();
  bus.removeEventListener("item_list_change", Listener::bind(&b, &Hearer::on));
  bus.dispatch("item_list_change");
  EXPECT_EQ(log, (std::vector<std::string>{"a:item_list_change"}));

  // Removing what is not registered, and raising a type nobody hears, do nothing.
  bus.removeEventListener("item_list_change", Listener::bind(&b, &Hearer::on));
  // The result is true even with no listener, so it does not tell whether anyone heard the event.
  EXPECT_TRUE(bus.dispatch("nobody_listens"));
}

TEST_F(GameDispatcherTest, ChangesDuringDelivery) {
  auto& bus = GameDispatcher::getInstance();
  int lateCalls = 0, victimCalls = 0;
  Listener late = [&](Event&) { ++lateCalls; };
  Listener victim = [&](Event&) { ++victimCalls; };
  Listener first = [&](Event&) {
    bus.addEventListener("update_playerdata", late);
    bus.removeEventListener("update_playerdata", victim);
  };
  // The order matters: first has to run before victim's turn to show that a removal takes effect
  // within the same delivery.
  bus.addEventListener("update_playerdata", first);
  bus.addEventListener("update_playerdata", victim);
  bus.dispatch("update_playerdata");
  // The listener added during the delivery waits for the next one; the removed one is not called after
  // its removal (its owner may already be gone).
  EXPECT_EQ(lateCalls, 0);
  EXPECT_EQ(victimCalls, 0);
  // first runs again and adds late a second time; as a duplicate it is ignored, so lateCalls
  // becomes 1, not 2.
  bus.dispatch("update_playerdata");
  EXPECT_EQ(lateCalls, 1);
  EXPECT_EQ(victimCalls, 0);
}

TEST_F(GameDispatcherTest, PayloadAndSingleInstance) {
  auto& bus = GameDispatcher::getInstance();
  const std::any* seen = nullptr;
  int value = 0;
  bool empty = false;
  Listener l = [&](Event& e) {
    // Keeping the address lets the test prove that listeners see the event's own payload, not a
    // copy. The event must therefore still exist when the addresses are compared.
    seen = &e.data();
    if (auto* p = e.dataAs<int>()) value = *p;
    empty = !e.data().has_value();
  };
  bus.addEventListener(game::EventName::INTOSCENE_IMMEDIATELY, l);
  ParamEvent withValue(game::EventName::INTOSCENE_IMMEDIATELY, 42);
  bus.dispatchEvent(withValue);
  EXPECT_EQ(seen, &withValue.param());
  EXPECT_EQ(value, 42);
  ParamEvent noPayload(game::EventName::INTOSCENE_IMMEDIATELY);
  bus.dispatchEvent(noPayload);
  EXPECT_TRUE(empty);

  try {
    // The bus already exists from getInstance above, so this construction must throw. If it does
    // not, FAIL ends the test.
    GameDispatcher second;
    FAIL() << "a second bus was built";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "this is a single instance class");
  }
}

}  // namespace
