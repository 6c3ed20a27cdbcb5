#pragma once
// Everything the application asks of the desktop, in one place: one implementation over
// Qt (platform/qt) and a headless one for tests and tools (HeadlessPlatform).
#include "platform/Clipboard.h"
#include "platform/Dialogs.h"
#include "platform/MessageChannel.h"
#include "platform/MidiOut.h"
#include "platform/Printer.h"
#include "platform/ShellOpen.h"
#include "platform/Sound.h"
#include "platform/Timers.h"

namespace orv {

struct Platform {
    Dialogs& dialogs;
    Timers& timers;
    Clipboard& clipboard;
    Sound& sound;
    MidiOut& midi;
    Printer& printer;
    ShellOpen& shell;
    MessageChannel& channel;
};

}  // namespace orv
