#pragma once

#include <string_view>

namespace vorerudiv::fuzzing {

/// Reports a broken property with the text it concerns, bytes outside printable ASCII escaped,
/// and aborts, so that libFuzzer keeps the input as a crash.
[[noreturn]] void fail(std::string_view property, std::string_view text = {});

inline void require(bool holds, std::string_view property, std::string_view text = {}) {
  if (!holds) fail(property, text);
}

/// True when `message` is exactly the conversion error for `text` of `kind` ("integer",
/// "floating point").
bool isConversionMessage(std::string_view message, std::string_view text, std::string_view kind);

}  // namespace vorerudiv::fuzzing
