/*
 * Plays one MIDI note on channel 0 at a time: open selects the program, sound starts the note and
 * stop ends it; any failed MIDI call disables tones until open is called again.
 */
#include "core/Tone.h"

namespace orv {

void Tone::open(MidiOut* out) {
    out_ = out;
    failed_ = false;
    playing_ = false;
    if (out_ && !out_->programChange(0, kProgram)) failed_ = true;
}

bool Tone::sound(bool canUseMidi) {
    if (!canUseMidi || !isOpen() || playing_) return false;
    if (!out_->noteOn(0, kNote, kVelocity)) {
        failed_ = true;
        return false;
    }
    playing_ = true;
    return true;
}

void Tone::stop() {
    if (!playing_) return;
    playing_ = false;
    if (isOpen() && !out_->noteOff(0, kNote, kVelocity)) failed_ = true;
}

}  // namespace orv
