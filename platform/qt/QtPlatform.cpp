/*
 * Adapts each platform service to Qt 6 and, for MIDI, to RtMidi, on the user-interface thread.
 * Dialogs and the clipboard are stateless calls into Qt. Timers and sounds create one Qt object
 * per id or name on first use and reuse it afterwards. The printer keeps one job between begin and
 * end or abort. The local channel keeps one server whose connections each buffer incoming bytes,
 * answer every complete message and abort on a bad frame.
 */
#include "platform/qt/QtPlatform.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <rtmidi/RtMidi.h>

namespace orv {

namespace {

// Decodes from the local 8-bit encoding and turns CR LF and lone CR into LF; CR LF is replaced
// first, otherwise each pair would become two line breaks.
QString boxText(const std::string& text) {
    QString s = QString::fromLocal8Bit(text.c_str());
    s.replace("\r\n", "\n");
    s.replace('\r', '\n');
    return s;
}

// "Card Files|*.hpp|" -> "Card Files (*.hpp)"
QString qtFilter(const std::string& filter) {
    // The filter alternates caption and pattern. SkipEmptyParts drops the empty piece after a
    // trailing bar, and an odd last piece is ignored. Semicolons in a pattern become spaces, so
    // "*.a;*.b" shows as "(*.a *.b)", and several filters are joined with ";;".
    const QStringList parts = QString::fromStdString(filter).split('|', Qt::SkipEmptyParts);
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out.join(";;");
}

QString startPath(const FileDialogRequest& r) {
    QString folder = QString::fromStdString(r.folder);
    // A folder that is empty or is not an existing directory is dropped, so the dialog gets the
    // bare file name.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder.clear();
    const QString name = QString::fromStdString(r.fileName);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

std::string withExtension(QString path, const std::string& extension) {
    // Only a chosen name with no suffix gets the extension: "/x/prog" with "hpp" becomes
    // "/x/prog.hpp", "/x/prog.txt" stays as it is, and a cancelled dialog's empty path stays
    // empty.
    if (!path.isEmpty() && !extension.empty() && QFileInfo(path).suffix().isEmpty())
        path += "." + QString::fromStdString(extension);
    return path.toStdString();
}

}  // namespace

// ---- Dialogs ----------------------------------------------------------------------

void QtDialogs::message(const std::string& text) {
    QMessageBox::information(parent_, QGuiApplication::applicationDisplayName(), boxText(text));
}

Answer QtDialogs::ask(const std::string& text, bool withCancel) {
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel) buttons |= QMessageBox::Cancel;
    const auto r = QMessageBox::question(parent_, QGuiApplication::applicationDisplayName(), boxText(text), buttons);
    if (r == QMessageBox::Yes) return Answer::Yes;
    if (r == QMessageBox::No) return Answer::No;
    // Without a Cancel button, any other result, such as closing the box, counts as No.
    return withCancel ? Answer::Cancel : Answer::No;
}

std::string QtDialogs::openFile(const FileDialogRequest& r) {
    const QString title = r.title.empty() ? QStringLiteral("Open") : QString::fromStdString(r.title);
    return QFileDialog::getOpenFileName(parent_, title, startPath(r), qtFilter(r.filter)).toStdString();
}

std::string QtDialogs::saveFile(const FileDialogRequest& r) {
    const QString title = r.title.empty() ? QStringLiteral("Save") : QString::fromStdString(r.title);
    return withExtension(QFileDialog::getSaveFileName(parent_, title, startPath(r), qtFilter(r.filter)), r.extension);
}

// ---- Timers -----------------------------------------------------------------------

QtTimers::~QtTimers() {
    // Only stops the timers; they are children of this QObject and are deleted by its base
    // destructor.
    for (auto& [id, t] : timers_) t->stop();
}

void QtTimers::start(int id, int intervalMs, bool repeat) {
    // A reference into the map, so a timer made here is stored under its id and reused by every
    // later start of that id.
    QTimer*& t = timers_[id];
    if (!t) {
        t = new QTimer(this);
        QObject::connect(t, &QTimer::timeout, this, [this, id] {
            if (handler_) handler_(id);
        });
    }
    // Set on each start, so one id can change between one-shot and repeating. A single-shot QTimer
    // is already inactive when its timeout runs the handler.
    t->setSingleShot(!repeat);
    t->start(intervalMs);
}

void QtTimers::stop(int id) {
    auto it = timers_.find(id);
    // An id never started is ignored.
    if (it != timers_.end()) it->second->stop();
}

bool QtTimers::active(int id) const {
    auto it = timers_.find(id);
    // An id never started reads as inactive.
    return it != timers_.end() && it->second->isActive();
}

// ---- Clipboard --------------------------------------------------------------------

void QtClipboard::setText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(text.c_str()));
}

std::string QtClipboard::text() const { return QGuiApplication::clipboard()->text().toStdString(); }

// ---- Sound ------------------------------------------------------------------------

QtSound::~QtSound() {
    for (auto& [name, e] : effects_) delete e;
}

void QtSound::play(const std::string& name, bool loop) {
    const QString path = QDir(QString::fromStdString(folder_)).filePath(QString::fromStdString(name) + ".wav");
    // A missing file returns before any cache entry is made, so a later call finds the file if it
    // has appeared.
    if (!QFileInfo::exists(path)) return;
    QSoundEffect*& e = effects_[name];
    if (!e) {
        e = new QSoundEffect;
        e->setSource(QUrl::fromLocalFile(path));
    }
    // A loop repeats until stop; otherwise the sound plays once.
    e->setLoopCount(loop ? QSoundEffect::Infinite : 1);
    e->play();
}

void QtSound::stop() {
    // Stops every effect played so far, including a looping one.
    for (auto& [name, e] : effects_) e->stop();
}

// ---- MIDI -------------------------------------------------------------------------

struct RtMidiOutput::Impl {
    // Null when no port could be opened; send then does nothing.
    std::unique_ptr<RtMidiOut> out;
};

RtMidiOutput::RtMidiOutput() : impl_(std::make_unique<Impl>()) {
    try {
        auto out = std::make_unique<RtMidiOut>();
        // Only the first port is opened. With no port, or an RtMidiError, impl_->out stays null.
        if (out->getPortCount() > 0) {
            out->openPort(0);
            impl_->out = std::move(out);
        }
    } catch (const RtMidiError&) {
        // No MIDI system: the tone stays silent.
    }
}

RtMidiOutput::~RtMidiOutput() = default;

bool RtMidiOutput::send(unsigned char a, unsigned char b, unsigned char c, bool three) {
    // Without a port the message is dropped and still reported as sent, so callers see no error.
    if (!impl_->out) return true;
    try {
        std::vector<unsigned char> message{a, b};
        if (three) message.push_back(c);
        impl_->out->sendMessage(&message);
        return true;
    } catch (const RtMidiError&) {
        return false;
    }
}

bool RtMidiOutput::noteOn(int ch, int note, int vel) {
    // Channel is masked to 0..15 and the data bytes to 0..127: channel 1, note 60, velocity 100
    // gives 0x91, 60, 100.
    return send(static_cast<unsigned char>(0x90 | (ch & 15)), static_cast<unsigned char>(note & 127),
                static_cast<unsigned char>(vel & 127), true);
}

bool RtMidiOutput::noteOff(int ch, int note, int vel) {
    return send(static_cast<unsigned char>(0x80 | (ch & 15)), static_cast<unsigned char>(note & 127),
                static_cast<unsigned char>(vel & 127), true);
}

bool RtMidiOutput::programChange(int ch, int program) {
    // A two-byte message; the third byte passed is not sent.
    return send(static_cast<unsigned char>(0xC0 | (ch & 15)), static_cast<unsigned char>(program & 127), 0, false);
}

// ---- Printer ----------------------------------------------------------------------

struct QtPrinter::Job {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    // Makes newPage run only between pages.
    bool firstPage = true;
};

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

bool QtPrinter::begin(const std::string& jobName, PrinterPage& page) {
    auto job = std::make_unique<Job>();
    job->printer.setDocName(QString::fromStdString(jobName));
    QPrintDialog dialog(&job->printer);
    // The job is kept only after the dialog is accepted and the painter has started; on failure
    // job_ is left as it was.
    if (dialog.exec() != QDialog::Accepted) return false;
    if (!job->painter.begin(&job->printer)) return false;
    // The printable area in device pixels and the resolution, returned so the caller can size its
    // page canvases.
    const QRect r = job->printer.pageLayout().paintRectPixels(job->printer.resolution());
    page = PrinterPage{r.width(), r.height(), job->printer.resolution()};
    job_ = std::move(job);
    return true;
}

void QtPrinter::printPage(const Canvas& page) {
    if (!job_) return;
    if (!job_->firstPage) job_->printer.newPage();
    job_->firstPage = false;
    // The QImage uses the canvas pixels in place, with a stride of four bytes per pixel. It is
    // drawn at the origin without scaling.
    const QImage image(reinterpret_cast<const uchar*>(page.pixels().data()), page.width(), page.height(),
                       page.width() * 4, QImage::Format_ARGB32);
    job_->painter.drawImage(0, 0, image);
}

void QtPrinter::end() {
    // Ending the painter finishes the document.
    if (job_) job_->painter.end();
    job_.reset();
}

void QtPrinter::abort() {
    if (job_) {
        // Cancels the print job before the painter ends.
        job_->printer.abort();
        job_->painter.end();
    }
    job_.reset();
}

// ---- Shell ------------------------------------------------------------------------

bool QtShellOpen::open(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

// ---- Local message channel --------------------------------------------------------

LocalChannel::~LocalChannel() { close(); }

bool LocalChannel::listen(const std::string& name, Handler handler) {
    // Drops any earlier server and handler first.
    close();
    handler_ = std::move(handler);
    server_ = new QLocalServer(this);
    // Limits connections to the same user.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString qname = QString::fromStdString(name);
    // Clears a leftover socket name, such as one left by a crashed run, so listen can take the
    // name.
    QLocalServer::removeServer(qname);
    if (!server_->listen(qname)) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    QObject::connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            // One buffer per connection, shared with its lambda, keeps a partial frame until the
            // rest arrives.
            auto buffer = std::make_shared<std::string>();
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer] {
                const QByteArray data = socket->readAll();
                buffer->append(data.constData(), static_cast<size_t>(data.size()));
                ChannelMessage message;
                bool bad = false;
                // Each complete message gets a 4-byte little-endian reply with the handler's
                // result, or 0 without a handler: 258 is sent as 02 01 00 00.
                while (takeChannelMessage(*buffer, message, bad)) {
                    const int32_t result = handler_ ? handler_(message) : 0;
                    char out[4];
                    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((static_cast<uint32_t>(result) >> (8 * i)) & 0xFF);
                    socket->write(out, 4);
                }
                // A bad frame ends the connection after the replies for any complete messages
                // before it.
                if (bad) socket->abort();
            });
        }
    });
    return true;
}

void LocalChannel::close() {
    if (server_) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    handler_ = nullptr;
}

}  // namespace orv
