#pragma once
// A platform without a desktop, for tests and tools: records every message, question,
// dialog, sound and clipboard text, answers questions and file dialogs from scripts,
// and keeps timers as a table that the test fires by hand.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace orv {

class HeadlessDialogs : public Dialogs {
public:
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::deque<Answer> answers;          // next answers; when empty: defaultAnswer
    Answer defaultAnswer = Answer::No;
    std::deque<std::string> openPaths, savePaths;   // next file-dialog results ("" cancels)
    std::vector<FileDialogRequest> fileRequests;

    void message(const std::string& text) override { messages.push_back(text); }
    Answer ask(const std::string& text, bool withCancel) override;
    std::string openFile(const FileDialogRequest& request) override;
    std::string saveFile(const FileDialogRequest& request) override;
};

class HeadlessTimers : public Timers {
public:
    struct Entry {
        int intervalMs = 0;
        bool repeat = false;
        int starts = 0;
        bool active = false;
    };
    std::map<int, Entry> timers;

    void setHandler(Handler handler) override { handler_ = std::move(handler); }
    void start(int id, int intervalMs, bool repeat) override;
    void stop(int id) override;
    bool active(int id) const override;
    int starts(int id) const;

    // Fires timer `id` when it is active (a one-shot stops first). False when it was not.
    bool fire(int id);
    // Fires active timers, request timer first, until none is active or `limit` firings
    // were made; repeating timers other than the run slice are left alone.
    int drain(int limit = 100000);

private:
    Handler handler_;
};

class HeadlessClipboard : public Clipboard {
public:
    std::string contents;
    void setText(const std::string& text) override { contents = text; }
    std::string text() const override { return contents; }
};

class RecordingSound : public Sound {
public:
    std::vector<std::string> played;
    int stops = 0;
    void play(const std::string& name, bool loop = false) override { played.push_back(loop ? name + " (loop)" : name); }
    void stop() override { ++stops; }
};

class HeadlessPrinter : public Printer {
public:
    bool available = false;
    int pages = 0;
    bool begin(const std::string&, PrinterPage& page) override;
    void printPage(const Canvas&) override { ++pages; }
    void end() override {}
    void abort() override {}
};

class HeadlessShell : public ShellOpen {
public:
    std::vector<std::string> opened;
    bool open(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
};

class HeadlessChannel : public MessageChannel {
public:
    std::string name;
    Handler handler;
    bool listen(const std::string& n, Handler h) override {
        name = n;
        handler = std::move(h);
        return true;
    }
    void close() override { handler = nullptr; }
};

// All of the above, bundled.
class HeadlessPlatform {
public:
    HeadlessDialogs dialogs;
    HeadlessTimers timers;
    HeadlessClipboard clipboard;
    RecordingSound sound;
    NullMidiOut midi;
    HeadlessPrinter printer;
    HeadlessShell shell;
    HeadlessChannel channel;

    Platform platform() { return Platform{dialogs, timers, clipboard, sound, midi, printer, shell, channel}; }
};

}  // namespace orv
