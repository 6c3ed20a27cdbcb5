#pragma once
// A machine set up for one calculator type without any data files, plus a
// hand-built ROM image, for tests that drive the executor word by word.
#include <memory>
#include <string>

#include "core/Executor.h"
#include "core/Machine.h"

namespace orv::test {

struct ExecSetup {
    int type = 15;
    int regCount = 16;
    int statusBits = 12;
    int stackDepth = 0;      // 0: 1 on Classic, 2 otherwise
    int memWords = 0;
    int romSize = 0;         // 0: 8192 on Woodstock, 2048 otherwise
    int maxRegP = 0;         // 0: 13 (11 on the HP-01)
};

inline constexpr int op(int group, int operand) { return (group << 8) | operand; }

class ExecFixture {
public:
    explicit ExecFixture(const ExecSetup& setup = {});

    Machine machine;
    Executor& exec() { return *executor_; }
    TCpuState& cpu() { return machine.cpu; }

    // Runs the word at `address` holding `code`: the word's address is recorded, the
    // program counter advanced past it as the step loop does, and the operation runs.
    void run(int code, int address);
    // Runs `code` at the current program counter.
    void step(int code);
    // Puts `code` into the ROM image at `address` (an address word when `absGoto`).
    void put(int address, int code, bool absGoto = false);
    // Runs the ROM words from the current program counter for `count` words.
    void runRom(int count);

    // Register from text, most significant digit first ("0123..."), right-aligned.
    static TregData reg(const std::string& hexDigits);
    // Register as text, iLastDigit down to 0.
    std::string text(const TregData& r) const;

private:
    std::unique_ptr<Executor> executor_;
};

}  // namespace orv::test
