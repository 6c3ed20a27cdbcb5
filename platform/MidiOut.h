#pragma once
// MIDI output as the tone needs it. A missing device is silence, never an error.
#include <cstdint>

namespace orv {

class MidiOut {
public:
    virtual ~MidiOut() = default;
    // Each returns false when the call failed.
    virtual bool noteOn(int channel, int note, int velocity) = 0;
    virtual bool noteOff(int channel, int note, int velocity) = 0;
    virtual bool programChange(int channel, int program) = 0;
};

// No device: every call succeeds and nothing sounds.
class NullMidiOut final : public MidiOut {
public:
    bool noteOn(int, int, int) override { return true; }
    bool noteOff(int, int, int) override { return true; }
    bool programChange(int, int) override { return true; }
};

}  // namespace orv
