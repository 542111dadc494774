// The program's INI settings files ("QX Path.ini", "Quarnix.ini", the local
// settings file): sections in square brackets and "key=value" lines of 8-bit
// Windows-1252 text with CR LF line ends. Section and key names are compared
// without regard to case. Sections, keys and comments the program does not
// know are kept when a file is rewritten, so options of other parts of the
// program (and of other versions) survive.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/locale.h"
#include "core/base/result.h"

namespace qx {

class IniFile {
 public:
  IniFile();  // an empty file
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Reads the file at `path`. A missing file reads as empty; a file that
  // exists but cannot be read is an error, so that it is never overwritten
  // by a file that lost its contents.
  static Result<IniFile> Load(std::string_view path);
  // As Load, but a file that cannot be read reads as empty too: for readers,
  // whose defaults then apply.
  static IniFile LoadOrEmpty(std::string_view path);
  // The file's bytes as stored on disk.
  static IniFile FromBytes(std::string_view bytes);

  // The file's bytes: "[section]" and "key=value" lines, CR LF line ends.
  std::string ToBytes() const;
  // Writes the file through a temporary beside it.
  Status Save(std::string_view path) const;

  bool SectionExists(std::string_view section) const;
  bool KeyExists(std::string_view section, std::string_view key) const;

  // Each read returns `default_value` when the key is missing or its value
  // does not parse. When a key appears twice in a section, the first counts.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view default_value) const;
  int ReadInteger(std::string_view section, std::string_view key, int default_value) const;
  // Any whole number: 0 is false, every other number true.
  bool ReadBool(std::string_view section, std::string_view key, bool default_value) const;
  // A decimal with the locale's decimal separator.
  double ReadDouble(std::string_view section, std::string_view key, double default_value,
                    const Locale& locale = CurrentLocale()) const;

  // A key that exists keeps its place and its spelling; a new key goes to
  // the end of its section, a new section to the end of the file. Line
  // breaks in a value become blanks (a break would start a new line).
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);  // 1 or 0
  void WriteDouble(std::string_view section, std::string_view key, double value,
                   const Locale& locale = CurrentLocale());

  void EraseKey(std::string_view section, std::string_view key);

 private:
  struct Impl;
  // The value as stored (8-bit bytes), or nullptr when the key is missing.
  const char* RawValue(std::string_view section, std::string_view key) const;
  void WriteRaw(std::string_view section, std::string_view key, std::string value);

  std::unique_ptr<Impl> impl_;
};

}  // namespace qx
