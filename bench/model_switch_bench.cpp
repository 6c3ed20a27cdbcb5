// A headless model switch to the HP-67: module and family pictures, description,
// microcode read and assembled.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/CalculatorApp.h"
#include "platform/HeadlessPlatform.h"

namespace {

void ModelSwitch_HP67(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path kit(ORV_BIN_DIR);
    // Skips unless all seven listed files are in the build folder.
    for (const char* name : {"OCM.dat", "tov67.dll", "tov35.dll", "hpravelsws.dll", "dsplab.dat", "cal67.pfl", "Clas.dat"}) {
        if (!fs::exists(kit / name)) {
            state.SkipWithError("data kit incomplete");
            return;
        }
    }
    orv::HeadlessPlatform host;
    orv::HeadlessAppView view;
    orv::CalculatorApp app(kit.string(), host.platform(), view);
    app.setRealPauses(false);
    app.firstActivation();
    if (!app.modelLoaded()) {
        state.SkipWithError("start-up failed");
        return;
    }
    // Runs the timers that start-up left pending before timing begins.
    host.timers.drain(50);
    for (auto _ : state) {
        // The switch is completed by firing the request timer. After that, the machine must report
        // type 22, or the benchmark stops.
        app.chooseModel(22);
        host.timers.fire(orv::kTimerRequest);
        if (app.machine().iCalcType != 22) {
            state.SkipWithError("switch failed");
            return;
        }
    }
}
BENCHMARK(ModelSwitch_HP67)->Name("ModelSwitch/HP67")->Unit(benchmark::kMillisecond);

}  // namespace
