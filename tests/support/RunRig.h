#pragma once
// A calculator with a hand-made ROM, the executor, a headless host and run control,
// for the run-control tests. ROM words are operation numbers (group << 8 | operand).
#include <initializer_list>
#include <string>
#include <utility>

#include "core/Executor.h"
#include "core/HeadlessRunHost.h"
#include "core/Machine.h"
#include "core/RunControl.h"

namespace orv::test {

inline constexpr int kNop = 0x700;                       // group 7 does nothing
inline int goTo(int target) { return 0x200 | (target & 0xFF); }
inline int call(int target) { return 0x100 | (target & 0xFF); }
inline constexpr int kReturn = 0x001;

struct RunRig {
    Machine m;
    Executor exec{m};
    HeadlessRunHost host;
    RunControl rc{m, exec, host};

    // Every word a no-operation until `words` sets some.
    explicit RunRig(int type = 15, int romSize = 256, int regCount = 16) {
        m.iCalcType = type;
        m.model.desc.iRomSize = romSize;
        m.model.desc.iRegCount = regCount;
        m.cpu.configureForType(type, 13);
        m.cpu.resizeForModel(regCount, 16, 2, 0, romSize);
        m.aBreaks.assign(static_cast<size_t>(romSize), Tbreaks{});
        for (auto& w : m.aBreaks) w.tbCode = kNop;
        m.asmCodeList.assign(static_cast<size_t>(romSize), "    nop");
        m.bAssembled = true;
        exec.configure();
        rc.configure();
    }

    void words(std::initializer_list<std::pair<int, int>> addressAndCode) {
        for (const auto& [address, code] : addressAndCode) m.aBreaks[static_cast<size_t>(address)].tbCode = code;
    }

    // Powered on and in Run at word 0, nothing recorded yet.
    void powerOnRunning() {
        rc.post(req::kPowerOn);
        host.requestTimerArmed = false;
        rc.setWordBudget(0);   // power on enters Run; run nothing yet
        rc.processRequests();
        rc.setWordBudget(-1);
        host = HeadlessRunHost{};
    }

    // Drives the host's timers like an event loop until `turns` more loop turns of
    // Run have passed or nothing is due (a Run loop always has its next slice due).
    void pump(long long turns) {
        rc.setWordBudget(turns);
        for (int guard = 0; guard < 1000000; ++guard) {
            if (host.requestTimerArmed) {
                host.requestTimerArmed = false;
                rc.processRequests();
            } else if (m.run.iRunMode == kModeRun && (rc.wordBudget() != 0 || rc.requestPending())) {
                host.slicePending = false;
                rc.runSliceTick();
            } else {
                break;
            }
        }
        rc.setWordBudget(-1);
    }
};

}  // namespace orv::test
