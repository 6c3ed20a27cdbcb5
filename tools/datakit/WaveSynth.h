#pragma once
// The wave sounds of the program, synthesized: switch clicks, the card motor, the print
// head, the paper tear-off and the HP-01 alarm. Every sound is a pure function of its
// name, so that each build writes the same files.
#include <cstdint>
#include <string>
#include <vector>

namespace orv::datakit {

inline constexpr int kWaveRate = 22050;

// Samples in -1..1, at kWaveRate. Empty for an unknown name.
std::vector<double> synthesizeSound(const std::string& name);

// A 16-bit mono PCM RIFF/WAVE file of the samples (clipped to -1..1).
std::string encodeWave(const std::vector<double>& samples, int rate = kWaveRate);

}  // namespace orv::datakit
