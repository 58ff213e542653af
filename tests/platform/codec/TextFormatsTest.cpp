/*
 * Pins the codec helpers to fixed inputs: digests and Base64 against known strings, and JSON and
 * XML against both accepted and malformed text. The parsers are expected to return an empty result
 * with a message on bad input, so the tests check both. Each test stands alone and shares no state
 * with the others.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/codec/Base64.h"
#include "platform/codec/Hash.h"
#include "platform/codec/Json.h"
#include "platform/codec/Random.h"
#include "platform/codec/Xml.h"

using namespace platform::codec;

TEST(HashTest, KnownVectors) {
  EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(sha1Hex(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // UTF-8 text hashes as its bytes.
  const std::string s = "版署测试";
  EXPECT_EQ(md5Hex(s), md5Hex(std::vector<uint8_t>(s.begin(), s.end())));
}

TEST(Base64Test, VectorsAndRoundTrip) {
  // Lengths 0 to 6 cover each padding case twice or more: one leftover byte gives two equals
  // signs, two give one, and a full group of three gives none.
  const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (auto [plain, enc] : cases) {
    EXPECT_EQ(base64Encode(plain), enc);
    auto dec = base64Decode(enc);
    ASSERT_TRUE(dec) << enc;
    EXPECT_EQ(std::string(dec->begin(), dec->end()), plain);
  }
  // Covers zero and the bytes above 0x7F, which text samples miss; 256 is 85 groups of three plus
  // one byte, so the padded ending is used as well.
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(base64Decode(base64Encode(all)), all);
}

TEST(Base64Test, BadInputIsRefused) {
  // Covers missing, misplaced and surplus padding, data after padding, surrounding whitespace, the
  // URL-safe alphabet and bytes outside ASCII; none of it may be skipped over or repaired.
  for (const char* bad : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v\n", " Zm9v", "Zm-_",
                          "Zm9v!A==", "\xC3\xA9\xC3\xA9"}) {
    EXPECT_FALSE(base64Decode(bad)) << bad;
  }
}

TEST(RandomTest, GivesFreshBytes) {
  auto a = secureRandomBytes(32);
  auto b = secureRandomBytes(32);
  ASSERT_EQ(a.size(), 32u);
  // Two independent 32-byte draws match with a chance of 1 in 2^256, so this does not fail by
  // accident.
  EXPECT_NE(a, b);
  EXPECT_TRUE(secureRandomBytes(0).empty());
}

TEST(JsonTest, ParsesWithAndWithoutByteOrderMark) {
  const std::string body = R"({"servers":[{"id":3,"name":"一服","is_new":true,"port":"8084"}]})";
  // The same document must parse alike with the three-byte UTF-8 mark in front.
  for (const std::string& text : {body, "\xEF\xBB\xBF" + body}) {
    std::string err;
    auto j = parseJson(text, &err);
    ASSERT_TRUE(j) << err;
    EXPECT_EQ((*j)["servers"][0]["id"], 3);
    EXPECT_EQ((*j)["servers"][0]["name"], "一服");
  }
}

TEST(JsonTest, BadJsonReportsInsteadOfThrowing) {
  // Includes a complete value followed by other text and a byte order mark with nothing after it;
  // neither counts as a document.
  for (const char* bad : {"", "{", "{\"a\":}", "[1,2", "{\"a\":1} trailing", "\xEF\xBB\xBF", "nul"}) {
    // Fresh in each round, so a message from an earlier case cannot satisfy the check below.
    std::string err;
    EXPECT_FALSE(parseJson(bad, &err)) << bad;
    EXPECT_FALSE(err.empty()) << bad;
  }
}

TEST(JsonTest, WritesInInsertionOrderAndSurvivesBadUtf8) {
  Json j;
  j["display"] = "1.3.1";
  j["needver"] = 10301;
  j["res"] = "10301";
  EXPECT_EQ(toJsonText(j), R"({"display":"1.3.1","needver":10301,"res":"10301"})");
  // The byte 0xFF never occurs in valid UTF-8. Only the absence of an exception is required here,
  // not a particular output.
  Json bad = std::string("a\xFF");
  EXPECT_NO_THROW(toJsonText(bad));
}

TEST(XmlTest, AcceptsAttributesWithoutSeparatingBlank) {
  std::string err;
  // Standard XML demands whitespace between attributes, so a strict parser would refuse this text
  // unless it is separated first.
  auto doc = parseXml(R"(<a x="1"y="2"/>)", &err);
  ASSERT_TRUE(doc) << err;
  EXPECT_STREQ(doc->child("a").attribute("x").value(), "1");
  EXPECT_STREQ(doc->child("a").attribute("y").value(), "2");

  auto pos = parseXml(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<ScreenList><Screen name='main'><Item name=\"level\" x=\"350\" y=\"2 \"width=\"80\"height='30'/>"
      "</Screen></ScreenList>",
      &err);
  ASSERT_TRUE(pos) << err;
  auto item = pos->child("ScreenList").child("Screen").child("Item");
  // The blank belongs to the value although the next attribute follows its closing quote directly,
  // so separation must not move or trim it.
  EXPECT_STREQ(item.attribute("y").value(), "2 ");
  EXPECT_STREQ(item.attribute("width").value(), "80");
  EXPECT_STREQ(item.attribute("height").value(), "30");
}

TEST(XmlTest, SeparationLeavesTextCommentsAndCdataAlone) {
  const std::string text = R"(<r a="1"b="2"><t>say "hi"there</t><!-- x="1"y --><![CDATA[ q="1"z ]]></r>)";
  // Just one blank is added, between a and b. The other quotes followed by a letter lie in text, a
  // comment or CDATA, where an added blank would change content.
  EXPECT_EQ(separateAttributes(text), R"(<r a="1" b="2"><t>say "hi"there</t><!-- x="1"y --><![CDATA[ q="1"z ]]></r>)");
  auto doc = parseXml(text);
  ASSERT_TRUE(doc);
  EXPECT_STREQ(doc->child("r").child("t").text().get(), "say \"hi\"there");
  // Well-formed text needs no copy and comes back the same.
  EXPECT_EQ(separateAttributes(R"(<a x="1" y="2">"q"w</a>)"), R"(<a x="1" y="2">"q"w</a>)");
}

TEST(XmlTest, MalformedXmlReportsError) {
  // An empty document, an unclosed element, an unterminated attribute value and a mismatched end
  // tag.
  for (const char* bad : {"", "<a>", "<a x=\"1></a>", "<a></b>"}) {
    std::string err;
    EXPECT_FALSE(parseXml(bad, &err)) << bad;
    EXPECT_FALSE(err.empty()) << bad;
  }
}
