#pragma once

#include <string>
#include <string_view>

namespace vorerudiv {

class Document;
class FileSystem;

/// The text file bytes of a self-contained multi-part document of `model`, a boxed model whose
/// file is named `modelName`: the model's lines, after a "0 FILE modelName" line unless its
/// first line begins a file, then for each box variant a placement names "0 FILE " + the name
/// as first written and the variant file's lines. Variants named by embedded variants are
/// embedded too; each name once, compared ignoring case, and none the model defines itself.
/// A variant the library under `baseDir` lacks, or whose name leads out of it, is left out.
/// Raises the open error of a variant file that exists but cannot be read.
std::string embeddedDocument(FileSystem& fileSystem, std::string_view baseDir, const Document& model,
                             std::string_view modelName);

}  // namespace vorerudiv
