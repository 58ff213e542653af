/*
 * Collects stateless helpers for number and time text, clock arithmetic, message identifiers and
 * emptying a display container. Clock values are in seconds, taken from the platform's millisecond
 * wall clock. The server time also subtracts an offset, which is pulled from a registered callback
 * at each call, so a later sync takes effect at once.
 */
#include "tables/utils/Utils.h"

#include <cmath>

#include "platform/core/App.h"
#include "platform/core/Singleton.h"
#include "tables/csv/CsvValue.h"

namespace game {

Utils::Point Utils::HELPER_POINT;

namespace {

struct OffsetHolder {
  std::function<double()> source;
};

std::function<double()>& offsetSource() { return platform::Singleton<OffsetHolder>::getInstance().source; }

std::string twoDigits(int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

std::string Utils::getValueFormat(double n) {
  // Exactly 10000 still takes the plain branch. Digits are cut, not rounded: 123456 gives w = 12
  // and d = 3, so "12.3万", and 19999 gives "1.9万".
  if (n > 10000) {
    double w = std::floor(n / 10000);
    double d = std::floor((n - w * 10000) / 1000);
    std::string text = csv::numberToText(w);
    if (d > 0) text += "." + csv::numberToText(d);
    return text + "万";
  }
  return csv::numberToText(n);
}

std::string Utils::convertDateStr(std::string_view date) {
  size_t space = date.find(' ');
  std::string day(date.substr(0, space));
  std::string time;
  if (space != std::string_view::npos) {
    std::string_view rest = date.substr(space + 1);
    // Anything after a second space is dropped.
    time = std::string(rest.substr(0, rest.find(' ')));
  }
  for (auto& c : day) {
    if (c == '-') c = '/';
  }
  return day + " " + time + " GMT";
}

std::string Utils::formToTimeString(double t, std::string_view /*daySep*/, std::string_view hourSep,
                                    std::string_view minuteSep, std::string_view secondSep, bool showHour,
                                    bool showMinute, bool showSecond) {
  // A NaN or a value too big for the clock counts as nothing left.
  int64_t s = (t > 0 && t < 9.2e18) ? static_cast<int64_t>(t) : 0;
  // Hours have no upper limit: 90061 seconds give 25, 1 and 1, shown as "25:01:01".
  int64_t hours = s / 3600;
  int64_t minutes = (s / 60) % 60;
  int64_t seconds = s % 60;
  std::string out;
  if (showHour) {
    out += twoDigits(hours);
    out += hourSep;
  }
  if (showMinute) {
    out += twoDigits(minutes);
    out += minuteSep;
  }
  if (showSecond) {
    out += twoDigits(seconds);
    out += secondSep;
  }
  return out;
}

double Utils::getEndTime(double secondsLeft) {
  // This is on the device clock, without the offset, so it matches the scale of getServerTime only
  // while the offset is 0.
  return secondsLeft + static_cast<double>(platform::App::instance().wallNow()) / 1000.0;
}

void Utils::setClockOffsetSource(std::function<double()> source) { offsetSource() = std::move(source); }

double Utils::clockOffset() {
  auto& source = offsetSource();
  // Until a source is set the offset is 0 and the server time equals the device time.
  return source ? source() : 0.0;
}

double Utils::getServerTime() {
  return static_cast<double>(platform::App::instance().wallNow()) / 1000.0 - clockOffset();
}

platform::ByteArray& Utils::writeGuid(platform::ByteArray& body, double guid) {
  // The value goes first and the zero word second, the order in which readerGuid takes them back.
  body.writeInt(csv::toInt32(guid));
  body.writeInt(0);
  return body;
}

double Utils::readerGuid(platform::ByteArray& body) {
  int32_t id = body.readInt();
  body.readInt();
  return id;
}

Int64 Utils::readerInt64(platform::ByteArray& body) {
  Int64 v;
  // The low word comes first on the wire; swapping these two reads would exchange the halves.
  v.low = body.readUnsignedInt();
  v.high = body.readUnsignedInt();
  return v;
}

void Utils::removeChildren(platform::DisplayObjectContainer* container, bool release) {
  if (!container) return;
  while (container->numChildren() > 0) {
    // The child is fetched before the removal, because afterwards index 0 belongs to its
    // successor.
    auto first = container->getChildAt(0);
    container->removeChildAt(0);
    // Removing a child may already have disposed it, hence the check.
    if (release && !first->isDisposed()) first->dispose();
    // A child that put itself back would keep this going for ever.
    if (container->getChildAt(0) == first) break;
  }
}

}  // namespace game
