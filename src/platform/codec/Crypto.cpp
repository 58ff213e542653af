/*
 * Computes MD5 and SHA-1 digests as hex text, converts bytes to and from Base64, and draws random
 * bytes, using OpenSSL for the digests and the randomness. The text and vector overloads forward
 * to the pointer forms, and the one-shot digests meet in one helper. Md5 instead carries an
 * OpenSSL context from its constructor through the update calls to hex(), which ends it. A digest
 * that fails comes back as an empty string, so callers have to test for that.
 */
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

#include "platform/codec/Base64.h"
#include "platform/codec/Hash.h"
#include "platform/codec/Random.h"
#include "platform/core/Log.h"

namespace platform::codec {

namespace {

// Writes two digits per byte, high half first: 0xAF becomes "af", and a 16-byte MD5 becomes 32
// characters.
std::string hexOf(const unsigned char* out, unsigned int len) {
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    hex.push_back(kHex[out[i] >> 4]);
    hex.push_back(kHex[out[i] & 15]);
  }
  return hex;
}

std::string digestHex(const EVP_MD* md, const uint8_t* data, size_t size) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  static const uint8_t kEmpty = 0;
  // An empty vector or view may carry a null pointer. It gets a real address here, and with size 0
  // nothing is read from it.
  if (!data) data = &kEmpty;
  if (EVP_Digest(data, size, out, &len, md, nullptr) != 1) {
    log::error("digest failed");
    return {};
  }
  return hexOf(out, len);
}

const uint8_t* bytesOf(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }

constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kB64: 'b' gives 27. The result is -1 for any other character, '=' included, and
// base64Decode relies on that to reject misplaced padding.
int b64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string md5Hex(const uint8_t* data, size_t size) { return digestHex(EVP_md5(), data, size); }
std::string md5Hex(std::string_view text) { return md5Hex(bytesOf(text), text.size()); }
std::string md5Hex(const std::vector<uint8_t>& bytes) { return md5Hex(bytes.data(), bytes.size()); }
Md5::Md5() : ctx_(EVP_MD_CTX_new()) {
  if (!ctx_ || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_md5(), nullptr) != 1) {
    log::error("digest failed");
    // update() and hex() test this flag before they touch the context, so a null context is not
    // passed on to the digest calls.
    failed_ = true;
  }
}

Md5::~Md5() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }

void Md5::update(const uint8_t* data, size_t size) {
  if (failed_ || size == 0) return;
  if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data, size) != 1) {
    log::error("digest failed");
    failed_ = true;
  }
}

// Gives the digest once. The finished context cannot be continued, so a second call returns an
// empty string.
std::string Md5::hex() {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (failed_ || EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), out, &len) != 1) {
    failed_ = true;
    return {};
  }
  failed_ = true;  // finished: later updates are ignored
  return hexOf(out, len);
}

std::string sha1Hex(const uint8_t* data, size_t size) { return digestHex(EVP_sha1(), data, size); }
std::string sha1Hex(std::string_view text) { return sha1Hex(bytesOf(text), text.size()); }
std::string sha1Hex(const std::vector<uint8_t>& bytes) { return sha1Hex(bytes.data(), bytes.size()); }

std::string base64Encode(const uint8_t* data, size_t size) {
  std::string out;
  // Each started group of three bytes takes four characters: for 4 bytes, (4 + 2) / 3 * 4 = 8.
  out.reserve((size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    // Three bytes form one 24-bit number that is cut into four 6-bit indices: 4D 61 6E gives 19,
    // 22, 5, 46, which is "TWFu".
    uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
    out.push_back(kB64[v >> 18]);
    out.push_back(kB64[(v >> 12) & 63]);
    out.push_back(kB64[(v >> 6) & 63]);
    out.push_back(kB64[v & 63]);
  }
  // One byte left fills two characters, the second with four zero bits at its end: 4D gives 19 and
  // 16, so "TQ==".
  if (size - i == 1) {
    uint32_t v = uint32_t{data[i]} << 16;
    out.push_back(kB64[v >> 18]);
    out.push_back(kB64[(v >> 12) & 63]);
    out.append("==");
  } else if (size - i == 2) {
    uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8);
    out.push_back(kB64[v >> 18]);
    out.push_back(kB64[(v >> 12) & 63]);
    out.push_back(kB64[(v >> 6) & 63]);
    out.push_back('=');
  }
  return out;
}
std::string base64Encode(std::string_view text) { return base64Encode(bytesOf(text), text.size()); }
std::string base64Encode(const std::vector<uint8_t>& bytes) { return base64Encode(bytes.data(), bytes.size()); }

// Empty text is valid and gives an empty vector, not nullopt.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    // Padding counts only in the last group. In "TQ==" pad is 2, so one byte comes out of that
    // group.
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      if (k >= 4 - pad) {
        // Padded places shift in zeros, which keeps the first byte at bits 16 to 23 whatever the
        // padding.
        v <<= 6;
        continue;
      }
      int d = b64Value(text[i + k]);
      if (d < 0) return std::nullopt;  // also catches '=' anywhere but the end
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(v));
  }
  return out;
}

bool secureRandomBytes(uint8_t* out, size_t size) {
  while (size > 0) {
    // RAND_bytes takes an int count, so larger requests go in pieces of at most INT_MAX.
    int n = size > INT_MAX ? INT_MAX : static_cast<int>(size);
    if (RAND_bytes(out, n) != 1) {
      log::error("secure random generator failed");
      return false;
    }
    out += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::vector<uint8_t> secureRandomBytes(size_t size) {
  std::vector<uint8_t> v(size);
  // Cleared so that a buffer that was not fully filled cannot pass for random bytes.
  if (!secureRandomBytes(v.data(), size)) v.clear();
  return v;
}

}  // namespace platform::codec
