/*
 * Implements the scripted parts of the headless platform. Questions and file dialogs are recorded
 * and answered from queues. Timers are entries in a map that a test fires by hand. The printer
 * reports a fixed page when it is marked available.
 */
#include "platform/HeadlessPlatform.h"

namespace orv {

Answer HeadlessDialogs::ask(const std::string& text, bool withCancel) {
    questions.push_back(text);
    Answer a = defaultAnswer;
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
    // A queued or default Cancel given to a Yes/No question becomes No, as for a box that has no
    // Cancel button.
    if (a == Answer::Cancel && !withCancel) a = Answer::No;
    return a;
}

std::string HeadlessDialogs::openFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    // An empty queue behaves like a cancelled dialog, returning an empty path.
    if (openPaths.empty()) return {};
    std::string p = openPaths.front();
    openPaths.pop_front();
    return p;
}

std::string HeadlessDialogs::saveFile(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    if (savePaths.empty()) return {};
    std::string p = savePaths.front();
    savePaths.pop_front();
    return p;
}

void HeadlessTimers::start(int id, int intervalMs, bool repeat) {
    // operator[] creates the entry on the first start. The starts count grows on every start,
    // including a restart of a timer that is already active.
    Entry& e = timers[id];
    e.intervalMs = intervalMs;
    e.repeat = repeat;
    e.active = true;
    ++e.starts;
}

void HeadlessTimers::stop(int id) {
    auto it = timers.find(id);
    if (it != timers.end()) it->second.active = false;
}

bool HeadlessTimers::active(int id) const {
    auto it = timers.find(id);
    return it != timers.end() && it->second.active;
}

int HeadlessTimers::starts(int id) const {
    auto it = timers.find(id);
    return it == timers.end() ? 0 : it->second.starts;
}

bool HeadlessTimers::fire(int id) {
    auto it = timers.find(id);
    if (it == timers.end() || !it->second.active) return false;
    // A one-shot timer is deactivated before the handler runs, so a handler that starts it again
    // leaves it active.
    if (!it->second.repeat) it->second.active = false;
    if (handler_) handler_(id);
    return true;
}

int HeadlessTimers::drain(int limit) {
    int fired = 0;
    while (fired < limit) {
        // The request timer is tried first on each round. An active repeating run slice keeps
        // firing until the limit is reached, so a limit of 100 gives 100 firings.
        if (fire(kTimerRequest) || fire(kTimerRunSlice)) {
            ++fired;
            continue;
        }
        break;
    }
    return fired;
}

bool HeadlessPrinter::begin(const std::string&, PrinterPage& page) {
    if (!available) return false;
    // A fixed page of 4800 by 6600 pixels at 600 dots per inch, which is 8 by 11 inches.
    page = PrinterPage{4800, 6600, 600};
    return true;
}

}  // namespace orv
