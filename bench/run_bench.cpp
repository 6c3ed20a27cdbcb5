// Speed of the emulation loop, in microcode words per second: the executor alone on
// register arithmetic, the full Run batch on a keyboard idle loop, and a minimal
// interpreter of the same idle loop as the limit the batch is measured against.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/Executor.h"
#include "core/HeadlessRunHost.h"
#include "core/Machine.h"
#include "core/RunControl.h"

namespace {

using namespace orv;

// An HP-35 with a ROM of `words`, followed by no-operations.
void setUpMachine(Machine& m, Executor& exec, const std::vector<int>& words) {
    m.iCalcType = 15;
    m.model.desc.iRomSize = 768;
    m.cpu.configureForType(15, 13);
    m.cpu.resizeForModel(10, 12, 1, 0, 768);
    m.aBreaks.assign(768, Tbreaks{});
    for (size_t i = 0; i < words.size(); ++i) m.aBreaks[i].tbCode = words[i];
    m.asmCodeList.assign(768, "");
    m.bAssembled = true;
    m.cpu.reset();
    m.cpu.bPowerOn = true;
    exec.configure();
}

// Register arithmetic over the whole 14-digit word.
const std::vector<int> kRegisterMix = {
    0x373,   // a + c -> c[w]
    0x37B,   // c + 1 -> c[w]
    0x353,   // a - c -> c[w]
    0x38B,   // b exchange c[w]
    0x393,   // shift right c[w]
    0x34B,   // a -> b[w]
    0x363,   // c -> a[w]
    0x35B,   // c - 1 -> c[w]
    0x32B,   // 0 - c -> c[w]
    0x313,   // if a >= c[w]
};

// The keyboard wait: test the key-down bit, jump on a key, otherwise loop.
const std::vector<int> kKeyScanIdle = {
    0x490,   // 0: if s0 = 1
    0x203,   // 1: then go to 3
    0x200,   // 2: go to 0
};

void Executor_RegisterMix(benchmark::State& state) {
    Machine m;
    Executor exec(m);
    setUpMachine(m, exec, kRegisterMix);
    m.cpu.regA.fill(3);
    m.cpu.regC.fill(7);
    const int n = static_cast<int>(kRegisterMix.size());
    long long words = 0;
    for (auto _ : state) {
        for (int pc = 0; pc < n; ++pc) {
            m.iPreExecPgmCnt = pc;
            m.cpu.iPC = pc + 1;
            exec.execute(kRegisterMix[static_cast<size_t>(pc)]);
        }
        words += n;
    }
    benchmark::DoNotOptimize(m.cpu.regC);
    state.SetItemsProcessed(words);
}
BENCHMARK(Executor_RegisterMix)->Name("Executor/RegisterMix");

void RunLoop_KeyScanIdle(benchmark::State& state) {
    Machine m;
    Executor exec(m);
    setUpMachine(m, exec, kKeyScanIdle);
    HeadlessRunHost host;
    RunControl rc(m, exec, host);
    m.run.bTurbo = true;
    rc.enterMode(kModeRun);
    for (auto _ : state) {
        if (rc.runBatch() != BatchEnd::Yield) state.SkipWithError("the idle loop left Run");
    }
    state.SetItemsProcessed(static_cast<int64_t>(m.run.iWordsExecuted));
}
BENCHMARK(RunLoop_KeyScanIdle)->Name("RunLoop/KeyScanIdle");

// Fetch, advance, execute: nothing else.
void Reference_MinimalLoop(benchmark::State& state) {
    Machine m;
    Executor exec(m);
    setUpMachine(m, exec, kKeyScanIdle);
    const Tbreaks* rom = m.aBreaks.data();
    long long words = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWordsPerYield; ++i) {
            const int pc = m.cpu.iPC;
            m.iPreExecPgmCnt = pc;
            m.cpu.iPC = (pc & ~0xFF) | ((pc + 1) & 0xFF);
            exec.execute(rom[pc].tbCode);
        }
        words += kWordsPerYield;
    }
    state.SetItemsProcessed(words);
}
BENCHMARK(Reference_MinimalLoop)->Name("Reference/MinimalLoop");

}  // namespace
