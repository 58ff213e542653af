/*
 * Reads a binary translation catalogue out of a zip archive into two maps keyed by source text.
 * initStrMap unpacks the entry and parseCatalogue checks the header, reads the node table, then
 * follows each node's offsets to its two texts. The node flags choose the map or maps. _GT only
 * looks in the table-text map and never starts a load, so initStrMap has to run before
 * translations can appear.
 */
#include "tables/text/ParseMoUtil.h"

#include "platform/core/ByteArray.h"
#include "platform/core/Log.h"
#include "tables/csv/ZipReader.h"

namespace game {

namespace {

// The 4-byte id and seven 32-bit fields read in parseCatalogue: 4 + 28 = 32.
constexpr size_t kHeaderSize = 32;
// One flag byte and two 32-bit offsets: 1 + 4 + 4 = 9.
constexpr size_t kNodeSize = 9;

struct MoNodeInfo {
  uint8_t flags = 0;
  uint32_t msgid_offset = 0;
  uint32_t msgstr_offset = 0;
};

// A uint16 byte count and that many bytes at pos; false when it does not fit in the catalogue.
bool readText(platform::ByteArray& in, uint64_t pos, std::string& out) {
  // Checked as 64 bits before the cast, so an offset past the end is refused rather than
  // shortened.
  if (pos > in.length()) return false;
  in.setPosition(static_cast<size_t>(pos));
  if (in.bytesAvailable() < 2) return false;
  uint16_t n = in.readUnsignedShort();
  if (in.bytesAvailable() < n) return false;
  out = in.readUTFBytes(n);
  return true;
}

}  // namespace

void ParseMoUtil::initStrMap(const platform::ByteArray* dataZip) {
  if (loaded_ || dataZip == nullptr) return;
  loaded_ = true;
  ZipReader zip(*dataZip);
  auto mo = zip.getFile("client.mo");
  if (!mo) {
    platform::log::warn("translation catalogue: no readable \"client.mo\" in the archive; no translations");
    return;
  }
  parseCatalogue(*mo);
}

void ParseMoUtil::parseCatalogue(platform::ByteArray& in) {
  in.setEndian(platform::Endian::Little);
  in.setPosition(0);
  if (in.length() < kHeaderSize) {
    platform::log::warn("translation catalogue: {} bytes, too short for its header; dropped", in.length());
    return;
  }
  in.readUTFBytes(4);    // id
  in.readUnsignedInt();  // ver
  uint32_t type = in.readUnsignedInt();
  uint32_t num = in.readUnsignedInt();
  uint32_t msgidSize = in.readUnsignedInt();
  in.readUnsignedInt();  // msgstr_size: the translation block runs to its texts' ends
  in.readUnsignedInt();  // reserve1
  in.readUnsignedInt();  // reserve2
  if (type != Client_LanType) {
    platform::log::info("translation catalogue: type {} is not a client catalogue; ignored", type);
    return;
  }
  // Widened to 64 bits because 9 times a large entry count overflows 32. Two entries end at 32 +
  // 18 = 50.
  uint64_t tableEnd = kHeaderSize + uint64_t{kNodeSize} * num;
  if (tableEnd > in.length()) {
    platform::log::warn("translation catalogue: {} entries do not fit in {} bytes; dropped", num, in.length());
    return;
  }
  // Allocated only after the count is known to fit in the data. The whole table is read before any
  // text because readText moves the read position.
  std::vector<MoNodeInfo> nodes(num);
  for (auto& node : nodes) {
    node.flags = in.readUnsignedByte();
    node.msgid_offset = in.readUnsignedInt();
    node.msgstr_offset = in.readUnsignedInt();
  }
  // Four bytes are passed over before each text block. With the table ending at 50 and msgidSize
  // 20, ids start at 54 and translations at 78.
  const uint64_t idBlock = tableEnd + 4;
  const uint64_t strBlock = idBlock + msgidSize + 4;
  size_t skipped = 0;
  std::string src;
  std::string dst;
  for (const auto& node : nodes) {
    if (!(node.flags & (FileType_Code | FileType_Csv))) continue;
    if (!readText(in, idBlock + node.msgid_offset, src) || !readText(in, strBlock + node.msgstr_offset, dst)) {
      ++skipped;
      continue;
    }
    // The flags are bits, so 36 (32 + 4) stores the pair in both maps. A repeated source text
    // keeps its last translation.
    if (node.flags & FileType_Code) codeStrMap_[src] = dst;
    if (node.flags & FileType_Csv) configStrMap_[src] = dst;
  }
  if (skipped) platform::log::warn("translation catalogue: {} entries point outside the catalogue; skipped", skipped);
}

std::string _GT(std::string srcStr) {
  const auto& map = ParseMoUtil::getInstance().configStrMap();
  if (map.empty()) return srcStr;
  auto it = map.find(srcStr);
  if (it == map.end() || it->second.empty()) return srcStr;
  return it->second;
}

}  // namespace game
