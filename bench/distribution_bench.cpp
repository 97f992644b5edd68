// The free-field distribution on the real clock, as the program runs it: the
// terminal host (on a pseudo-terminal) gives the clock and the waits. Each
// case makes 100 distributions and reports the wall and CPU time of one
// call, median and worst, and the CPU share of the wall time over all calls.
// The generator's position carries on from call to call, as in the program.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <ctime>
#include <memory>
#include <vector>

#include "puzzle/free_fields.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/host.h"
#include "platform/terminal/curses_host.h"
#include "tests/unit/pty_terminal.h"

namespace {

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double maximum(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void BM_DistributionRealClock(benchmark::State& state) {
    std::setlocale(LC_ALL, "C.UTF-8");
    testing_pty::PtyTerminal pty{82, 44};
    std::unique_ptr<platform::CursesHost> host = platform::CursesHost::open(pty.out(), pty.in(), "xterm-256color");
    if (!host) {
        state.SkipWithError("no terminal host on the pty");
        return;
    }
    platform::Host* previous = platform::set_host(host.get());
    make_main_field(false);
    auto n = static_cast<unsigned>(state.range(0));
    std::vector<double> wall;
    std::vector<double> cpu;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double cpu_start = thread_cpu_ms();
        distribute_free_fields(n, false);
        cpu.push_back(thread_cpu_ms() - cpu_start);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    platform::set_host(previous);
    host.reset();

    double wall_sum = 0;
    double cpu_sum = 0;
    for (double w : wall) wall_sum += w;
    for (double c : cpu) cpu_sum += c;
    state.counters["wall_median_ms"] = median(wall);
    state.counters["wall_worst_ms"] = maximum(wall);
    state.counters["cpu_median_ms"] = median(cpu);
    state.counters["cpu_worst_ms"] = maximum(cpu);
    state.counters["cpu_share_pct"] = wall_sum > 0 ? 100 * cpu_sum / wall_sum : 0;
}
// 100 calls per case; --benchmark_repetitions=10 gives 1000, and the "max"
// aggregate the worst of them.
BENCHMARK(BM_DistributionRealClock)
    ->Arg(1)
    ->Arg(30)
    ->Arg(60)
    ->Arg(79)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("max", maximum);

}  // namespace
