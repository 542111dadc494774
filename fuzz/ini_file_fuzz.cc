// INI settings files: any bytes, then the reads and a rewrite the program
// makes of them.
#include <string>

#include "core/workspace/ini_file.h"
#include "fuzz_check.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qx;
  IniFile file = IniFile::FromBytes(fuzz::Bytes(data, size));
  (void)file.SectionExists("Main");
  (void)file.ReadString("Main", "Key", "default");
  (void)file.ReadInteger("Main", "Key", 7);
  (void)file.ReadBool("Main", "Key", true);
  (void)file.ReadDouble("Main", "Key", 0.5);

  // Rewriting a file settles at once: the first rewrite may drop what the
  // parser could not make sense of, but a file must not change with every
  // rewrite. Left out: a UTF-8 signature anywhere but at the start, where a
  // rewrite can turn a key named by it into the file's own signature.
  const std::string_view bytes = fuzz::Bytes(data, size);
  if (bytes.find("\xEF\xBB\xBF", 1) == std::string_view::npos) {
    const std::string saved = IniFile::FromBytes(file.ToBytes()).ToBytes();
    QX_FUZZ_CHECK(IniFile::FromBytes(saved).ToBytes() == saved);
  }

  // A value the program writes is the value it reads back.
  file.WriteString("Main", "Key", "a value");
  file.WriteInteger("Main", "Number", -12);
  file.EraseKey("Main", "Gone");
  const IniFile rewritten = IniFile::FromBytes(file.ToBytes());
  QX_FUZZ_CHECK(rewritten.ReadString("Main", "Key", "") == "a value");
  QX_FUZZ_CHECK(rewritten.ReadInteger("Main", "Number", 0) == -12);
  return 0;
}
