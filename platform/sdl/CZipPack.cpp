// A zip archive read through libzip.
#include "platform/sdl/CZipPack.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace {
// Entries bigger than this are taken as a damaged directory rather than allocated.
constexpr zip_uint64_t kMaxEntrySize = 1ull << 30;
}

// Indexes the directory once, mapping each normalised name to its entry number, so Contains and
// Read need no search through the archive.
std::unique_ptr<CZipPack> CZipPack::Open(const std::string& path, const char* password, std::string* error) {
  int code = 0;
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    // A failed zip_open leaves no archive to ask, only a code; the message is copied out before
    // zip_error_fini releases it.
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    if (error) *error = zip_error_strerror(&err);
    zip_error_fini(&err);
    return nullptr;
  }
  if (password && *password) zip_set_default_password(archive, password);
  // From here the pack owns the archive, and its destructor closes it.
  std::unique_ptr<CZipPack> pack(new CZipPack(archive, path));
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name) continue;
    // The first of two entries that differ only in case or separator wins.
    pack->entries.emplace(NormalName(name), static_cast<unsigned long long>(i));
  }
  return pack;
}

CZipPack::CZipPack(zip* a, std::string p) : archive(a), path(std::move(p)) {}

CZipPack::~CZipPack() { zip_discard(archive); }

// Open and the lookups must share this form, or names would not match: ".\Data\A.PNG" becomes
// "./data/a.png", then "data/a.png". Only ASCII letters are lowered; other bytes pass unchanged.
std::string CZipPack::NormalName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    out.push_back(c);
  }
  while (out.starts_with("./")) out.erase(0, 2);
  while (out.starts_with('/')) out.erase(0, 1);
  return out;
}

bool CZipPack::Contains(std::string_view name) const { return entries.count(NormalName(name)) != 0; }

// The caller owns the result and releases it with free. An unknown name returns null and leaves
// *error untouched, unlike a failed read.
void* CZipPack::Read(std::string_view name, DWORD* size, std::string* error) const {
  const auto it = entries.find(NormalName(name));
  if (it == entries.end()) return nullptr;
  zip_stat_t st;
  zip_stat_init(&st);
  // The size limit also keeps the extra byte below from overflowing and the length within a DWORD.
  if (zip_stat_index(archive, it->second, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntrySize) {
    if (error) *error = "bad directory entry";
    return nullptr;
  }
  zip_file_t* file = zip_fopen_index(archive, it->second, 0);
  if (!file) {
    if (error) *error = zip_strerror(archive);
    return nullptr;
  }
  auto* data = static_cast<unsigned char*>(std::malloc(st.size + 1));
  zip_uint64_t got = 0;
  // One zip_fread may deliver less than asked, so reading goes on until the stated size, an early
  // end or an error.
  while (data && got < st.size) {
    const zip_int64_t n = zip_fread(file, data + got, st.size - got);
    if (n <= 0) break;
    got += static_cast<zip_uint64_t>(n);
  }
  const bool whole = data && got == st.size;
  // The message belongs to the open file, so it is copied before zip_fclose.
  if (!whole && error) *error = data ? zip_file_strerror(file) : "out of memory";
  zip_fclose(file);
  if (!whole) {
    std::free(data);
    return nullptr;
  }
  // The zero byte is not counted in *size: a 5-byte entry takes 6 bytes, and an empty one still
  // returns a non-null buffer.
  data[st.size] = 0;
  if (size) *size = static_cast<DWORD>(st.size);
  return data;
}
