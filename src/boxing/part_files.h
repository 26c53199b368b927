#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "boxing/fitting_library.h"

namespace vorerudiv {

/// The box-folder files of each part name one AutoCheck meets, their paths built and their
/// existence asked once per name: a model of a million placements names a few hundred parts.
class PartFiles {
 public:
  using Id = std::uint32_t;

  PartFiles(FittingLibrary& library, std::string_view baseDir) : library_(library), baseDir_(baseDir) {}

  /// The number of a part name (field 15, more than four characters), the same for equal names.
  Id id(std::string_view partName);
  const std::string& name(Id part) const { return parts_[part].name; }
  /// `BaseDir` + "Parts\B\" + stem + ".nfo".
  const std::string& fittingPath(Id part) { return parts_[part].fittingPath; }
  /// `BaseDir` + "Parts\B\" + stem + ".dat".
  const std::string& probePath(Id part);
  bool hasFitting(Id part);
  bool hasProbe(Id part);
  /// The fitting file, which exists. Raises the open error.
  FittingLibrary::FittingFile& fitting(Id part);

 private:
  struct Part {
    std::string name;
    std::string fittingPath;
    std::string probePath;                             // empty until asked for
    signed char fittingExists = -1, probeExists = -1;  // -1 until asked for
    FittingLibrary::FittingFile* fitting = nullptr;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  FittingLibrary& library_;
  std::string baseDir_;
  std::vector<Part> parts_;
  std::unordered_map<std::string, Id, NameHash, std::equal_to<>> ids_;
};

}  // namespace vorerudiv
