#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ext/Extension.h"

namespace platform::ext {

// A stand-in extension for tests and desktop runs: records every call and answers each named call as scripted.
class ScriptedExtension : public Extension {
 public:
  struct Call {
    std::string name;
    ExtArgs args;
  };
  struct Answer {
    ExtValue result;
    std::vector<ExtensionStatus> statuses;  // raised after the call returns, in order
    std::string error;                      // non-empty: the call fails with this reason
  };

  // Registers a new stand-in under id (replacing any) and returns it; every context of id shares it.
  static std::shared_ptr<ScriptedExtension> install(const std::string& id);

  void answer(const std::string& name, ExtValue result, std::vector<ExtensionStatus> statuses = {});
  void fail(const std::string& name, std::string reason);

  ExtValue call(const std::string& name, const ExtArgs& args) override;
  void dispose() override { ++disposals_; }

  const std::vector<Call>& calls() const { return calls_; }
  // The calls of one name, in order.
  std::vector<Call> callsOf(const std::string& name) const;
  int disposals() const { return disposals_; }

 private:
  std::map<std::string, Answer> answers_;
  std::vector<Call> calls_;
  int disposals_ = 0;
};

}  // namespace platform::ext
