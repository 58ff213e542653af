#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

namespace platform {

// Large libraries that only some screens need (HTTP, the sound mixer) are opened when first used, not linked:
// the process starts without their dependency trees, and, opened with local symbols, they stay out of the
// lookup scope that every later library (the GL driver above all) is resolved through.

// Opens a library by file name with its symbols kept local; nullptr with *why set when it cannot.
void* openLocalLibrary(const std::string& file, std::string* why);
// The address of a symbol of an opened library; nullptr with *why set when it has none of that name.
void* librarySymbol(void* library, const char* name, std::string* why);
void closeLibrary(void* library);
// The file opened for a library name: the name itself unless a test named another (empty: the name again).
std::string libraryFileFor(const std::string& soname);
void setLibraryFileForTests(const std::string& soname, const std::string& file);
void logMissingLibrary(const std::string& file, const std::string& why, const char* without);

// The function table Api of a library, opened on first call. Api names its slots in a member
// `template <class F> void symbols(F&& f)` that calls f(slot, "symbol") for each; either every slot is filled or
// the library counts as missing. A missing one is logged once, with the reason and `without` (what the client
// does instead), and nullptr returned. Tables live until the process ends and libraries are never closed:
// their threads and exit handlers may run until then.
template <class Api>
const Api* loadLibrary(const std::string& soname, const char* without) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Api>> tables;  // by file; nullptr once it failed
  std::lock_guard<std::mutex> lock(mutex);
  const std::string file = libraryFileFor(soname);
  if (auto it = tables.find(file); it != tables.end()) return it->second.get();
  auto& table = tables[file];
  std::string why;
  void* library = openLocalLibrary(file, &why);
  if (library) {
    auto api = std::make_unique<Api>();
    bool complete = true;
    api->symbols([&](auto& slot, const char* name) {
      if (!complete) return;
      void* address = librarySymbol(library, name, &why);
      complete = address != nullptr;
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(address);
    });
    if (complete)
      table = std::move(api);
    else
      closeLibrary(library);  // not the library the table is of: nothing of it is kept
  }
  if (!table) logMissingLibrary(file, why, without);
  return table.get();
}

}  // namespace platform
