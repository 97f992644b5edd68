// What the terminal host sends to the tty: a full grid screen drawn on a
// blank terminal, and one changed cell. The real host runs on a
// pseudo-terminal; the bytes arriving on its master side are counted.
#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>
#include <string>

#include "dialog/grid.h"
#include "puzzle/main_field.h"
#include "gridwright/platform/console_model.h"
#include "platform/terminal/curses_host.h"
#include "gridwright/platform/host.h"
#include "gridwright/platform/platform.h"
#include "tests/unit/pty_terminal.h"

namespace {

struct GridTerminal {
    testing_pty::PtyTerminal pty{82, 44};
    std::unique_ptr<platform::CursesHost> host;
    platform::ConsoleModel blank{82, 44};

    GridTerminal() {
        std::setlocale(LC_ALL, "C.UTF-8");
        host = platform::CursesHost::open(pty.out(), pty.in(), "xterm-256color");
        platform::screen().resize(82, 44);
        make_main_field(false);
        draw_grid(f, cell_format);
        pty.take_output();
    }
};

void BM_FullGridFromBlank(benchmark::State& state) {
    GridTerminal t;
    if (!t.host) {
        state.SkipWithError("no terminal host on the pty");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        t.blank.lib_clear();  // a new generation: the next show draws it
        t.host->show(t.blank);
        t.pty.take_output();
        state.ResumeTiming();
        t.host->show(platform::screen());
        bytes = t.pty.take_output().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullGridFromBlank);

void BM_OneChangedCell(benchmark::State& state) {
    GridTerminal t;
    if (!t.host) {
        state.SkipWithError("no terminal host on the pty");
        return;
    }
    t.host->show(platform::screen());
    t.pty.take_output();
    std::size_t bytes = 0;
    char symbol = '1';
    for (auto _ : state) {
        symbol = symbol == '1' ? '2' : '1';
        v_gotoxy(40, 20);
        v_putc(symbol);
        t.host->show(platform::screen());
        bytes = t.pty.take_output().size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OneChangedCell);

}  // namespace

namespace {

// The host's own work for a key in a field: one changed cell shown, without
// waiting for the terminal (the pty's reader drains it meanwhile).
void BM_ShowOneChangedCell(benchmark::State& state) {
    GridTerminal t;
    if (!t.host) {
        state.SkipWithError("no terminal host on the pty");
        return;
    }
    t.host->show(platform::screen());
    char symbol = '1';
    for (auto _ : state) {
        symbol = symbol == '1' ? '2' : '1';
        v_gotoxy(40, 20);
        v_putc(symbol);
        t.host->show(platform::screen());
    }
}
BENCHMARK(BM_ShowOneChangedCell);

}  // namespace
