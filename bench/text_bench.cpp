// Cost of the file-boundary text conversions on a circuit text of growing size.
#include <benchmark/benchmark.h>

#include <string>

#include "model/text.h"

namespace {

// The records mix Chinese names, ■ separators and plain digits, so both conversions meet
// multi-byte characters and ASCII side by side.
std::string circuit_like_text(int records) {
  std::string text;
  for (int i = 1; i <= records; ++i)
    text += "电阻" + std::to_string(i) + "■电阻■0■0■200■150■0■5■0■0■0■假■0■0■0■0■R1■11■‖";
  return text;
}

void BM_Utf8ToGbk(benchmark::State& state) {
  const std::string text = circuit_like_text(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(amp::utf8_to_gbk(text));
  state.SetBytesProcessed(static_cast<long>(state.iterations() * text.size()));
}
// With the library's default multiplier of 8, this runs 10, 64, 512 and 1000 records.
BENCHMARK(BM_Utf8ToGbk)->Range(10, 1000);

void BM_GbkToUtf8(benchmark::State& state) {
  // Made once outside the timed loop. The rate below counts GBK bytes, where 电阻 takes 4 instead of
  // the 6 it takes in UTF-8.
  const std::string gbk = *amp::utf8_to_gbk(circuit_like_text(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(amp::gbk_to_utf8(gbk));
  state.SetBytesProcessed(static_cast<long>(state.iterations() * gbk.size()));
}
BENCHMARK(BM_GbkToUtf8)->Range(10, 1000);

}  // namespace
