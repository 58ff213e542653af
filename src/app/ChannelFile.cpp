#include "app/ChannelFile.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "login/loginsdk/LoginSDKCtrl.h"
#include "platform/codec/Json.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ext/ScriptedExtension.h"

namespace game {

using platform::codec::Json;
using platform::ext::ExtValue;

namespace {

// 1048576 bytes. A file of exactly that size still passes, as the check asks for greater.
constexpr size_t kMaxFile = 1 << 20;

// Arrays are converted by recursion, and an object is refused at any depth, so [1, {"a": 2}] fails
// as a whole. On failure `out` keeps its old value, because a list is built aside and moved in at
// the end.
bool toValue(const Json& j, ExtValue& out) {
  if (j.is_null()) {
    out = ExtValue();
  } else if (j.is_boolean()) {
    out = ExtValue(j.get<bool>());
  } else if (j.is_number_integer()) {
    // Must come before the is_number test, which is true for integers too: 3 stays an int64_t, 3.5
    // becomes a double.
    out = ExtValue(j.get<int64_t>());
  } else if (j.is_number()) {
    out = ExtValue(j.get<double>());
  } else if (j.is_string()) {
    out = ExtValue(j.get<std::string>());
  } else if (j.is_array()) {
    ExtValue::List list;
    for (const auto& e : j) {
      ExtValue v;
      if (!toValue(e, v)) return false;
      list.push_back(std::move(v));
    }
    out = ExtValue(std::move(list));
  } else {
    return false;
  }
  return true;
}

struct StandIn {
  std::string id;
  struct Call {
    std::string name;
    ExtValue result;
    std::vector<platform::ext::ExtensionStatus> statuses;
    std::string error;
  };
  std::vector<Call> calls;
};

// Keys other than the three looked up are ignored. On failure `call` may be half filled, and the
// caller drops it.
bool readAnswer(const std::string& name, const Json& a, StandIn::Call& call, std::string& why) {
  call.name = name;
  if (!a.is_object()) {
    // The assignment binds tighter than the comma, so this sets `why` and then returns false.
    if (!toValue(a, call.result)) return why = "the answer of " + name + " is not a value", false;
    return true;
  }
  if (auto it = a.find("result"); it != a.end() && !toValue(*it, call.result))
    return why = "the result of " + name + " is not a value", false;
  if (auto it = a.find("error"); it != a.end()) {
    // An empty text is refused because loadChannelFile takes an empty `error` to mean that the
    // call succeeds.
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
      return why = "the error of " + name + " is not a text", false;
    call.error = it->get<std::string>();
  }
  if (auto it = a.find("status"); it != a.end()) {
    if (!it->is_array()) return why = "the status of " + name + " is not a list", false;
    for (const auto& s : *it) {
      if (s.is_string()) {
        // A bare "login" is stored just like the pair ["login", ""].
        call.statuses.push_back({s.get<std::string>(), ""});
      } else if (s.is_array() && s.size() == 2 && s[0].is_string() && s[1].is_string()) {
        call.statuses.push_back({s[0].get<std::string>(), s[1].get<std::string>()});
      } else {
        return why = "a status of " + name + " is neither a code nor a [code, level] pair", false;
      }
    }
  }
  return true;
}

}  // namespace

bool loadChannelFile(const std::filesystem::path& file, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return why = "cannot read " + file.string(), false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string text = bytes.str();
  if (text.size() > kMaxFile) return why = file.string() + " is larger than 1 MB", false;
  std::string error;
  auto json = platform::codec::parseJson(text, &error);
  if (!json || !json->is_object()) return why = file.string() + ": not a JSON object " + error, false;

  platform::ext::AppDescriptor descriptor;
  auto app = json->find("application");
  if (app == json->end() || !app->is_object()) return why = file.string() + ": no \"application\" object", false;
  // A missing id, or one that is not a text, leaves the default in place; a malformed "extensions"
  // refuses the file.
  if (auto it = app->find("id"); it != app->end() && it->is_string()) descriptor.id = it->get<std::string>();
  if (auto it = app->find("versionNumber"); it != app->end() && it->is_string())
    descriptor.versionNumber = it->get<std::string>();
  if (auto it = app->find("extensions"); it != app->end()) {
    if (!it->is_array()) return why = file.string() + ": \"extensions\" is not a list", false;
    for (const auto& id : *it) {
      if (!id.is_string()) return why = file.string() + ": an extension id is not a text", false;
      descriptor.extensionIds.push_back(id.get<std::string>());
    }
  }
  std::string manufacturer;
  if (auto it = json->find("manufacturer"); it != json->end()) {
    if (!it->is_string()) return why = file.string() + ": \"manufacturer\" is not a text", false;
    manufacturer = it->get<std::string>();
  }
  std::vector<StandIn> standIns;
  if (auto it = json->find("standins"); it != json->end()) {
    if (!it->is_object()) return why = file.string() + ": \"standins\" is not an object", false;
    for (const auto& [id, calls] : it->items()) {
      if (!calls.is_object()) return why = file.string() + ": the stand-in " + id + " is not an object", false;
      StandIn s{id, {}};
      for (const auto& [name, answer] : calls.items()) {
        StandIn::Call call;
        // The right side is built from the old `why` before it is overwritten, giving "FILE:
        // com.karvex.i4: the error of getToken is not a text".
        if (!readAnswer(name, answer, call, why)) return why = file.string() + ": " + id + ": " + why, false;
        s.calls.push_back(std::move(call));
      }
      standIns.push_back(std::move(s));
    }
  }

  for (const auto& s : standIns) {
    auto ext = platform::ext::ScriptedExtension::install(s.id);
    for (const auto& c : s.calls) {
      // An error wins: a result or statuses given beside it are not passed on.
      if (!c.error.empty())
        ext->fail(c.name, c.error);
      else
        ext->answer(c.name, c.result, c.statuses);
    }
  }
  if (!manufacturer.empty()) platform::device::Device::getInstance().setManufacturer(manufacturer);
  platform::log::info("channel file {}: {} extension ids, {} stand-ins", file.string(), descriptor.extensionIds.size(),
                      standIns.size());
  // Moved last, since the log line above still counts its extension ids.
  game::LoginSDKCtrl::useDescriptor(std::move(descriptor));
  return true;
}

}  // namespace game
