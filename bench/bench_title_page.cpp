#include "anim/title_page.h"
#include "platform/program_fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr double TickSeconds = 0.010;

// One tick of the title animation at the window's size: the update of the star list and the
// complete frame, after enough ticks that stars leave and fade in as they do on screen.
// The argument is the device pixel ratio in percent.
void TitlePageTick(benchmark::State &state)
{
    const QSize size(770, 580);
    const qreal ratio = qreal(state.range(0)) / 100;
    QRandomGenerator random(20260);
    StarVector stars;
    TitlePage page;
    QImage frame;
    for (int tick = 0; tick < 1000; ++tick)
        page.DrawTitlePage(frame, size, stars, random, ratio);

    const std::clock_t start = std::clock();
    for (auto _ : state) {
        page.DrawTitlePage(frame, size, stars, random, ratio);
        benchmark::DoNotOptimize(frame.constBits());
    }
    // Processor time of one tick as a percentage of the 10 ms timer interval.
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["cpu_percent_of_tick"] = seconds / double(state.iterations()) / TickSeconds * 100;
}
BENCHMARK(TitlePageTick)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// The star list's update and the placing of the stars alone.
void TitlePageAdvance(benchmark::State &state)
{
    const QSize size(770, 580);
    QRandomGenerator random(20260);
    StarVector stars;
    TitlePage page;
    for (int tick = 0; tick < 1000; ++tick)
        page.Advance(size, stars, random);
    for (auto _ : state)
        page.Advance(size, stars, random);
}
BENCHMARK(TitlePageAdvance)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    LoadProgramFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
