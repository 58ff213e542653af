/*
 * Keeps one shared table of root textures, tagging each with the owner current when it was first
 * noted. Weak pointers let the pixels die on their own, so sheets() first sweeps dead entries and
 * then measures the live ones; the sums and the report are built on that list. No lock is taken,
 * so calls must not overlap across threads.
 */
#include "platform/display/TextureLedger.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

namespace platform::TextureLedger {

namespace {

struct Entry {
  std::weak_ptr<TextureData> data;
  std::string owner;
};

struct State {
  std::string owner;
  // By address: the same pixels wrapped twice are one sheet; an address that comes back is a new sheet.
  std::unordered_map<const TextureData*, Entry> entries;
  size_t sincePrune = 0;
};

State& state() {
  static State s;
  return s;
}

void prune() {
  auto& e = state().entries;
  for (auto it = e.begin(); it != e.end();) it = it->second.data.expired() ? e.erase(it) : std::next(it);
  state().sincePrune = 0;
}

}  // namespace

void setOwner(std::string owner) { state().owner = std::move(owner); }

const std::string& owner() { return state().owner; }

void note(const std::shared_ptr<TextureData>& data) {
  if (!data) return;
  auto& s = state();
  // Sweeping after 256 notes bounds the dead entries when nobody asks for sheets. It must precede
  // the lookup below, since it could erase the entry that e refers to.
  if (++s.sincePrune >= 256) prune();
  auto& e = s.entries[data.get()];
  // A new slot starts expired and is filled here; a live one keeps its first owner even when noted
  // again under another.
  if (e.data.expired()) e = {data, s.owner};
}

std::vector<Sheet> sheets() {
  prune();
  std::vector<Sheet> out;
  for (const auto& [at, e] : state().entries) {
    // The lock holds the data through the reads below. A disposed sheet is left out but keeps its
    // slot until its object dies.
    auto data = e.data.lock();
    if (!data || data->disposed() || data->isRenderTarget()) continue;
    out.push_back({e.owner, data->name(), data->width(), data->height(), data->byteSize()});
  }
  std::stable_sort(out.begin(), out.end(), [](const Sheet& a, const Sheet& b) { return a.bytes > b.bytes; });
  return out;
}

std::map<std::string, size_t> byOwner() {
  std::map<std::string, size_t> out;
  for (const auto& s : sheets()) out[s.owner] += s.bytes;
  return out;
}

size_t totalBytes() {
  size_t n = 0;
  for (const auto& s : sheets()) n += s.bytes;
  return n;
}

std::string report(const std::string& screen) {
  // One snapshot feeds the total, the sums and the lines, so they agree; screen is just a heading
  // and filters nothing.
  const auto all = sheets();
  size_t total = 0;
  std::map<std::string, std::pair<size_t, size_t>> owners;
  for (const auto& s : all) {
    total += s.bytes;
    auto& o = owners[s.owner];
    o.first += s.bytes;
    ++o.second;
  }
  std::string out = fmt::format("textures {}: {} bytes in {} sheets\n", screen, total, all.size());
  for (const auto& [name, sum] : owners) {
    out += fmt::format("  owner {}: {} bytes in {} sheets\n", name.empty() ? "-" : name, sum.first, sum.second);
    for (const auto& s : all)
      if (s.owner == name)
        out +=
            fmt::format("    {} {}x{}: {} bytes\n", s.name.empty() ? "(unnamed)" : s.name, s.width, s.height, s.bytes);
  }
  return out;
}

void reset() {
  state().entries.clear();
  state().owner.clear();
  state().sincePrune = 0;
}

}  // namespace platform::TextureLedger
