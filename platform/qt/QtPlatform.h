#pragma once
// The platform over Qt 6: message boxes and file dialogs, timers, clipboard, wave
// sounds, MIDI output device 0, printing, the desktop's document opening and the local
// message channel. Everything runs on the user-interface thread.
#include <QObject>
#include <map>
#include <memory>

#include "platform/Platform.h"

class QWidget;
class QTimer;
class QLocalServer;
class QSoundEffect;

namespace orv {

class QtDialogs : public Dialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void message(const std::string& text) override;
    Answer ask(const std::string& text, bool withCancel) override;
    std::string openFile(const FileDialogRequest& request) override;
    std::string saveFile(const FileDialogRequest& request) override;

private:
    QWidget* parent_ = nullptr;
};

class QtTimers : public QObject, public Timers {
public:
    ~QtTimers() override;
    void setHandler(Handler handler) override { handler_ = std::move(handler); }
    void start(int id, int intervalMs, bool repeat) override;
    void stop(int id) override;
    bool active(int id) const override;

private:
    std::map<int, QTimer*> timers_;
    Handler handler_;
};

class QtClipboard : public Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text() const override;
};

// Wave files beside the program ("swwav1.wav" ...); a missing file is silence.
class QtSound : public Sound {
public:
    explicit QtSound(std::string folder) : folder_(std::move(folder)) {}
    ~QtSound() override;
    void play(const std::string& name, bool loop = false) override;
    void stop() override;

private:
    std::string folder_;
    std::map<std::string, QSoundEffect*> effects_;
};

// MIDI output port 0 through RtMidi; no port means silence.
class RtMidiOutput : public MidiOut {
public:
    RtMidiOutput();
    ~RtMidiOutput() override;
    bool noteOn(int channel, int note, int velocity) override;
    bool noteOff(int channel, int note, int velocity) override;
    bool programChange(int channel, int program) override;

private:
    bool send(unsigned char a, unsigned char b, unsigned char c, bool three);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class QtPrinter : public Printer {
public:
    bool begin(const std::string& jobName, PrinterPage& page) override;
    void printPage(const Canvas& page) override;
    void end() override;
    void abort() override;

private:
    struct Job;
    std::unique_ptr<Job> job_;
public:
    QtPrinter();
    ~QtPrinter() override;
};

class QtShellOpen : public ShellOpen {
public:
    bool open(const std::string& path) override;
};

// A local socket readable by the same user only.
class LocalChannel : public QObject, public MessageChannel {
public:
    ~LocalChannel() override;
    bool listen(const std::string& name, Handler handler) override;
    void close() override;

private:
    QLocalServer* server_ = nullptr;
    Handler handler_;
};

class QtPlatform {
public:
    explicit QtPlatform(const std::string& folder) : sound(folder) {}
    QtDialogs dialogs;
    QtTimers timers;
    QtClipboard clipboard;
    QtSound sound;
    RtMidiOutput midi;
    QtPrinter printer;
    QtShellOpen shell;
    LocalChannel channel;

    Platform platform() { return Platform{dialogs, timers, clipboard, sound, midi, printer, shell, channel}; }
};

}  // namespace orv
