#pragma once
// Run control: the request processor, the step batch in its run modes, pacing, the
// error stop, and power on and off. Everything outside the core goes through the
// RunHost; the state lives in machine.run.
#include <string>

#include "core/RunPacing.h"

namespace orv {

struct Machine;
class Executor;
class RunHost;

// How one batch or Run slice ended.
enum class BatchEnd {
    Yield,     // Run: 105-word boundary; the user interface runs, then the next slice
    Budget,    // Run: the caller's word budget ran out (tools and tests)
    Stopped,   // ended normally: one word in Slow/Step, a request, a stop, mode change
    Error,     // the executed word raised sExecError
};

class RunControl {
public:
    RunControl(Machine& machine, Executor& executor, RunHost& host);

    // After a model switch: the per-model turbo slow sections.
    void configure();

    // Posts request bits and starts the request timer.
    void post(int bits);
    bool requestPending() const;

    // Mode requests of the Run, Slow and Step buttons (F9, F5, F7).
    void requestRun();
    void requestSlow();
    void requestStep();
    // F8 in Step: run to the word after the current one.
    void stepOver();

    // One tick of the request timer: executes the pending requests in their order.
    void processRequests();
    // A scheduled Run slice: requests first, then the next slice of the Run loop.
    void runSliceTick();
    // One tick of the slow-step timer.
    void slowTick();

    // One batch. In Run it loops until the next 105-word boundary, a stop, a
    // pending request, or the end of the word budget.
    BatchEnd runBatch();

    // Limits Run batches to this many more loop turns (negative: no limit), so that
    // tools and tests can run an exact number of words.
    void setWordBudget(long long turns) { budget_ = turns; }
    long long wordBudget() const { return budget_; }

    // The failing batch's message: the error, "\r", "Addr: $" and the address.
    std::string errorStopText() const;
    // Shows it, clears the error and restarts the calculator in Step mode.
    void errorStop();

    void powerOn();
    void powerOff();

    void setTuner(int tuner);
    void setSlowPosition(int position);
    void enterMode(int mode);

    // Words 0..romLimit()-1 exist.
    int romLimit() const;

private:
    BatchEnd endBatch();
    void updateControls();
    void stopSlowTimer();
    void randomiseDataRegisters(int first, int last);

    Machine& m_;
    Executor& exec_;
    RunHost& host_;
    SlowSections slow_;
    long long budget_ = -1;
};

// "Invalid ROM address encountered: $" + address + ...
std::string romLimitMessage(int address);
// Four upper-case hexadecimal digits.
std::string hex4(int value);

}  // namespace orv
