/*
 * Lets tests drive a real form with file choices coming from a queue and errors going into a list.
 * A test queues a path, clicks a button, then reads the session's log and document back as
 * strings. The form owns both replacements, while the fixture keeps plain pointers to them.
 */
#include "window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <stdexcept>

#include "window/activity_log_view.h"
#include "window/check_list_view.h"

namespace vorerudiv::testing {

std::optional<std::string> AnsweringOpenDialog::execute(QWidget* /*parent*/, std::string_view sourcePath) {
  showed.emplace_back(sourcePath);
  // Running out of answers throws, so an unplanned dialog is not mistaken for Cancel, which is a
  // queued nullopt.
  if (answers.empty()) throw std::logic_error("unexpected Open dialog");
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordingErrorBox::show(QWidget* parent, std::string_view text, std::string_view caption) {
  const auto& form = dynamic_cast<const TForm1&>(*parent);
  const auto placed = form.memActivityLog->placedLines();
  // The state is captured during the call, before the form can move on; an empty log view records
  // 0.
  shown.push_back({std::string(text), std::string(caption), busyCursorShown(), form.chklstInfile->model()->rowCount(),
                   placed.empty() ? 0 : placed.back().index});
}

WindowTest::WindowTest() {
  dir.write("bin/.keep", "");
  auto answering = std::make_unique<AnsweringOpenDialog>();
  auto recording = std::make_unique<RecordingErrorBox>();
  // Take the plain pointers before the moves below, which leave both unique_ptrs null.
  dialog = answering.get();
  errorBox = recording.get();
  form = std::make_unique<TForm1>(fileSystem, dir.file("bin/vorerudiv"), std::move(answering), std::move(recording));
}

void WindowTest::type(QWidget* field, const QString& text) { QTest::keyClicks(field, text); }

void WindowTest::click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

void WindowTest::openModel(std::string_view relative, std::string_view bytes) {
  dir.write(relative, bytes);
  // The answer must be queued before the click, or execute finds none and throws.
  dialog->answers.emplace_back(dir.file(relative));
  click(form->cmdOpen);
}

std::vector<std::string> WindowTest::logLines() const {
  std::vector<std::string> lines;
  for (size_t i = 0; i < form->session().log.count(); ++i) lines.emplace_back(form->session().log.line(i));
  return lines;
}

std::vector<std::string> WindowTest::documentLines() const {
  std::vector<std::string> lines;
  const Document& document = form->session().document;
  for (size_t i = 0; i < document.count(); ++i) lines.emplace_back(document.line(i));
  return lines;
}

}  // namespace vorerudiv::testing
