#pragma once
// Timers by id, on the user-interface thread. A timer due fires the handler with its
// id; a one-shot timer is stopped before the handler runs.
#include <functional>

namespace orv {

// The application's timers.
enum TimerId : int {
    kTimerRequest = 1,     // 25 ms one-shot: the request processor (deferred commands)
    kTimerSlowStep = 2,    // Slow mode, 1000..20 ms
    kTimerRunSlice = 3,    // the next Run slice, as soon as events have run
    kTimerBlink = 4,       // display blink, 300 ms
    kTimerHp01Display = 5, // HP-01 display, 1 s
    kTimerMidiOff = 6,     // MIDI note off, 100 ms
};

inline constexpr int kBlinkTimerMs = 300;

class Timers {
public:
    using Handler = std::function<void(int id)>;
    virtual ~Timers() = default;
    virtual void setHandler(Handler handler) = 0;
    // (Re)starts timer `id`; a running timer of that id is restarted.
    virtual void start(int id, int intervalMs, bool repeat) = 0;
    virtual void stop(int id) = 0;
    virtual bool active(int id) const = 0;
};

}  // namespace orv
