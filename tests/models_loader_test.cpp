// The headless model load: each missing or bad piece gives the model switch's own
// message, and a good folder leaves an assembled machine ready to run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Executor.h"
#include "core/Machine.h"
#include "files/TextList.h"
#include "models/ModelLoader.h"

namespace fs = std::filesystem;
using namespace orv;

namespace {

// A record that passes every load step; the variant below, with 0 in the one field where this has
// 12, is refused for having no status bits.
const char* const kRecord35 = "0000~0~10~0~0~300~0~0~0~0~0~0~0~12~1~0~0~0~0~13~";

class ModelLoad : public ::testing::Test {
protected:
    // Skips when the built OCM.dat is missing; the folder is per process and emptied first, so
    // files left by an earlier run cannot change which step fails.
    void SetUp() override {
        ocm_ = fs::path(ORV_BIN_DIR) / "OCM.dat";
        if (!fs::exists(ocm_)) GTEST_SKIP() << "no OCM.dat in " << ORV_BIN_DIR;
        dir_ = fs::temp_directory_path() / ("orv_model_load_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // The error_code overload keeps cleanup from throwing; dir_ stays empty when SetUp skipped
    // before setting it.
    void TearDown() override {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    void withOcm() { fs::copy_file(ocm_, dir_ / "OCM.dat", fs::copy_options::overwrite_existing); }
    void withData(const std::string& record) {
        ASSERT_TRUE(writeTextList((dir_ / "dsplab.dat").string(), {"<35>", record, "0026", "<35>"}));
    }
    void withMicrocode(const TextList& lines) {
        ASSERT_TRUE(writeTextList((dir_ / microcodeFileName(15, false)).string(), lines));
    }
    std::string load(const std::string& source = "") {
        ModelLoadRequest request;
        request.folder = dir_.string();
        request.type = 15;
        request.sourcePath = source;
        return loadModel(m_, exec_, request);
    }

    fs::path ocm_, dir_;
    Machine m_;
    // Declared after m_, so m_ is already constructed when exec_ takes it.
    Executor exec_{m_};
};

// Each step supplies the piece the previous load reported missing, so the messages follow the
// order of the checks: instruction file, data file, images, then microcode.
TEST_F(ModelLoad, MissingPiecesGiveTheirMessages) {
    EXPECT_EQ(load(), "ERROR: Invalid instruction file");
    withOcm();
    EXPECT_EQ(load(), "ERROR: failed to load calculator data file");
    withData("0000~0~x~");
    EXPECT_EQ(load(), "ERROR: Failed to load images");
    withData("0000~0~10~0~0~300~0~0~0~0~0~0~0~0~1~0~0~0~0~13~");   // no status bits
    EXPECT_EQ(load(), "ERROR: failed to load calculator data file");
    withData(kRecord35);
    EXPECT_EQ(load(), "ERROR: Failed to load microcode file for HP-35");
    // The last failure still leaves the machine unassembled.
    EXPECT_FALSE(m_.bAssembled);
}

TEST_F(ModelLoad, AssemblerMessageAndSuccess) {
    withOcm();
    withData(kRecord35);
    withMicrocode({"        no such instruction"});
    EXPECT_FALSE(load().empty());
    EXPECT_FALSE(m_.bAssembled);

    // The same folder is loaded again with a program that assembles, which turns bAssembled on and
    // sizes the machine.
    withMicrocode({"loop:   no operation", "        go to loop"});
    EXPECT_EQ(load(), "");
    EXPECT_TRUE(m_.bAssembled);
    EXPECT_EQ(m_.iCalcType, 15);
    EXPECT_EQ(m_.aBreaks.size(), 0x300u);
    EXPECT_EQ(m_.asmCodeList.size(), 0x300u);
    EXPECT_EQ(m_.cpu.aRAM.size(), 10u);
    EXPECT_EQ(m_.cpu.aStatus.size(), 12u);
    // go to loop, with loop at address 0, assembles to 0x200; below, go to end at address 2 gives
    // 0x202.
    EXPECT_EQ(m_.aBreaks[1].tbCode, 0x200);

    // A plain-text source instead of the model's file.
    const fs::path source = dir_ / "own.asm";
    // CRLF line endings in a user source are accepted.
    std::ofstream(source) << "        no operation\r\n        no operation\r\nend:    go to end\r\n";
    EXPECT_EQ(load(source.string()), "");
    EXPECT_EQ(m_.aBreaks[2].tbCode, 0x202);
}

}  // namespace
