// Reads the key legends of every type from the calculator data files the "calcdata"
// step has just written, for the faces that the "modules" step draws next (steps run
// in name order: calcdata, key-legends, modules).
#include <iostream>

#include "KeyLabels.h"
#include "Step.h"
#include "models/CalcDesc.h"
#include "models/Catalogue.h"

namespace orv::datakit {

namespace {

bool readKeyLegends(const Context& ctx) {
    for (int type = 0; type < kCalcTypeCount; ++type) {
        TModelDescription d;
        if (!loadModelDescription(ctx.outDir, type, d)) {
            std::cerr << "no key legends for type " << type << " in " << ctx.outDir << "\n";
            return false;
        }
        setDataFileLegends(type, d.aKeyLegends);
    }
    return true;
}

}  // namespace

ORV_DATAKIT_STEP("key-legends", readKeyLegends);

}  // namespace orv::datakit
