/*
 * Plays an extension from a table of prepared answers. install() registers a factory that hands
 * the same object to each context, so the script, the call record and the disposal count are
 * shared between them.
 */
#include "platform/ext/ScriptedExtension.h"

namespace platform::ext {

std::shared_ptr<ScriptedExtension> ScriptedExtension::install(const std::string& id) {
  auto ext = std::make_shared<ScriptedExtension>();
  ExtensionRegistry::getInstance().add(id, [ext](const std::string&) { return ext; });
  return ext;
}

void ScriptedExtension::answer(const std::string& name, ExtValue result, std::vector<ExtensionStatus> statuses) {
  answers_[name] = Answer{std::move(result), std::move(statuses), {}};
}

void ScriptedExtension::fail(const std::string& name, std::string reason) {
  // The reason must not be empty, since call() recognises a failure by its text.
  answers_[name] = Answer{{}, {}, std::move(reason)};
}

ExtValue ScriptedExtension::call(const std::string& name, const ExtArgs& args) {
  // Recorded before the lookup, so failing and unscripted calls are listed too.
  calls_.push_back({name, args});
  auto it = answers_.find(name);
  if (it == answers_.end()) return {};
  const Answer& a = it->second;
  if (!a.error.empty()) throw ExtensionError(a.error);
  for (const auto& s : a.statuses) emitStatus(s.code, s.level);
  return a.result;
}

std::vector<ScriptedExtension::Call> ScriptedExtension::callsOf(const std::string& name) const {
  std::vector<Call> out;
  for (const auto& c : calls_)
    if (c.name == name) out.push_back(c);
  return out;
}

}  // namespace platform::ext
