/*
 * Reads zip archives from memory through libzip and writes them by hand. open() takes over the
 * bytes, walks the directory once and builds both the entry list and a map from decoded name to
 * libzip index; contains() and read() work from that map. The writer only collects items in add().
 * finish() then encodes names, compresses, and lays out local records, central directory and end
 * record in that order. Single entries that cannot be used are logged and skipped on both sides,
 * while the rest of the archive goes on.
 */
#include "platform/codec/Zip.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <unordered_map>

#include "platform/codec/Zlib.h"
#include "platform/core/Log.h"

namespace platform::codec {

namespace {

// No packaged entry comes near this; a larger size in the directory is damage, not data.
constexpr uint64_t kMaxEntrySize = 256u << 20;

// For failures worth a log line. read() bypasses it for an unknown name, so a plain lookup miss is
// not logged.
void fail(std::string* error, const std::string& reason) {
  log::warn("zip: {}", reason);
  if (error) *error = reason;
}

bool isAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isUtf8(const std::string& s) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte fixes the length. 0 marks bytes that cannot start a character: stray
    // continuation bytes, 0xc0, 0xc1 and those above 0xf4.
    size_t len = c < 0x80                   ? 1
                 : (c >= 0xc2 && c <= 0xdf) ? 2
                 : (c >= 0xe0 && c <= 0xef) ? 3
                 : (c >= 0xf0 && c <= 0xf4) ? 4
                                            : 0;
    // A character cut off by the end of the string is refused before its missing bytes are read.
    if (len == 0 || len > n - i) return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
    i += len;
  }
  return true;
}

}  // namespace

struct ZipArchive::Impl {
  std::vector<uint8_t> bytes;  // libzip reads from here; must outlive the archive handle
  zip_t* archive = nullptr;
  std::unordered_map<std::string, zip_uint64_t> index;
  ~Impl() {
    // This body runs before the members are destroyed, so the handle is gone before the bytes it
    // reads from. Discarding closes it without writing anything.
    if (archive) zip_discard(archive);
  }
};

ZipArchive::ZipArchive() : impl_(std::make_unique<Impl>()) {}
ZipArchive::~ZipArchive() = default;

std::unique_ptr<ZipArchive> ZipArchive::open(std::vector<uint8_t> bytes, std::string* error) {
  if (bytes.empty()) {
    fail(error, "no archive bytes");
    return nullptr;
  }
  std::unique_ptr<ZipArchive> za(new ZipArchive());
  Impl& impl = *za->impl_;
  impl.bytes = std::move(bytes);

  zip_error_t zerr;
  zip_error_init(&zerr);
  // The bytes are already in their final place, since libzip keeps this pointer. The 0 tells it
  // not to free the buffer, which the vector owns.
  zip_source_t* src = zip_source_buffer_create(impl.bytes.data(), impl.bytes.size(), 0, &zerr);
  if (!src) {
    fail(error, std::string("cannot read buffer: ") + zip_error_strerror(&zerr));
    zip_error_fini(&zerr);
    return nullptr;
  }
  impl.archive = zip_open_from_source(src, ZIP_RDONLY, &zerr);
  if (!impl.archive) {
    fail(error, std::string("cannot open archive: ") + zip_error_strerror(&zerr));
    // libzip takes over the source only when opening succeeds, so on failure it is still ours to
    // free.
    zip_source_free(src);
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_error_fini(&zerr);

  zip_int64_t count = zip_get_num_entries(impl.archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    auto idx = static_cast<zip_uint64_t>(i);
    const char* rawName = zip_get_name(impl.archive, idx, ZIP_FL_ENC_RAW);
    const char* strictName = zip_get_name(impl.archive, idx, ZIP_FL_ENC_STRICT);
    zip_stat_t st;
    if (!rawName || !strictName || zip_stat_index(impl.archive, idx, ZIP_FL_ENC_RAW, &st) != 0) {
      log::warn("zip: entry {} has an unreadable directory record; skipped", i);
      continue;
    }
    std::string raw(rawName);
    // Take a name of the bytes D6 D0 without the UTF-8 flag: the strict reading turns them into
    // CP437 characters and differs from the raw bytes, so they are decoded as GBK and become
    // U+4E2D.
    std::string name;
    // The strict reading differs from the raw bytes exactly when a non-ASCII name lacks the UTF-8 flag.
    if (isAscii(raw) || (raw == strictName && isUtf8(raw))) {
      name = raw;
    } else if (auto decoded = gb2312ToUtf8(raw)) {
      name = *decoded;
    } else {
      log::warn("zip: entry {} has a name that is neither UTF-8 nor GB2312; skipped", i);
      continue;
    }
    if (impl.index.count(name)) {
      log::warn("zip: duplicate entry \"{}\"; the first one is kept", name);
      continue;
    }
    // The map keeps libzip's own index, because skipped entries make positions in entries_ drift
    // away from it.
    impl.index.emplace(name, idx);
    Entry e;
    e.name = name;
    e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    e.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    e.directory = !name.empty() && name.back() == '/';
    za->entries_.push_back(std::move(e));
  }
  return za;
}

bool ZipArchive::contains(const std::string& name) const { return impl_->index.count(name) != 0; }

std::optional<std::vector<uint8_t>> ZipArchive::read(const std::string& name, std::string* error) const {
  auto it = impl_->index.find(name);
  if (it == impl_->index.end()) {
    if (error) *error = "no entry named \"" + name + "\"";
    return std::nullopt;
  }
  zip_stat_t st;
  if (zip_stat_index(impl_->archive, it->second, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    fail(error, "cannot stat entry \"" + name + "\"");
    return std::nullopt;
  }
  // Tested before the buffer is allocated, because the size comes from the archive itself. The
  // limit is 268435456 bytes.
  if (st.size > kMaxEntrySize) {
    fail(error, "entry \"" + name + "\" claims " + std::to_string(st.size) + " bytes");
    return std::nullopt;
  }
  zip_file_t* f = zip_fopen_index(impl_->archive, it->second, 0);
  if (!f) {
    fail(error, "cannot open entry \"" + name + "\": " + zip_strerror(impl_->archive));
    return std::nullopt;
  }
  // An entry of size 0 skips the loop and yields an empty vector, which differs from nullopt.
  std::vector<uint8_t> out(static_cast<size_t>(st.size));
  size_t got = 0;
  bool ok = true;
  while (got < out.size()) {
    zip_int64_t n = zip_fread(f, out.data() + got, out.size() - got);
    // 0 here means that the data ended before the stated size, and a negative value is a read
    // error.
    if (n <= 0) {
      ok = false;
      break;
    }
    got += static_cast<size_t>(n);
  }
  // One more read reaches the end of the stream, where the CRC is checked.
  uint8_t extra;
  // Only 0 is good: 1 means there is more data than the directory stated, and -1 a failed check.
  if (ok && zip_fread(f, &extra, 1) != 0) ok = false;
  // The error text belongs to the file handle, so it is fetched before the handle is closed.
  if (!ok) fail(error, "entry \"" + name + "\" is damaged: " + zip_file_strerror(f));
  zip_fclose(f);
  if (!ok) return std::nullopt;
  return out;
}

// ZipWriter: the plain format (no zip64), written directly so that names go out byte for byte.

namespace {

// Zip fields are little-endian: 0x0800 goes out as 00 08, and put32 sends its low half first, so
// 0x04034b50 becomes 50 4B 03 04.
void put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, x & 0xffff);
  put16(v, x >> 16);
}

}  // namespace

void ZipWriter::add(const std::string& name, const std::vector<uint8_t>& data, bool deflated) {
  items_.push_back({name, data, deflated});
}

// Leaves items_ as it is, so a second call builds the archive again. The name encoding set at the
// time of this call applies to all items, whenever they were added.
std::vector<uint8_t> ZipWriter::finish() {
  constexpr uint32_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
  std::vector<uint8_t> out, central;
  uint16_t count = 0;
  for (const Item& item : items_) {
    std::string name = item.name;
    if (gb2312_) {
      auto enc = utf8ToGb2312(item.name);
      if (!enc) {
        log::error("zip writer: \"{}\" has no GB2312 form; left out", item.name);
        continue;
      }
      name = *enc;
    }
    // Name length and entry count are 16-bit fields and sizes are 32-bit ones, so anything larger
    // could not be recorded.
    if (name.size() > 0xffff || item.data.size() > 0xfffffffeu || count == 0xffff) {
      log::error("zip writer: \"{}\" does not fit the plain zip format; left out", item.name);
      continue;
    }
    std::vector<uint8_t> body;
    uint16_t method = 0;
    // Empty data is stored with method 0, which keeps its body at zero bytes; a deflated empty
    // stream would not be.
    if (item.deflated && !item.data.empty()) {
      body = deflateRaw(item.data.data(), item.data.size());
      method = 8;
    } else {
      body = item.data;
    }
    uint32_t crc = static_cast<uint32_t>(crc32(0, item.data.data(), static_cast<uInt>(item.data.size())));
    // Bit 0x0800 declares the name as UTF-8. GBK names go without it, which sends them through the
    // GBK branch when open() reads them back.
    uint16_t flags = (!gb2312_ && !isAscii(name)) ? 0x0800 : 0;
    size_t offset = out.size();
    // 30 is the fixed length of a local header. Items written before the stop still get their
    // directory and end record.
    if (offset + 30 + name.size() + body.size() > 0xfffffffeu) {
      log::error("zip writer: archive passes 4 GB at \"{}\"; stopped", item.name);
      break;
    }
    // One writer for both records keeps their shared fields equal. A local header takes 30 bytes
    // plus the name, a central one 46 plus the name.
    auto header = [&](std::vector<uint8_t>& v, bool centralRecord) {
      put32(v, centralRecord ? 0x02014b50 : 0x04034b50);
      if (centralRecord) put16(v, 20);  // made by
      put16(v, 20);                     // needed to extract
      put16(v, flags);
      put16(v, method);
      put16(v, 0);  // time
      put16(v, kDosDate);
      put32(v, crc);
      put32(v, static_cast<uint32_t>(body.size()));
      put32(v, static_cast<uint32_t>(item.data.size()));
      put16(v, static_cast<uint32_t>(name.size()));
      put16(v, 0);  // extra
      if (centralRecord) {
        put16(v, 0);  // comment
        put16(v, 0);  // disk
        put16(v, 0);  // internal attributes
        // 0x10 is the DOS directory attribute, given to names that end in a slash.
        put32(v, !name.empty() && name.back() == '/' ? 0x10 : 0);
        put32(v, static_cast<uint32_t>(offset));
      }
      v.insert(v.end(), name.begin(), name.end());
    };
    header(out, false);
    out.insert(out.end(), body.begin(), body.end());
    header(central, true);
    // Counts written items only, so the end record agrees with the central directory.
    ++count;
  }
  size_t cdOffset = out.size();
  out.insert(out.end(), central.begin(), central.end());
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  // The count appears twice: entries on this disk and entries in total, equal in a single-volume
  // archive.
  put16(out, count);
  put16(out, count);
  put32(out, static_cast<uint32_t>(central.size()));
  put32(out, static_cast<uint32_t>(cdOffset));
  put16(out, 0);
  return out;
}

}  // namespace platform::codec
