#include <iostream>

#include "DevPack.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: quor_devpack OUTPUT_DIR\n";
    return 2;
  }
  std::filesystem::path root = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  if (ec) {
    std::cerr << "devpack: cannot create " << root << ": " << ec.message() << "\n";
    return 1;
  }
  bool ok = devpack::writeArt(root);
  ok = devpack::writeTables(root) && ok;
  ok = devpack::writeShellFiles(root) && ok;
  ok = devpack::writeUiKitFiles(root) && ok;
  ok = devpack::writeFilterFiles(root) && ok;
  // Last: its file list records the size and MD5 of everything written above.
  ok = devpack::writeServerFiles(root) && ok;
  return ok ? 0 : 1;
}
