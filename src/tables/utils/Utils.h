#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ByteArray.h"
#include "platform/display/DisplayObjectContainer.h"
#include "tables/utils/Int64.h"

namespace game {

// Shared helpers for numbers, time, identifiers in message bodies and the clearing of a display container.
class Utils {
 public:
  struct Point {
    double x = 0;
    double y = 0;
  };
  // Scratch point for coordinate conversions; fill and read it at once, never keep it across calls.
  static Point HELPER_POINT;

  // n as the player reads it: above 10000 the whole ten-thousands with the thousands digit and "万"
  // (15000 gives "1.5万", 20500 "2万"); up to 10000 the number itself.
  static std::string getValueFormat(double n);
  // "2014-07-02 10:00:00" gives "2014/07/02 10:00:00 GMT", a text the date parser reads as UTC.
  static std::string convertDateStr(std::string_view date);
  // Hours (not split into days), minutes and seconds of t seconds, two digits each (hours at least two).
  static std::string formToTimeString(double t, std::string_view daySep = ":", std::string_view hourSep = ":",
                                      std::string_view minuteSep = ":", std::string_view secondSep = "",
                                      bool showHour = true, bool showMinute = true, bool showSecond = true);
  // The wall-clock second at which secondsLeft run out.
  static double getEndTime(double secondsLeft);
  // The server's clock in seconds: the device clock minus the offset from the time sync.
  static double getServerTime();
  // Where the offset (device clock minus server clock, in seconds) is read; the settings hand it over.
  static void setClockOffsetSource(std::function<double()> source);
  static double clockOffset();

  // The identifier as an int32 (fraction dropped, wrapped to 32 bits) and an int32 0.
  static platform::ByteArray& writeGuid(platform::ByteArray& body, double guid);
  // An int32 identifier; the next four bytes are skipped whatever they hold. Reads past the end throw.
  static double readerGuid(platform::ByteArray& body);
  static Int64 readerInt64(platform::ByteArray& body);
  static bool isEqual(const Int64& a, const Int64& b) { return a.equal(b); }
  // A sum or product worked out in 64 bits, brought into the int32 range the screens show.
  static int32_t clampInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }

  // Takes the children off from the front, one by one, disposing each when release is set. Nothing without
  // a container.
  static void removeChildren(platform::DisplayObjectContainer* container, bool release = true);
  template <class T>
  static void removeChildren(const std::shared_ptr<T>& container, bool release = true) {
    removeChildren(dynamic_cast<platform::DisplayObjectContainer*>(container.get()), release);
  }
};

}  // namespace game
