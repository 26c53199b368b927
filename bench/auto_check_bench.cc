// AutoCheck over a synthetic model of many placements of few parts, as the command-line
// program runs it: the time of one whole command, and the process's peak memory. Then the
// command alone against the plain algorithm on a town layout, without the process's reading and
// writing around it.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "boxing/auto_check.h"
#include "commands/host.h"
#include "commands/session.h"
#include "literal_auto_check.h"
#include "platform/local_file_system.h"
#include "synthetic_model.h"
#include "town_layout.h"

namespace vorerudiv {
namespace {

class QuietHost : public Host {
 public:
  std::optional<std::string> chooseModelFile(std::string_view) override { return std::nullopt; }
  Cursor cursor() const override { return Cursor::Normal; }
  void setCursor(Cursor) override {}
  void showError(std::string_view, std::string_view) override {}
  void requestClose() override {}
};

// Times `command` over the model `modelName` of `directory`, then removes the directory. Each run
// is on a freshly loaded document, with the file system's caches emptied.
void timeCommand(benchmark::State& state, const std::string& directory, const std::string& modelName,
                 void (*command)(Session&)) {
  LocalFileSystem fs;
  QuietHost host;
  for (auto _ : state) {
    state.PauseTiming();
    Session session(fs, host, directory + "/vorerudiv");
    session.txtBaseDir = directory + "/ldraw";
    session.document.loadFromFile(fs, directory + "/" + modelName);
    fs.beginCommand();
    state.ResumeTiming();
    command(session);
    benchmark::DoNotOptimize(session.BoxedTotal);
  }
  state.counters["placements_per_s"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove_all(directory);
}

std::string freshDirectory(const char* name) {
  const std::string directory = (std::filesystem::temp_directory_path() / name).string();
  std::filesystem::remove_all(directory);
  return directory;
}

void autoCheck(benchmark::State& state) {
  const std::string directory = freshDirectory("vorerudiv-bench-autocheck");
  bench::writeSyntheticModel(directory, 300, static_cast<int>(state.range(0)));
  timeCommand(state, directory, "model.ldr", cmdFittingsClick);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(autoCheck)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

template <void (*Command)(Session&)>
void onTownLayout(benchmark::State& state) {
  const std::string directory = freshDirectory("vorerudiv-bench-town");
  bench::writeTownLayout(directory, state.range(0));
  timeCommand(state, directory, "town.ldr", Command);
}
BENCHMARK(onTownLayout<cmdFittingsClick>)->Name("townAutoCheck")->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(onTownLayout<literalAutoCheck>)
    ->Name("townPlainAutoCheck")
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace vorerudiv
