/*
 * Calls the stored function with its own arguments, joined with any the caller adds.
 */
#include "shell/timer/CallBack.h"

namespace game {

std::any CallBack::call(const Args& extra) const {
  if (!callFunction) return {};
  if (extra.empty()) return callFunction(params);
  Args all;
  all.reserve(params.size() + extra.size());
  // With params {1, 2} and extra {3} the function gets {1, 2, 3}, or {3, 1, 2} when addToFirst is
  // set.
  const Args& first = addToFirst ? extra : params;
  const Args& second = addToFirst ? params : extra;
  all.insert(all.end(), first.begin(), first.end());
  all.insert(all.end(), second.begin(), second.end());
  return callFunction(all);
}

void CallBack::clear() {
  target = nullptr;
  callFunction = nullptr;
  params.clear();
}

}  // namespace game
