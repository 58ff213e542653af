#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/ByteArray.h"
#include "platform/core/Singleton.h"

namespace game {

// Loader of the translation catalogue "client.mo" (an entry of a zip archive held in memory). Nothing in
// the client loads one today, so both maps stay empty and _GT passes every text through.
class ParseMoUtil {
 public:
  using StrMap = std::unordered_map<std::string, std::string>;

  static constexpr uint32_t Client_LanType = 2;
  static constexpr uint8_t FileType_Csv = 4;
  static constexpr uint8_t FileType_Code = 32;

  static ParseMoUtil& getInstance() { return platform::Singleton<ParseMoUtil>::getInstance(); }

  // Loads the catalogue of the archive at most once. Null bytes leave the loader unloaded; anything else
  // marks it loaded first, so a catalogue of the wrong type (or a damaged one) is final.
  void initStrMap(const platform::ByteArray* dataZip);
  bool loaded() const { return loaded_; }

  // Translations of table texts (read by _GT) and of the client's own texts (kept, read by nothing).
  const StrMap& configStrMap() const { return configStrMap_; }
  const StrMap& codeStrMap() const { return codeStrMap_; }

 private:
  friend class platform::Singleton<ParseMoUtil>;
  ParseMoUtil() = default;
  void parseCatalogue(platform::ByteArray& in);

  bool loaded_ = false;
  StrMap configStrMap_;
  StrMap codeStrMap_;
};

// The translation of a table text, or the text itself when there is none (or it is empty).
std::string _GT(std::string srcStr);

}  // namespace game
