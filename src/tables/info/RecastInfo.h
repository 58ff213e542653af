#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/info/ConfigInfoBase.h"

namespace game {

// The value ranges that an equipment recast can roll, per equipment type, built once from "equipRandAttr".
class RecastInfo : public ConfigInfoBase {
 public:
  struct Range {
    std::string name;  // the attribute as shown
    int32_t min = 0;
    int32_t max = 0;
  };

  static RecastInfo& getInstance();
  RecastInfo();

  // One range per attribute that occurs for the type, in attribute order; null when the type has none.
  const std::vector<Range>* getRegionByType(int64_t type) const;

 private:
  std::map<int64_t, std::vector<Range>> regions_;
};

}  // namespace game
