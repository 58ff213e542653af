#include "platform/io/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/core/Log.h"

namespace platform {

namespace {

std::mutex gFilesMutex;
std::map<std::string, std::string> gFiles;  // a test's file per library name

std::string lastError(const char* fallback) {
  const char* e = dlerror();
  return e ? e : fallback;
}

}  // namespace

void* openLocalLibrary(const std::string& file, std::string* why) {
  dlerror();
  // Bound lazily, as linked libraries are: binding every call of the whole dependency tree at once costs 3-8 ms
  // (SDL2_mixer's tree above all) on the way to the login screen. What the client calls is checked by dlsym.
  void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!library) *why = lastError("cannot be opened");
  return library;
}

void* librarySymbol(void* library, const char* name, std::string* why) {
  dlerror();
  void* address = dlsym(library, name);
  if (!address) *why = lastError((std::string("no symbol ") + name).c_str());
  return address;
}

void closeLibrary(void* library) { dlclose(library); }

std::string libraryFileFor(const std::string& soname) {
  std::lock_guard<std::mutex> lock(gFilesMutex);
  auto it = gFiles.find(soname);
  return it == gFiles.end() ? soname : it->second;
}

void setLibraryFileForTests(const std::string& soname, const std::string& file) {
  std::lock_guard<std::mutex> lock(gFilesMutex);
  if (file.empty())
    gFiles.erase(soname);
  else
    gFiles[soname] = file;
}

void logMissingLibrary(const std::string& file, const std::string& why, const char* without) {
  log::warn("{} is not usable ({}): {}", file, why, without);
}

}  // namespace platform
