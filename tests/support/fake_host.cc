/*
 * Records what the commands ask of their host, so that tests can check it afterwards.
 */
#include "support/fake_host.h"

#include <stdexcept>

namespace vorerudiv::testing {

std::optional<std::string> FakeHost::chooseModelFile(std::string_view sourcePath) {
  dialogShowed.emplace_back(sourcePath);
  // A dialog without a queued answer throws instead of passing for Cancel, which is a queued
  // nullopt.
  if (dialogAnswers.empty()) throw std::logic_error("unexpected Open dialog");
  auto answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  return answer;
}

void FakeHost::setCursor(Cursor cursor) {
  cursor_ = cursor;
  cursorChanges.push_back(cursor);
}

void FakeHost::showError(std::string_view text, std::string_view caption) {
  errors.emplace_back(text);
  lastCaption = caption;
}

}  // namespace vorerudiv::testing
