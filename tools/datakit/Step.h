#pragma once
// Steps of the data-kit builder register themselves; main() runs them in name order.
#include <string>
#include <vector>

namespace orv::datakit {

struct Context {
    std::string dataDir;   // readable sources (data/)
    std::string outDir;    // the program folder
};

struct Step {
    const char* name;
    // Returns false after printing why to stderr.
    bool (*run)(const Context& ctx);
};

bool registerStep(const Step& step);
const std::vector<Step>& steps();

}  // namespace orv::datakit

#define ORV_DATAKIT_CONCAT2(a, b) a##b
#define ORV_DATAKIT_CONCAT(a, b) ORV_DATAKIT_CONCAT2(a, b)
#define ORV_DATAKIT_STEP(NAME, FN) \
    static const bool ORV_DATAKIT_CONCAT(orvKitStep_, __LINE__) = ::orv::datakit::registerStep({NAME, FN})
