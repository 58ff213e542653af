#include "DevPack.h"

namespace devpack {

// Filled in as the pack grows.
bool writeShellFiles(const std::filesystem::path&) { return true; }

}  // namespace devpack
