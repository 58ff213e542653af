/*
 * Writes the dev pack's filter files into a temporary directory, loads the resulting
 * data_filter.xml into the word model, and checks names and masked text against it. The model and
 * the filter are shared instances, so the last parseData call decides which list an expectation
 * sees.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "DevPack.h"
#include "support/AppFixture.h"
#include "support/Paths.h"
#include "tables/text/DataFilterModel.h"
#include "tables/text/InputFilter.h"

namespace game {
namespace {

class DevPackFilter : public testsupport::AppFixture {
 protected:
  std::string written() {
    EXPECT_TRUE(devpack::writeFilterFiles(dir.path()));
    std::ifstream in(dir.path() / "res" / "xml" / "data_filter.xml", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  testsupport::TempDir dir;
};

TEST_F(DevPackFilter, TheShippedWordsRefuseNamesThatNoPatternCatches) {
  const std::string list = written();
  auto& model = DataFilterModel::getInstance();
  auto& filter = InputFilter::getInstance();
  // Without the list the same names pass: the list alone refuses them.
  model.parseData(std::string_view());
  EXPECT_TRUE(filter.customFilter("外挂大王"));
  model.parseData(list);
  EXPECT_GE(model.wordCount(), 3u);
  EXPECT_FALSE(filter.customFilter("外挂大王"));
  EXPECT_FALSE(filter.customFilter("我是骗子"));
  EXPECT_TRUE(filter.customFilter("骑士阿龙"));
  // Masking counts characters, not UTF-8 bytes: the two characters of the matched word become two
  // asterisks.
  EXPECT_EQ(model.macthFilterString("用外挂的人"), "用**的人");
}

}  // namespace
}  // namespace game
