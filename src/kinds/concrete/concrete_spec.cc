/*
 * Converts the ten specification fields of a ConcreteData to and from the lines of a ".spec" file.
 * WriteSpecification and ReadSpecification walk the same run of Field values starting at
 * kFirstSpecField, so a file written by one reads back into the same fields. SaveSpecification
 * settles the file name with SpecFilePath before writing; LoadSpecification reads the bytes and
 * hands them to ReadSpecification.
 */
#include "kinds/concrete/concrete_spec.h"

#include "core/base/safe_save.h"
#include "core/base/text_util.h"
#include "core/files/text_file_reader.h"
#include "core/files/text_file_writer.h"

namespace qx::concrete {
namespace {

// Index 0 is kFirstSpecField and each later index the next Field value, so the ten spec fields
// must sit together in that order in the enumeration.
Field SpecField(int index) {
  return static_cast<Field>(static_cast<int>(kFirstSpecField) + index);
}

}  // namespace

std::filesystem::path SpecFilePath(const std::filesystem::path& chosen) {
  const std::string name = chosen.filename().string();
  // The size check keeps substr in range: a name shorter than ".spec" is always extended, and
  // "MIX.SPEC" is returned as chosen.
  if (name.size() >= kSpecExtension.size() &&
      EqualsIgnoreCase(std::string_view(name).substr(name.size() - kSpecExtension.size()),
                       kSpecExtension)) {
    return chosen;
  }
  std::filesystem::path path = chosen;
  path += std::string(kSpecExtension);
  return path;
}

std::string WriteSpecification(const ConcreteData& data) {
  TextFileWriter writer;
  for (int index = 0; index < kSpecFieldCount; ++index)
    writer.WriteLine(data[SpecField(index)]);
  return writer.Bytes();
}

void ReadSpecification(std::string_view bytes, ConcreteData& data) {
  TextFileReader reader{std::string(bytes)};
  for (int index = 0; index < kSpecFieldCount; ++index)
    data[SpecField(index)] = reader.ReadLine();
}

Status SaveSpecification(const ConcreteData& data, const std::filesystem::path& chosen) {
  const std::filesystem::path path = SpecFilePath(chosen);
  const Status saved = SaveFileSafely(path, WriteSpecification(data));
  // The writer's own message follows the full path, after one blank.
  if (!saved) return Error{"error opening " + path.string() + " " + saved.error().message};
  return Status::Ok();
}

Status LoadSpecification(const std::filesystem::path& path, ConcreteData& data) {
  auto bytes = ReadFileBytes(path);
  // On a read failure the error passes through and `data` is left as it was; only a successful
  // read replaces all ten fields.
  if (!bytes) return bytes.error();
  ReadSpecification(bytes.value(), data);
  return Status::Ok();
}

}  // namespace qx::concrete
