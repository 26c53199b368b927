#pragma once

#include <iosfwd>

#include "fit/fit_options.h"

namespace vorerudiv {

class FileSystem;
class VariantCheck;

/// Runs the generator: for each part (the named ones, or every file of parts/) one line on
/// `out` saying how many of its files were written or kept, or why the part was skipped; every 100 parts a progress
/// line on `progress`; at the end a summary on `out`. Returns 0, or 1 when a file could not be
/// written. Raises Error when the directory holds no parts/ folder. A part any of whose variants
/// `check` refuses (or cannot check, raising NotAnalysable) is skipped with the reason, and the
/// summary counts the variants verified and refused; without a check every variant is written.
/// Parts are analysed and checked on several threads at once, `fileSystem` called one call at a
/// time; what is written and said comes in the order of the parts whatever the threads do.
int runFit(FileSystem& fileSystem, const FitOptions& options, std::ostream& out, std::ostream& progress,
           VariantCheck* check = nullptr);

}  // namespace vorerudiv
