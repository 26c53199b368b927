// Open and AutoCheck of a synthetic model in the real window, against the same two commands over
// a bare session as the command-line program runs them. Each iteration is one whole run: the
// model is opened, auto-checked, and the window has painted what the commands left.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <filesystem>
#include <optional>

#include "boxing/auto_check.h"
#include "commands/command_boundary.h"
#include "commands/file_commands.h"
#include "commands/host.h"
#include "commands/session.h"
#include "platform/local_file_system.h"
#include "synthetic_model.h"
#include "window/open_dialog.h"
#include "window/t_form1.h"

namespace vorerudiv {
namespace {

// The model every benchmark of a size shares, written once.
std::string modelDirectory(int placements) {
  const std::string directory =
      (std::filesystem::temp_directory_path() / ("vorerudiv-bench-window-" + std::to_string(placements))).string();
  // The model file is written last, so finding it means the library is there too. A directory from
  // an earlier run is reused as it stands; after a change to the generator, delete it to get new
  // data.
  if (!std::filesystem::exists(directory + "/model.ldr")) bench::writeSyntheticModel(directory, 300, placements);
  return directory;
}

// Takes the user's place in the open dialog: execute returns the fixed path at once, whatever
// parent and source path it is given.
class ModelAnswer : public OpenDialog {
 public:
  explicit ModelAnswer(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> execute(QWidget* /*parent*/, std::string_view /*sourcePath*/) override { return path_; }

 private:
  std::string path_;
};

// Gives the bare session the same fixed answer as ModelAnswer gives the window. Cursor changes,
// errors and close requests do nothing.
class QuietHost : public Host {
 public:
  explicit QuietHost(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> chooseModelFile(std::string_view /*sourcePath*/) override { return path_; }
  Cursor cursor() const override { return Cursor::Normal; }
  void setCursor(Cursor /*cursor*/) override {}
  void showError(std::string_view /*text*/, std::string_view /*caption*/) override {}
  void requestClose() override {}

 private:
  std::string path_;
};

void windowOpenAndAutoCheck(benchmark::State& state) {
  const std::string directory = modelDirectory(static_cast<int>(state.range(0)));
  LocalFileSystem fileSystem;
  std::unique_ptr<TForm1> form;
  for (auto _ : state) {
    state.PauseTiming();
    // Destroys the old form before the next is built. Assignment alone would construct the new one
    // first, with two loaded models in memory at once.
    form.reset();
    form = std::make_unique<TForm1>(fileSystem, directory + "/vorerudiv",
                                    std::make_unique<ModelAnswer>(directory + "/model.ldr"));
    form->txtBaseDir->setText(QString::fromStdString(directory + "/ldraw"));
    form->show();
    // Handles the events that showing the window has queued, so that they do not fall into the
    // timed part.
    QApplication::processEvents();
    state.ResumeTiming();
    QTest::mouseClick(form->cmdOpen, Qt::LeftButton);
    // The click is delivered directly, but repaints it asks for wait in the event queue; running
    // them here counts the painting in the time.
    QApplication::processEvents();
    QTest::mouseClick(form->cmdFittings, Qt::LeftButton);
    QApplication::processEvents();
    benchmark::DoNotOptimize(form->session().BoxedTotal);
  }
  form.reset();
}

void sessionOpenAndAutoCheck(benchmark::State& state) {
  const std::string directory = modelDirectory(static_cast<int>(state.range(0)));
  LocalFileSystem fileSystem;
  QuietHost host(directory + "/model.ldr");
  std::unique_ptr<Session> session;
  for (auto _ : state) {
    state.PauseTiming();
    // As in the window benchmark, the old session goes while the clock is paused, and the next one
    // starts with no model open.
    session.reset();
    session = std::make_unique<Session>(fileSystem, host, directory + "/vorerudiv");
    session->txtBaseDir = directory + "/ldraw";
    state.ResumeTiming();
    runCommand(*session, cmdOpenClick);
    runCommand(*session, cmdFittingsClick);
    benchmark::DoNotOptimize(session->BoxedTotal);
  }
  session.reset();
}

// The argument is the number of placements. A fixed count of one iteration keeps the library from
// repeating the run until it has gathered enough time.
BENCHMARK(windowOpenAndAutoCheck)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(sessionOpenAndAutoCheck)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace vorerudiv

int main(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
  // With offscreen no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
