// A full display redraw: runs after every display instruction and every 105 words of
// a run, so it must stay far below the cost of those words.
#include <benchmark/benchmark.h>

#include "core/Machine.h"
#include "display/DisplayLayout.h"
#include "display/DisplayRender.h"

static void Display_Render(benchmark::State& state) {
    orv::Machine m;
    const int type = static_cast<int>(state.range(0));
    m.iCalcType = type;
    m.model.desc.iKeyLayout = orv::defaultKeyLayout(type);
    m.cpu.bPowerOn = true;
    m.cpu.bDisplayOn = true;
    m.cpu.aRAM.assign(16, orv::TregData{});
    for (int d = 0; d < 14; ++d) m.cpu.regA[static_cast<size_t>(d)] = static_cast<uint8_t>(8);
    m.cpu.regB[12] = 2;
    orv::setupDisplayForModel(m);
    for (auto _ : state) {
        m.bDisplayChange = true;
        benchmark::DoNotOptimize(orv::renderDisplay(m));
    }
}
BENCHMARK(Display_Render)->Name("Display/Render")->Arg(15)->Arg(3)->Arg(9);
