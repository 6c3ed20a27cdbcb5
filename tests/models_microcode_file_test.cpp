// Choosing and reading the microcode source of a model.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "files/TextList.h"
#include "models/MicrocodeFile.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

class MicrocodeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process; create_directories does not fail when it already exists, and
        // TearDown removes it with every file a test wrote.
        dir_ = fs::temp_directory_path() / ("orv_microcode_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(MicrocodeFileTest, ReadsTheModelsOwnFile) {
    struct Case {
        int type;
        bool extra;
        const char* file;
    };
    // Each type and extra flag must pick its own file name, with type 22 reading cal6713.pfl only
    // when the flag is set; lines come back verbatim, comment included, so this reader does no
    // cleaning.
    for (const Case& c : {Case{15, false, "cal35.pfl"}, Case{14, false, "cal35bug.pfl"}, Case{25, false, "cal80pat.pfl"},
                          Case{22, true, "cal6713.pfl"}, Case{2, false, "cal19c.pfl"}, Case{8, false, "cal29C.pfl"}}) {
        ASSERT_TRUE(writeTextList(path(c.file), {std::string("start: ") + c.file, "  // comment kept"}));
        MicrocodeSource src = loadMicrocode(dir_.string(), c.type, c.extra, "");
        ASSERT_TRUE(src.bLoaded) << c.file;
        EXPECT_TRUE(src.sMessage.empty());
        ASSERT_EQ(src.lines.size(), 2u);
        EXPECT_EQ(src.lines[0], std::string("start: ") + c.file);
        EXPECT_EQ(src.lines[1], "  // comment kept");
    }
}

TEST_F(MicrocodeFileTest, MissingFileNamesTheModel) {
    struct Case {
        int type;
        bool extra;
        const char* message;
    };
    // The message names the model, and for type 22 the extra flag chooses between HP-67 and
    // HP-6713.
    for (const Case& c : {Case{14, false, "ERROR: Failed to load microcode file for HP-35bug"},
                          Case{22, true, "ERROR: Failed to load microcode file for HP-6713"},
                          Case{22, false, "ERROR: Failed to load microcode file for HP-67"},
                          Case{2, false, "ERROR: Failed to load microcode file for HP-19c"}}) {
        MicrocodeSource src = loadMicrocode(dir_.string(), c.type, c.extra, "");
        EXPECT_FALSE(src.bLoaded);
        EXPECT_EQ(src.sMessage, c.message);
        EXPECT_TRUE(src.lines.empty());
    }
}

TEST_F(MicrocodeFileTest, UserDefaultSourceIsPlainTextAndWins) {
    // cal21.pfl exists for type 3, yet the user path given below is the one read.
    ASSERT_TRUE(writeTextList(path("cal21.pfl"), {"from the model file"}));
    ASSERT_TRUE(writeFileAtomic(path("mine.asm"), "one\r\ntwo\n\nthree"));
    MicrocodeSource src = loadMicrocode(dir_.string(), 3, false, path("mine.asm"));
    ASSERT_TRUE(src.bLoaded);
    // CRLF, LF, an empty line and a last line without a newline all split as shown.
    EXPECT_EQ(src.lines, (TextList{"one", "two", "", "three"}));

    // A missing user source does not fall back to the model file: bLoaded stays false although
    // cal21.pfl is present.
    MicrocodeSource missing = loadMicrocode(dir_.string(), 3, false, path("gone.asm"));
    EXPECT_FALSE(missing.bLoaded);
    EXPECT_EQ(missing.sMessage, "ERROR: Failed to load microcode file for HP-");
}

}  // namespace
}  // namespace orv
