/*
 * Drives extension contexts against a scripted extension, and checks value conversions and how
 * descriptor files are parsed. A test registers an extension under an id, sets its answers,
 * creates a context for that id and compares the results with the calls the extension recorded.
 * Status events are queued and reach the listeners only when the app loop turns, so those tests
 * call runOnce before they expect an entry in the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/ext/AppDescriptor.h"
#include "platform/ext/Extension.h"
#include "platform/ext/ScriptedExtension.h"
#include "support/AppFixture.h"
#include "support/Paths.h"

using namespace platform::ext;

namespace {

class ExtensionTest : public testsupport::AppFixture {};

// The listener keeps a pointer to this log, so the log must neither move nor die while its context
// can still deliver a status.
struct StatusLog {
  std::vector<std::string> seen;
  void listen(ExtensionContext& ctx) {
    ctx.addEventListener(ExtensionContext::STATUS, [this](platform::Event& e) {
      auto* s = e.dataAs<ExtensionStatus>();
      seen.push_back(s ? s->code + "/" + s->level : "?");
    });
  }
};

}  // namespace

TEST_F(ExtensionTest, UnknownIdGivesNoContext) {
  EXPECT_EQ(createExtensionContext("com.karvex.utils", ""), nullptr);
  ScriptedExtension::install("com.karvex.utils");
  EXPECT_NE(createExtensionContext("com.karvex.utils", ""), nullptr);
  EXPECT_EQ(createExtensionContext("com.karvex.Utils", ""), nullptr);  // ids are exact
  ExtensionRegistry::getInstance().remove("com.karvex.utils");
  EXPECT_EQ(createExtensionContext("com.karvex.utils", ""), nullptr);
}

TEST_F(ExtensionTest, CallsAreRecordedAndAnswered) {
  auto ext = ScriptedExtension::install("com.karvex.karvexane");
  ext->answer("getToken", "tok-1");
  auto ctx = createExtensionContext("com.karvex.karvexane", "");
  ASSERT_TRUE(ctx);
  EXPECT_EQ(ctx->callWith("initSDK", 1001, "com.example.game").asString(), "");
  EXPECT_EQ(ctx->call("getToken").asString(), "tok-1");
  ExtValue::List ids{"p1", "p2"};
  // 4000000000 is above the signed 32-bit limit of 2147483647 and would turn into -294967296 if it
  // were squeezed into that type.
  ctx->callWith("pay", 6, uint32_t{4000000000u}, "名字", 10003, ids);

  ASSERT_EQ(ext->calls().size(), 3u);
  EXPECT_EQ(ext->calls()[0].name, "initSDK");
  EXPECT_EQ(ext->calls()[0].args, (ExtArgs{1001, "com.example.game"}));
  auto pay = ext->callsOf("pay");
  ASSERT_EQ(pay.size(), 1u);
  EXPECT_EQ(pay[0].args[1].asInt(), 4000000000LL);  // unsigned 32-bit survives
  EXPECT_EQ(pay[0].args[2].asString(), "名字");
  EXPECT_EQ(pay[0].args[4].asList().size(), 2u);
}

TEST_F(ExtensionTest, StatusArrivesOnTheNextTurnNeverInsideCall) {
  auto ext = ScriptedExtension::install("com.karvex.iap");
  // The answer carries two code and level pairs. The call returns true straight away, and the
  // pairs follow as status events, in this order, on the next turn.
  ext->answer("buy", true, {{"buy_succ", "receipt-text"}, {"other", ""}});
  auto ctx = createExtensionContext("com.karvex.iap", "");
  StatusLog log;
  log.listen(*ctx);
  EXPECT_TRUE(ctx->callWith("buy", "gold_60").asBool());
  EXPECT_TRUE(log.seen.empty());
  app().runOnce();
  EXPECT_EQ(log.seen, (std::vector<std::string>{"buy_succ/receipt-text", "other/"}));

  // The native side may report on its own, from any thread; still delivered on the loop.
  std::thread([&] { ext->emitStatus("viewclose", "x"); }).join();
  // The thread has been joined, so the status is already queued; the size of 2 shows that emitting
  // does not deliver.
  EXPECT_EQ(log.seen.size(), 2u);
  app().runOnce();
  EXPECT_EQ(log.seen.back(), "viewclose/x");
}

TEST_F(ExtensionTest, FailedCallsAndDisposedContexts) {
  auto ext = ScriptedExtension::install("com.karvex.karvexane");
  ext->fail("initSDK", "no SDK on this device");
  ext->answer("ok", 1);
  auto ctx = createExtensionContext("com.karvex.karvexane", "");
  EXPECT_TRUE(ctx->call("initSDK").isNull());
  EXPECT_EQ(ctx->lastError(), "no SDK on this device");
  // A call that succeeds clears the error of the one before, so lastError has to be read before
  // the next call.
  EXPECT_EQ(ctx->call("ok").asInt(), 1);
  EXPECT_TRUE(ctx->lastError().empty());

  StatusLog log;
  log.listen(*ctx);
  ext->emitStatus("late", "");
  ctx->dispose();
  EXPECT_EQ(ext->disposals(), 1);
  app().runOnce();
  EXPECT_TRUE(log.seen.empty());  // queued before the dispose, dropped after it
  // After the dispose a call gives null and an error without reaching the extension, whose count
  // for "ok" stays at 1.
  EXPECT_TRUE(ctx->call("ok").isNull());
  EXPECT_FALSE(ctx->lastError().empty());
  EXPECT_EQ(ext->callsOf("ok").size(), 1u);

  // A context dropped with a status in flight: nothing is delivered, nothing crashes.
  auto ctx2 = createExtensionContext("com.karvex.karvexane", "");
  ext->emitStatus("gone", "");
  // The status is still queued while the test gives up its reference, so the delivery has to cope
  // with a context that may be gone.
  ctx2.reset();
  app().runOnce();
}

TEST_F(ExtensionTest, FactoryMayRefuseAContextType) {
  ExtensionRegistry::getInstance().add("com.x", [](const std::string& type) -> std::shared_ptr<Extension> {
    // A null from the factory ends up as no context for the caller, so one id can support some
    // types and refuse others.
    if (type != "main") return nullptr;
    return std::make_shared<ScriptedExtension>();
  });
  EXPECT_EQ(createExtensionContext("com.x", "other"), nullptr);
  auto ctx = createExtensionContext("com.x", "main");
  ASSERT_TRUE(ctx);
  EXPECT_EQ(ctx->contextType(), "main");
  EXPECT_EQ(ctx->extensionId(), "com.x");
}

TEST(ExtValueTest, ConversionsFallBack) {
  EXPECT_EQ(ExtValue(2.9).asInt(), 2);
  // Strings are not parsed as numbers: the argument 7 is what a failed conversion returns. In the
  // same way asString does not format a number; toString does.
  EXPECT_EQ(ExtValue("12").asInt(7), 7);
  EXPECT_EQ(ExtValue().toString(), "");
  EXPECT_EQ(ExtValue(true).toString(), "true");
  EXPECT_EQ(ExtValue(1.5).toString(), "1.5");
  EXPECT_EQ(ExtValue(ExtValue::List{1, "a", false}).toString(), "1,a,false");
  EXPECT_TRUE(ExtValue(nullptr).isNull());
  EXPECT_EQ(ExtValue(7).asString(), "");
}

TEST(AppDescriptorTest, ParsesIdVersionAndExtensionsInOrder) {
  // The version has spaces around it and is trimmed; the empty extensionID is left out, so two ids
  // remain of three.
  const std::string xml = R"(<?xml version="1.0" encoding="utf-8"?>
<application xmlns="urn:quor:app">
  <id>com.karvex.game</id>
  <versionNumber> 1.1.1 </versionNumber>
  <extensions>
    <extensionID>com.karvex.nd</extensionID>
    <!-- a comment -->
    <extensionID>com.ane.ljsdk</extensionID>
    <extensionID></extensionID>
  </extensions>
</application>)";
  std::string err;
  auto d = AppDescriptor::parse(xml, &err);
  ASSERT_TRUE(d) << err;
  EXPECT_EQ(d->id, "com.karvex.game");
  EXPECT_EQ(d->versionNumber, "1.1.1");
  EXPECT_EQ(d->extensionIds, (std::vector<std::string>{"com.karvex.nd", "com.ane.ljsdk"}));

  // Elements are found by their local name, so the namespace prefix makes no difference.
  auto prefixed = AppDescriptor::parse(
      R"(<a:application xmlns:a="urn:x"><a:extensions><a:extensionID>com.karvex.iap</a:extensionID></a:extensions></a:application>)");
  ASSERT_TRUE(prefixed);
  EXPECT_EQ(prefixed->extensionIds, (std::vector<std::string>{"com.karvex.iap"}));

  EXPECT_FALSE(AppDescriptor::parse("<config/>", &err));
  EXPECT_FALSE(AppDescriptor::parse("<application><id>", &err));
}

TEST(AppDescriptorTest, LoadFallsBackToTheDefault) {
  testsupport::TempDir dir;
  AppDescriptor none = AppDescriptor::load(dir.str());
  EXPECT_TRUE(none.extensionIds.empty());
  EXPECT_FALSE(none.versionNumber.empty());

  std::ofstream(dir.path() / "app.xml") << "<application><extensions><extensionID>com.teiron.PPAne"
                                           "</extensionID></extensions></application>";
  EXPECT_EQ(AppDescriptor::load(dir.str()).extensionIds, (std::vector<std::string>{"com.teiron.PPAne"}));

  std::ofstream(dir.path() / "app.xml") << "not xml <<";
  // Broken XML counts like a missing file: the result lists no extensions, and no id from the
  // earlier load remains.
  EXPECT_TRUE(AppDescriptor::load(dir.str()).extensionIds.empty());
}
