// Taking the pictures out of a model module, as every model switch does: load the
// library, decode its face and miniature, release it.
#include <benchmark/benchmark.h>

#include "files/TextList.h"
#include "platform/ResourceLibrary.h"

static void Module_LoadFaceAndMiniature(benchmark::State& state) {
    const std::string path = std::string(ORV_BIN_DIR) + "/tov45.dll";
    if (!orv::fileExists(path)) {
        state.SkipWithError("tov45.dll is not in the program folder; build the data kit first");
        return;
    }
    orv::ResourceLibrary lib;
    orv::Canvas face, mini;
    for (auto _ : state) {
        if (!lib.load(path) || !lib.bitmap("HPF", face) || !lib.bitmap("HPM", mini)) {
            state.SkipWithError(lib.error().c_str());
            return;
        }
        lib.release();
        benchmark::DoNotOptimize(face.pixels().data());
    }
}
BENCHMARK(Module_LoadFaceAndMiniature)->Name("Module/LoadFaceAndMiniature")->Unit(benchmark::kMicrosecond);
