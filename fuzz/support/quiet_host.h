#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/host.h"

namespace vorerudiv::fuzzing {

/// A host with no window: the Open dialog is always cancelled, error boxes are recorded.
class QuietHost : public Host {
 public:
  std::optional<std::string> chooseModelFile(std::string_view) override { return std::nullopt; }
  Cursor cursor() const override { return cursor_; }
  void setCursor(Cursor cursor) override { cursor_ = cursor; }
  void showError(std::string_view text, std::string_view) override { errors.emplace_back(text); }
  void requestClose() override {}

  std::vector<std::string> errors;

 private:
  Cursor cursor_ = Cursor::Normal;
};

}  // namespace vorerudiv::fuzzing
