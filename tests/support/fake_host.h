#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "commands/host.h"

namespace vorerudiv::testing {

/// A host that answers the Open dialog from a queue and records what a window would show.
class FakeHost : public Host {
 public:
  std::optional<std::string> chooseModelFile(std::string_view sourcePath) override;
  Cursor cursor() const override { return cursor_; }
  void setCursor(Cursor cursor) override;
  void showError(std::string_view text, std::string_view caption) override;
  void requestClose() override { ++closeRequests; }

  /// Answers of the next Open dialogs; nothing stands for Cancel.
  std::deque<std::optional<std::string>> dialogAnswers;
  std::vector<std::string> dialogShowed;  ///< the source path each dialog showed
  std::vector<Cursor> cursorChanges;
  std::vector<std::string> errors;  ///< error box texts
  std::string lastCaption;
  int closeRequests = 0;

 private:
  Cursor cursor_ = Cursor::Normal;
};

}  // namespace vorerudiv::testing
