#include "WaveSynth.h"

#include "files/LittleEndian.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace orv::datakit {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDt = 1.0 / kWaveRate;

// A fixed noise signal: a hash of the sample index, so the sounds come out the same in
// every build without a generator.
double noise(uint64_t i, uint64_t salt) {
    uint64_t z = i * 0x9E3779B97F4A7C15ull + salt * 0xD1B54A32D192ED03ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

std::vector<double> silence(double seconds) { return std::vector<double>(static_cast<size_t>(seconds * kWaveRate), 0.0); }

// Adds f(t) for t from `start` on, t in seconds since `start`.
void add(std::vector<double>& s, double start, const std::function<double(double, size_t)>& f) {
    for (size_t i = static_cast<size_t>(start * kWaveRate); i < s.size(); ++i) s[i] += f(i * kDt - start, i);
}

// Fades the first and last moments so that a sound starts and ends at rest.
void fadeEnds(std::vector<double>& s, double in, double out) {
    const size_t n = s.size(), a = static_cast<size_t>(in * kWaveRate), b = static_cast<size_t>(out * kWaveRate);
    for (size_t i = 0; i < n; ++i) {
        double g = 1.0;
        if (i < a) g = static_cast<double>(i) / a;
        if (n - i <= b) g = std::min(g, static_cast<double>(n - 1 - i) / b);
        s[i] *= g;
    }
}

// One mechanical tick: a sharp noisy snap with a short metallic ring and the thump of
// the case under it.
void tick(std::vector<double>& s, double at, double amp, uint64_t salt) {
    add(s, at, [=](double t, size_t i) {
        const double snap = std::exp(-t / 0.0012) * (0.6 * noise(i, salt) + 0.4 * std::sin(2 * kPi * 3100 * t));
        const double body = 0.5 * std::exp(-t / 0.006) * std::sin(2 * kPi * 1250 * t);
        return amp * (snap + body);
    });
}

std::vector<double> switchClick() {
    auto s = silence(0.05);
    tick(s, 0.0, 0.5, 1);
    tick(s, 0.011, 0.22, 2);   // the knob settling in its detent
    fadeEnds(s, 0.0005, 0.005);
    return s;
}

// A move from one end to the other: the knob leaves, rasps along the slot over the
// middle detent and lands.
std::vector<double> switchSlide() {
    auto s = silence(0.13);
    tick(s, 0.0, 0.4, 3);
    double lp = 0;
    add(s, 0.004, [&](double t, size_t i) {
        lp += 0.2 * (noise(i, 4) - lp);
        return t < 0.08 ? 0.08 * std::sin(kPi * t / 0.08) * lp : 0.0;
    });
    tick(s, 0.042, 0.25, 5);
    tick(s, 0.085, 0.5, 6);
    tick(s, 0.096, 0.2, 7);
    fadeEnds(s, 0.0005, 0.005);
    return s;
}

// The card reader's motor pulling a card through: a hum with its harmonics and a gear
// whine, spinning up and down.
std::vector<double> cardMotor() {
    const double length = 1.1;
    auto s = silence(length);
    double phase = 0, whine = 0, lp = 0;
    add(s, 0.0, [&](double t, size_t i) {
        const double speed = std::min({1.0, 0.6 + 0.4 * t / 0.12, 0.6 + 0.4 * (length - t) / 0.1});
        phase += 2 * kPi * 110 * speed * kDt;
        whine += 2 * kPi * 880 * speed * (1 + 0.01 * std::sin(2 * kPi * 6 * t)) * kDt;
        double hum = 0;
        for (int k = 1; k <= 6; ++k) hum += std::sin(k * phase) / k;
        lp += 0.15 * (noise(i, 8) - lp);
        return 0.12 * hum + 0.05 * std::sin(whine) + 0.1 * lp;
    });
    fadeEnds(s, 0.02, 0.06);
    return s;
}

// The thermal print head crossing a line: the carriage motor's buzz with the ticks of
// the dot columns.
std::vector<double> printHead() {
    auto s = silence(0.3);
    double phase = 0;
    add(s, 0.0, [&](double, size_t) {
        phase += 2 * kPi * 220 * kDt;
        return 0.1 * (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase));
    });
    for (int k = 0; k < 17; ++k) tick(s, 0.01 + k / 60.0, 0.18, 20 + k);
    fadeEnds(s, 0.01, 0.03);
    return s;
}

// Paper torn off against the cutter: crackling noise, rising and dying away.
std::vector<double> paperTear() {
    const double length = 0.35;
    auto s = silence(length);
    double slow = 0, fast = 0;
    add(s, 0.0, [&](double t, size_t i) {
        const double n = noise(i, 40);
        slow += 0.05 * (n - slow);
        fast += 0.5 * (n - fast);
        const double crackle = 0.3 + 0.7 * std::abs(noise(static_cast<uint64_t>(t / 0.003), 41));
        const double shape = std::min(t / 0.03, 1.0) * std::exp(-std::max(0.0, t - 0.2) / 0.05);
        return 0.5 * (fast - slow) * crackle * shape;
    });
    fadeEnds(s, 0.002, 0.02);
    return s;
}

// The watch's alarm: four short piezo beeps and a rest, played in a loop.
std::vector<double> alarmBeeps() {
    auto s = silence(0.98);
    for (int k = 0; k < 4; ++k) {
        const double start = k * 0.14, length = 0.07;
        add(s, start, [=](double t, size_t) {
            if (t >= length) return 0.0;
            const double edge = std::min({1.0, t / 0.005, (length - t) / 0.005});
            const double x = 2 * kPi * 2048 * t;
            return 0.35 * edge * (std::sin(x) + 0.3 * std::sin(3 * x)) / 1.3;
        });
    }
    return s;
}

}  // namespace

std::vector<double> synthesizeSound(const std::string& name) {
    if (name == "swwav1") return switchClick();
    if (name == "swwav2") return switchSlide();
    if (name == "cdwav1") return cardMotor();
    if (name == "hp19pt") return printHead();
    if (name == "hp19rip") return paperTear();
    if (name == "hp1alm") return alarmBeeps();
    return {};
}

std::string encodeWave(const std::vector<double>& samples, int rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    putLe32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    putLe32(out, 16);   // fmt chunk size
    putLe16(out, 1);    // PCM
    putLe16(out, 1);    // mono
    putLe32(out, static_cast<uint32_t>(rate));
    putLe32(out, static_cast<uint32_t>(rate) * 2);   // bytes per second
    putLe16(out, 2);    // block align
    putLe16(out, 16);   // bits per sample
    out += "data";
    putLe32(out, dataBytes);
    for (double v : samples) {
        const auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        putLe16(out, static_cast<uint16_t>(q));
    }
    return out;
}

}  // namespace orv::datakit
