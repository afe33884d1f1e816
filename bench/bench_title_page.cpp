#include "anim/title_page.h"
#include "platform/program_fonts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

namespace {

constexpr double TickSeconds = 0.010;

// The title page at the window's size, after enough ticks that stars leave and fade in
// as they do on screen.
struct RunningTitlePage
{
    explicit RunningTitlePage(qreal ratio)
        : Ratio(ratio)
    {
        for (int tick = 0; tick < 1000; ++tick)
            Tick();
    }

    void Tick()
    {
        Page.DrawTitlePage(Frame, QSize(770, 580), Stars, Random, Ratio);
        benchmark::DoNotOptimize(Frame.constBits());
    }

    qreal Ratio;
    QRandomGenerator Random{20260};
    StarVector Stars;
    TitlePage Page;
    QImage Frame;
};

// One tick: the update of the star list and the complete frame. The argument is the
// device pixel ratio in percent.
void TitlePageTick(benchmark::State &state)
{
    RunningTitlePage title(qreal(state.range(0)) / 100);
    const std::clock_t start = std::clock();
    for (auto _ : state)
        title.Tick();
    // Processor time of one tick as a percentage of the 10 ms timer interval.
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["cpu_percent_of_tick"] = seconds / double(state.iterations()) / TickSeconds * 100;
}
BENCHMARK(TitlePageTick)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// Evicts the caches, outside the timed part of an iteration.
void EmptyCaches(benchmark::State &state)
{
    static std::vector<char> elsewhere(std::size_t(64) << 20);
    state.PauseTiming();
    for (std::size_t i = 0; i < elsewhere.size(); i += 64)
        ++elsewhere[i];
    benchmark::DoNotOptimize(elsewhere.data());
    state.ResumeTiming();
}

// A tick as the window sees it: 10 ms of the display server and the rest of the system
// between two ticks leave little of the tick's data in the caches. Emptying them between
// ticks shows what reading the backdrop's ink costs there.
void TitlePageTickCold(benchmark::State &state)
{
    RunningTitlePage title(qreal(state.range(0)) / 100);
    for (auto _ : state) {
        EmptyCaches(state);
        title.Tick();
    }
}
BENCHMARK(TitlePageTickCold)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// For comparison, what a bare window's repaint of the same area does: fill it with its
// background.
void BareFillCold(benchmark::State &state)
{
    const qreal ratio = qreal(state.range(0)) / 100;
    QImage frame(QSize(770, 580) * ratio, QImage::Format_RGB32);
    QPainter painter(&frame);
    for (auto _ : state) {
        EmptyCaches(state);
        painter.fillRect(frame.rect(), Qt::black);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BareFillCold)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// The star list's update and the placing of the stars alone.
void TitlePageAdvance(benchmark::State &state)
{
    RunningTitlePage title(1);
    for (auto _ : state)
        title.Page.Advance(title.Frame.size(), title.Stars, title.Random);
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
