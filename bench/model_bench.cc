/*
 * Times the model layer's text routines one at a time on fixed inputs: splitting a placement line,
 * taking or replacing its file name, and reading and writing numbers. The benchmarks share only
 * the constant placement line, so their order does not matter. Results pass through DoNotOptimize
 * because the compiler could otherwise drop a call whose value is not used.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "model/coordinate_text.h"
#include "model/line_fields.h"
#include "model/line_update.h"
#include "model/number_text.h"

namespace vorerudiv {
namespace {

// Fields count from 1, so the nine matrix numbers are fields 6 to 14 and 3001.dat is field 15, the
// index used below.
const std::string kPlacement = "1 16 -40.5 -24 130 0 0 -1 0 1 0 1 0 0 3001.dat";

void BM_SplitFields(benchmark::State& state) {
  for (auto _ : state) {
    LineFields fields = splitFields(kPlacement);
    benchmark::DoNotOptimize(fields);
  }
}
BENCHMARK(BM_SplitFields);

void BM_ExtractFileNameField(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ldExtractFromLine(kPlacement, 15));
}
BENCHMARK(BM_ExtractFileNameField);

void BM_ReadNumber(benchmark::State& state, const char* text) {
  const std::string input = text;
  for (auto _ : state) benchmark::DoNotOptimize(readNumber(input));
}
BENCHMARK_CAPTURE(BM_ReadNumber, integer, "-24");
BENCHMARK_CAPTURE(BM_ReadNumber, decimal, "-40.5");
BENCHMARK_CAPTURE(BM_ReadNumber, matrix, "0.70710678");
BENCHMARK_CAPTURE(BM_ReadNumber, nineteen_digits, "1234567890.123456789");
BENCHMARK_CAPTURE(BM_ReadNumber, long_text, "3.14159265358979323846264338327950288");
BENCHMARK_CAPTURE(BM_ReadNumber, large_scale, "2.5e-40");

void BM_ToCoordinate(benchmark::State& state) {
  double x = 123.456789;
  for (auto _ : state) {
    // Handing over x itself makes the compiler treat its value as unknown in each round; otherwise
    // the conversion could be worked out once, ahead of the loop.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(toCoordinate(x));
  }
}
BENCHMARK(BM_ToCoordinate);

void BM_FloatToLDraw(benchmark::State& state, double x) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(FloatToLDraw(x));
  }
}
BENCHMARK_CAPTURE(BM_FloatToLDraw, whole, -24.0);
BENCHMARK_CAPTURE(BM_FloatToLDraw, decimals, 123.456789);
BENCHMARK_CAPTURE(BM_FloatToLDraw, fifteen_digits, 123456789012.3456);

void BM_LineUpdate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ldLineUpdate(kPlacement, 15, "B\\3001.dat"));
}
BENCHMARK(BM_LineUpdate);

}  // namespace
}  // namespace vorerudiv
