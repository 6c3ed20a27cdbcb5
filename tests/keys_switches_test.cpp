// Slide switches: positions, effects, sounds, and the status inputs they drive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StatusInputs.h"
#include "core/Switches.h"
#include "platform/Sound.h"
#include "support/DisplayRig.h"

namespace orv {
namespace {

// Keeps every sound name passed to play, in order, so a test can check what was actually played.
class RecordingSound : public Sound {
public:
    void play(const std::string& name, bool) override { played.push_back(name); }
    void stop() override {}
    std::vector<std::string> played;
};

struct ClickCase {
    const char* name;
    int type;
    int fromMode, fromPrint;
    SwitchKind kind;
    int value;
    const char* sound;   // "" when none
};

// Each case sets both switch positions, enables the sound option and clicks. The sound name
// returned must equal the one played. When the target equals the current position, or type 9 has
// no such position, both must be empty.
TEST(Switches, SoundsByDistance) {
    const ClickCase cases[] = {
        {"HP-21 to radians", 3, 3, 4, SwitchKind::Mode, 2, "swwav1"},
        {"HP-55 timer to run", 20, 1, 4, SwitchKind::Mode, 3, "swwav2"},
        {"HP-55 program to run", 20, 2, 4, SwitchKind::Mode, 3, "swwav1"},
        {"HP-19C off to run", 2, 0, 4, SwitchKind::Mode, 3, "swwav2"},
        {"HP-19C manual to normal", 2, 3, 4, SwitchKind::Print, 2, "swwav2"},
        {"HP-19C manual to trace", 2, 3, 4, SwitchKind::Print, 1, "swwav1"},
        {"HP-10 display to print", 1, 3, 4, SwitchKind::Print, 2, "swwav2"},
        {"same position", 3, 2, 4, SwitchKind::Mode, 2, ""},
        {"no such position", 9, 3, 4, SwitchKind::Mode, 2, ""},
    };
    for (const auto& c : cases) {
        Machine m;
        test::setupRig(m, c.type);
        m.keys.switches.bSoundOption = true;
        m.cpu.iSwitchPos = c.fromMode;
        m.cpu.iPrintMode = c.fromPrint;
        RecordingSound sound;
        const SwitchClickResult r = clickSwitch(m, c.kind, c.value, sound);
        EXPECT_EQ(r.sound, c.sound) << c.name;
        EXPECT_EQ(sound.played, std::string(c.sound).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{c.sound})
            << c.name;
    }
}

// The rig leaves bSoundOption off. The switch still moves to position 2, but nothing is played.
TEST(Switches, SilentWithoutTheOption) {
    Machine m;
    test::setupRig(m, 3);
    RecordingSound sound;
    EXPECT_TRUE(clickSwitch(m, SwitchKind::Mode, 2, sound).moved);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(m.cpu.iSwitchPos, 2);
}

// On the HP-19C the mode switch doubles as the power switch. Position 0 requests power off, and
// position 3 while powered off requests power on.
TEST(Switches, Hp19ModeSwitchIsItsPower) {
    Machine m;
    test::setupRig(m, 2);
    NullSound sound;
    SwitchClickResult off = clickSwitch(m, SwitchKind::Mode, 0, sound);
    EXPECT_TRUE(off.requestPowerOff);
    EXPECT_EQ(m.cpu.iSwitchPos, 0);
    m.cpu.bPowerOn = false;
    SwitchClickResult run = clickSwitch(m, SwitchKind::Mode, 3, sound);
    EXPECT_TRUE(run.requestPowerOn);
    EXPECT_EQ(m.cpu.iSwitchPos, 3);
}

// Every model's switch is moved to position 2. Types 5, 13, 20 and 22 must ask for the program log
// to be saved, and only type 22 starts notes recording. bRandom_1 must be cleared for every type.
TEST(Switches, ProgramPositionEffects) {
    struct Case { int type; bool log; bool notes; };
    for (const Case c : {Case{5, true, false}, Case{13, true, false}, Case{20, true, false}, Case{22, true, true},
                         Case{3, false, false}}) {
        Machine m;
        test::setupRig(m, c.type);
        m.hooks.bRandom_1 = true;
        NullSound sound;
        const SwitchClickResult r = clickSwitch(m, SwitchKind::Mode, 2, sound);
        EXPECT_EQ(r.saveProgramLog, c.log) << c.type;
        EXPECT_EQ(r.startNotesRecording, c.notes) << c.type;
        EXPECT_FALSE(m.hooks.bRandom_1) << c.type;   // the letter state is reset
    }
}

// On type 5, power-off asks about saving the program, yet the knob shows off and the display is
// blanked before any answer. cancelPowerOffClick puts both back. Type 15 never asks. Once its
// power is off and onPowerChanged has run, position 1 requests power on.
TEST(Switches, PowerOffTakesTheKnobAtOnce) {
    Machine m;
    test::setupRig(m, 5);
    test::show(m, "01500000000000", "21022222222222");
    NullSound sound;
    const SwitchClickResult r = clickSwitch(m, SwitchKind::Power, 0, sound);
    EXPECT_TRUE(r.requestPowerOff);
    EXPECT_TRUE(r.askSaveProgram);
    EXPECT_TRUE(powerSwitchAtOff(m));
    EXPECT_EQ(m.display.dispImage, m.display.blankImage);
    cancelPowerOffClick(m);   // the save question was cancelled
    EXPECT_FALSE(powerSwitchAtOff(m));
    EXPECT_NE(m.display.dispImage, m.display.blankImage);

    Machine plain;
    test::setupRig(plain, 15);
    EXPECT_FALSE(clickSwitch(plain, SwitchKind::Power, 0, sound).askSaveProgram);
    plain.cpu.bPowerOn = false;
    onPowerChanged(plain);
    const SwitchClickResult on = clickSwitch(plain, SwitchKind::Power, 1, sound);
    EXPECT_TRUE(on.requestPowerOn);
}

// On the HP-10, print position 2 blanks the display, and moving the print switch to 4 shows it
// again.
TEST(Switches, Hp10PrintOnlyBlanksTheDisplay) {
    Machine m;
    test::setupRig(m, 1);
    test::show(m, "00000000000001", "00000000000000");
    NullSound sound;
    clickSwitch(m, SwitchKind::Print, 2, sound);
    EXPECT_EQ(m.cpu.iPrintMode, 2);
    EXPECT_EQ(m.display.dispImage, m.display.blankImage);
    clickSwitch(m, SwitchKind::Print, 4, sound);
    EXPECT_NE(m.display.dispImage, m.display.blankImage);
}

// Hints come in the order of switchPositions. Type 0 has no switch positions, and type 2 has six.
TEST(Switches, HintsOfThePositionPictures) {
    auto hints = [](int type) {
        std::vector<std::string> h;
        for (const auto& p : switchPositions(type)) h.push_back(p.hint);
        return h;
    };
    EXPECT_EQ(hints(3), (std::vector<std::string>{"Click for Degree mode", "Click for Radian mode", "Click turns OFF",
                                                  "Click turns ON"}));
    EXPECT_EQ(hints(0), std::vector<std::string>{});
    EXPECT_EQ(hints(17)[0], "Click for Begin DMY mode");
    EXPECT_EQ(hints(2).size(), 6u);
}

struct StatusCase {
    const char* name;
    int type;
    int switchPos;
    std::vector<int> setBits;   // expected set bits after the inputs are written
};

// The whole 16-bit vector is compared, so a bit set by the switch that is not listed fails the
// case just as a missing one does.
TEST(StatusInputs, PerModel) {
    const StatusCase cases[] = {
        {"HP-21 RAD", 3, 2, {3}},          {"HP-21 DEG", 3, 3, {}},
        {"HP-22 END", 4, 3, {3}},          {"HP-25 RUN", 5, 3, {3, 5}},
        {"HP-25 PRGM", 5, 2, {5}},         {"HP-29C RUN", 8, 3, {3, 5}},
        {"HP-34C RUN", 13, 3, {3}},        {"HP-37E", 16, 2, {}},
        {"HP-55 TIMER", 20, 1, {11}},      {"HP-55 PRGM", 20, 2, {3}},
        {"HP-65 W/PRGM", 21, 2, {3}},      {"HP-19C S0 clear", 2, 3, {5}},
        {"HP-35", 15, 3, {}},
    };
    for (const auto& c : cases) {
        Machine m;
        test::setupRig(m, c.type);
        m.cpu.iSwitchPos = c.switchPos;
        assertStatusInputs(m);
        std::vector<bool> expected(16, false);
        for (int b : c.setBits) expected[static_cast<size_t>(b)] = true;
        EXPECT_EQ(m.cpu.aStatus, expected) << c.name;
    }
}

// On type 8, low battery leaves bit 5 clear and a held key sets bit 15. Type 11 clears bit 3 at
// position 2 rather than leaving it as it was. The HP-19C at position 3 sets bits 3 and 15 without
// bKeyDown. Type 3 powered off does not set bit 3 at position 2, where HP-21 RAD would.
TEST(StatusInputs, KeyDownAndBatteryAndOff) {
    Machine m;
    test::setupRig(m, 8);
    m.cpu.bLowBattery = true;
    m.cpu.bKeyDown = true;
    assertStatusInputs(m);
    EXPECT_FALSE(m.cpu.aStatus[5]);
    EXPECT_TRUE(m.cpu.aStatus[15]);

    Machine spice;   // the Spice switch bit is written both ways
    test::setupRig(spice, 11);
    spice.cpu.aStatus[3] = true;
    spice.cpu.iSwitchPos = 2;
    assertStatusInputs(spice);
    EXPECT_FALSE(spice.cpu.aStatus[3]);

    Machine hp19;
    test::setupRig(hp19, 2);
    hp19.cpu.aStatus[0] = true;
    hp19.cpu.iSwitchPos = 3;
    assertStatusInputs(hp19);
    EXPECT_TRUE(hp19.cpu.aStatus[3]);
    EXPECT_TRUE(hp19.cpu.aStatus[15]);

    Machine off;
    test::setupRig(off, 3);
    off.cpu.bPowerOn = false;
    off.cpu.iSwitchPos = 2;
    assertStatusInputs(off);
    EXPECT_FALSE(off.cpu.aStatus[3]);
}

}  // namespace
}  // namespace orv
