#pragma once
#include <cstdint>
#include <string>

namespace game {

// The advertising network's conversion notice over the publisher's extension; false when it is missing.
class PinYouSDK {
 public:
  PinYouSDK() = delete;
  static constexpr const char* EXTENSION_ID = "com.karvex.pinyou";

  static constexpr int32_t ConversionType_PY_FirstRun = 0;
  static constexpr int32_t ConversionType_PY_DownLoad = 1;
  static constexpr int32_t ConversionType_PY_Pay = 2;
  static constexpr int32_t ConversionType_PY_Register = 3;

  static bool noticeConversionWithParamA(const std::string& paramA, int32_t type);
  // The download notice with the build's conversion code.
  static bool noticeDownload();
};

}  // namespace game
