#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace vorerudiv {

class FileSystem;

/// Which LDraw colour codes let what lies behind a part show through it. A library's
/// LDConfig.ldr names them: every colour it defines with an ALPHA below 255. Without that file
/// the standard palette's transparent range 32 to 47 stands in. Direct colours 0x3RRGGBB are
/// transparent in either case.
class ColourTable {
 public:
  /// The table of a library without LDConfig.ldr.
  ColourTable() = default;
  /// The table of the LDConfig.ldr bytes; lines that define no colour are passed over.
  static ColourTable fromLdConfig(std::string_view bytes);

  bool isTransparent(std::int32_t colour) const;

 private:
  bool fromLibrary_ = false;
  std::unordered_set<std::int32_t> transparent_;
};

/// The table of the library below `baseDir`: from its LDConfig.ldr when it has one. Raises the
/// open error when that file exists and cannot be read.
ColourTable readColourTable(FileSystem& fileSystem, std::string_view baseDir);

}  // namespace vorerudiv
