#pragma once
// The short tone some models sound (a MIDI note, switched off 100 ms later by the
// owner's one-shot timer calling stop()).
#include "platform/MidiOut.h"

namespace orv {

class Tone {
public:
    static constexpr int kProgram = 70;
    static constexpr int kNote = 103;
    static constexpr int kVelocity = 127;
    static constexpr int kDurationMs = 100;

    // Opens the output: selects the instrument; a failure keeps tones off for good.
    // nullptr means no device.
    void open(MidiOut* out);
    bool isOpen() const { return out_ != nullptr && !failed_; }

    // Starts the note when the model may use MIDI, the output is open and no tone is
    // playing. True when a note was started (the caller then arms its 100 ms timer).
    bool sound(bool canUseMidi);
    // The note-off timer fired.
    void stop();
    bool playing() const { return playing_; }

private:
    MidiOut* out_ = nullptr;
    bool failed_ = false;
    bool playing_ = false;
};

}  // namespace orv
