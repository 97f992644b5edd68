// Speed of the generator: the digit draw, main fields on the real clock and
// on a fake clock that moves 1 ms per reading, the grid drawing, and the
// free-field distribution on that fake clock (on the real clock:
// distribution_bench.cpp).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "puzzle/free_fields.h"
#include "dialog/grid.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/test_host.h"
#include "gridwright/random/random.h"

namespace {

// The test host on the system's real clock.
struct RealClockHost : platform::TestHost {
    std::int64_t now_ms() override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }
};

double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void with_aggregates(benchmark::internal::Benchmark* b) {
    b->Repetitions(10)->ComputeStatistics("max", maximum)->ReportAggregatesOnly(true);
}

void BM_zuf(benchmark::State& state) {
    int seed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zuf(seed));
        seed = (seed + 10) % 1000;
    }
}
BENCHMARK(BM_zuf)->Apply(with_aggregates);

void BM_make_main_field_real_clock(benchmark::State& state) {
    RealClockHost host;
    for (auto _ : state) {
        make_main_field(false);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_make_main_field_real_clock)->Apply(with_aggregates);

void BM_make_main_field_fake_clock(benchmark::State& state) {
    platform::TestHost host;
    host.clock_step = 1;
    for (auto _ : state) {
        make_main_field(false);
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(BM_make_main_field_fake_clock)->Apply(with_aggregates);

void BM_draw_grid(benchmark::State& state) {
    platform::TestHost host;
    platform::screen().resize(82, 44);
    host.clock_step = 1;
    make_main_field(true);
    for (auto _ : state) draw_grid(f, cell_format);
}
BENCHMARK(BM_draw_grid)->Apply(with_aggregates);

// A clock that moves only with its readings makes clock and generator one
// closed loop, broken only by the distribution's waits. Every call starts
// from the same state, generator position 0 and clock 0, so the figures
// compare from build to build.
void BM_distribute_fake_clock(benchmark::State& state) {
    platform::TestHost host;
    host.clock_step = 1;
    make_main_field(false);
    auto n = static_cast<unsigned>(state.range(0));
    std::int64_t readings = 0;
    for (auto _ : state) {
        j = 0;
        host.clock_ms = 0;
        distribute_free_fields(n, false);
        readings = host.clock_ms;
    }
    state.counters["clock_readings"] = static_cast<double>(readings);
}
BENCHMARK(BM_distribute_fake_clock)->Arg(1)->Arg(30)->Arg(60)->Arg(79)->Apply(with_aggregates);

}  // namespace
