// INI files on top of SimpleIni. SimpleIni keeps the file's sections, keys
// and comments in load order and writes them back, which is what lets the
// program rewrite a shared file without losing what it does not know.
#include "core/workspace/ini_file.h"

#include <algorithm>
#include <limits>
#include <optional>

// Plain 8-bit storage (no UTF-8 conversion), implementation in this file.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "core/base/number_format.h"
#include "core/base/text_encoding.h"
#include "core/base/text_util.h"
#include "core/workspace/file_io.h"

namespace qx {
namespace {

constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

// A value enclosed in matching quotes is read without them, as the Windows
// profile functions do.
std::string_view WithoutQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// A section line that lacks its "]" is closed at the end of its line, as the
// Windows profile functions read it. Left open, the parser takes the section
// name on through the next key, so every rewrite of the file would add a line
// and the keys would end up in a section nobody can name.
std::string CloseSectionLines(std::string_view bytes) {
  std::string closed;
  closed.reserve(bytes.size());
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
    const std::string_view line = bytes.substr(start, end - start);
    closed += line;
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line[first] == '[' &&
        line.find(']', first) == std::string_view::npos) {
      closed += ']';
    }
    const std::size_t next = std::min(bytes.find_first_not_of("\r\n", end), bytes.size());
    closed += bytes.substr(end, next - end);
    start = next;
  }
  return closed;
}

}  // namespace

struct IniFile::Impl {
  // CSimpleIniA compares names ignoring the case of ASCII letters (the
  // CSimpleIniCaseA variant is the case-sensitive one). Duplicate keys are
  // kept as loaded so that the first one can win, as on Windows.
  Impl() : store(/*a_bIsUtf8=*/false, /*a_bMultiKey=*/true, /*a_bMultiLine=*/false) {
    store.SetSpaces(false);
    store.SetQuotes(false);
  }

  CSimpleIniA store;
  bool utf8 = false;  // the file began with a UTF-8 signature

  std::string Stored(std::string_view utf8_text) const {
    return utf8 ? std::string(utf8_text) : Utf8ToCp1252(utf8_text);
  }
};

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

Result<IniFile> IniFile::Load(std::string_view path) {
  std::error_code error;
  const bool exists = std::filesystem::exists(PathFromUtf8(path), error);
  if (!exists && !error) return IniFile();
  const auto bytes = ReadFileBytes(PathFromUtf8(path));
  if (!bytes) return bytes.error();
  return FromBytes(*bytes);
}

IniFile IniFile::LoadOrEmpty(std::string_view path) {
  const auto bytes = ReadFileBytes(PathFromUtf8(path));
  return bytes ? FromBytes(*bytes) : IniFile();
}

IniFile IniFile::FromBytes(std::string_view bytes) {
  IniFile file;
  // A signature written twice counts once; the parser would skip a second
  // one on its own and read the line after it differently from this file.
  while (bytes.starts_with(kUtf8Signature)) {
    file.impl_->utf8 = true;
    bytes.remove_prefix(kUtf8Signature.size());
  }
  const std::string closed = CloseSectionLines(bytes);
  if (file.impl_->store.LoadData(closed.data(), closed.size()) < 0) file.impl_->store.Reset();
  return file;
}

std::string IniFile::ToBytes() const {
  std::string saved;
  impl_->store.Save(saved, /*a_bAddSignature=*/false);
  // SimpleIni ends lines with LF on this platform and puts blank lines
  // between sections; the program's files have neither.
  std::string bytes = impl_->utf8 ? std::string(kUtf8Signature) : std::string();
  for (const std::string& line : SplitLines(saved)) {
    if (TrimBlanks(line).empty()) continue;
    bytes += line;
    bytes += kLineBreak;
  }
  return bytes;
}

Status IniFile::Save(std::string_view path) const {
  return SaveFileSafely(PathFromUtf8(path), ToBytes());
}

bool IniFile::SectionExists(std::string_view section) const {
  return impl_->store.GetSection(impl_->Stored(section).c_str()) != nullptr;
}

bool IniFile::KeyExists(std::string_view section, std::string_view key) const {
  return RawValue(section, key) != nullptr;
}

const char* IniFile::RawValue(std::string_view section, std::string_view key) const {
  return impl_->store.GetValue(impl_->Stored(section).c_str(), impl_->Stored(key).c_str(), nullptr);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view default_value) const {
  const char* raw = RawValue(section, key);
  if (raw == nullptr) return std::string(default_value);
  const std::string_view value = WithoutQuotes(raw);
  return impl_->utf8 ? std::string(value) : Cp1252ToUtf8(value);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int default_value) const {
  const char* raw = RawValue(section, key);
  if (raw == nullptr) return default_value;
  const std::optional<long long> value = ParseInteger(WithoutQuotes(raw));
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max()) {
    return default_value;
  }
  return static_cast<int>(*value);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool default_value) const {
  return ReadInteger(section, key, default_value ? 1 : 0) != 0;
}

double IniFile::ReadDouble(std::string_view section, std::string_view key, double default_value,
                           const Locale& locale) const {
  const char* raw = RawValue(section, key);
  if (raw == nullptr) return default_value;
  return ParseNumber(WithoutQuotes(raw), locale).value_or(default_value);
}

void IniFile::WriteRaw(std::string_view section, std::string_view key, std::string value) {
  for (char& c : value) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  const std::string stored_section = impl_->Stored(section);
  std::string stored_key = impl_->Stored(key);
  // Replacing a key makes SimpleIni take the new spelling; the file keeps
  // the spelling it had.
  if (const CSimpleIniA::TKeyVal* keys = impl_->store.GetSection(stored_section.c_str())) {
    const auto existing = keys->find(CSimpleIniA::Entry(stored_key.c_str()));
    if (existing != keys->end()) stored_key = existing->first.pItem;
  }
  impl_->store.SetValue(stored_section.c_str(), stored_key.c_str(), value.c_str(), nullptr,
                        /*a_bForceReplace=*/true);
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  WriteRaw(section, key, impl_->Stored(value));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteRaw(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteRaw(section, key, value ? "1" : "0");
}

void IniFile::WriteDouble(std::string_view section, std::string_view key, double value,
                          const Locale& locale) {
  WriteRaw(section, key, FormatGeneral(value, locale));
}

void IniFile::EraseKey(std::string_view section, std::string_view key) {
  impl_->store.Delete(impl_->Stored(section).c_str(), impl_->Stored(key).c_str(),
                      /*bRemoveEmpty=*/false);
}

}  // namespace qx
