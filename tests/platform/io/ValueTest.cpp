/*
 * Checks the Value variant: its JSON round trip, strict comparison by type, access to nested
 * records, and refusal of malformed or too deeply nested text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/io/Value.h"

using platform::Value;

TEST(ValueTest, JsonRoundTripKeepsEveryType) {
  Value::Record rec;
  rec["flag"] = true;
  rec["name"] = "名字";
  rec["list"] = Value::List{1, 1.0, "1", nullptr, false};
  // The large integer is 2^53 + 1, which a double cannot hold, so passing it through a real would
  // change it.
  const std::vector<Value> cases = {
      Value(),
      Value(true),
      Value(false),
      Value("true"),
      Value(0),
      Value(1),
      Value(1.0),
      Value(-2.5),
      Value(int64_t(9007199254740993)),
      Value(""),
      Value(Value::List{}),
      Value(Value::Record{}),
      Value(rec),
  };
  for (const auto& v : cases) {
    auto back = Value::fromJson(v.toJson());
    ASSERT_TRUE(back) << v.toJson();
    EXPECT_EQ(*back, v) << v.toJson();
    EXPECT_EQ(back->type(), v.type()) << v.toJson();
  }
}

TEST(ValueTest, DistinctTypesNeverCompareEqual) {
  EXPECT_NE(Value(true), Value("true"));
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value(0), Value(false));
  EXPECT_NE(Value(), Value(""));
  EXPECT_EQ(Value(1).asReal(), 1.0);  // an integer reads as a real
  // The argument is the fallback, returned when the type does not fit.
  EXPECT_EQ(Value(1.5).asInt(7), 7);  // a real does not read as an integer
  EXPECT_EQ(Value("x").asBool(true), true);
}

TEST(ValueTest, RecordAccess) {
  Value v;
  // at() turns a null value into a record and adds the key, while [] only reads and gives null for
  // what is absent.
  v.at("a") = 1;
  v.at("b").at("c") = "deep";
  EXPECT_EQ(v["a"], Value(1));
  EXPECT_EQ(v["b"]["c"], Value("deep"));
  EXPECT_TRUE(v["missing"].isNull());
  EXPECT_TRUE(Value(3)["a"].isNull());
}

TEST(ValueTest, BadJsonIsRefused) {
  for (const char* text : {"", "{", "[1,", "tru", "{\"a\":}", "\"unterminated"})
    EXPECT_FALSE(Value::fromJson(text)) << text;
  // The brackets balance, so only the depth limit can refuse this text.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  EXPECT_FALSE(Value::fromJson(deep));
  // The second argument is that limit: three levels pass, four do not.
  EXPECT_TRUE(Value::fromJson("[[[1]]]", 3));
  EXPECT_FALSE(Value::fromJson("[[[[1]]]]", 3));
}

TEST(ValueTest, NonFiniteRealIsWrittenAsNull) {
  EXPECT_EQ(Value(std::nan("")).toJson(), "null");
  // The ".0" keeps a whole real from being read back as an integer.
  EXPECT_EQ(Value(1.0).toJson(), "1.0");
}
