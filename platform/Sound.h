#pragma once
// Wave sounds played asynchronously from the program's own resources: "swwav1" and
// "swwav2" (switch clicks), "cdwav1" (card motor), "hp19pt" (print head), "hp19rip"
// (paper tear-off), "hp1alm" (HP-01 alarm, looping until stopped).
#include <string>

namespace orv {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const std::string& name, bool loop = false) = 0;
    virtual void stop() = 0;
};

// Plays nothing: the headless core and the command line.
class NullSound : public Sound {
public:
    void play(const std::string&, bool = false) override {}
    void stop() override {}
};

}  // namespace orv
