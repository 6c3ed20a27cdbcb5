// orvenbeck-cli hit: the calculator key under a point of the face.
#include <iostream>

#include "Command.h"
#include "DescriptionOrDefaults.h"
#include "core/KeyGeometry.h"

namespace orv::cli {
namespace {

// Up to six characters with an optional leading minus, so "-99999" and "999999" are the extremes
// and stoi stays within int range; an empty text or a lone "-" is refused.
bool parseCoordinate(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size() || text.find_first_not_of("0123456789", i) != std::string::npos) return false;
    value = std::stoi(text);
    return true;
}

// The folder and type options are taken out first, and the two coordinates must be all that
// remains. The printed value is what hitTestKey gives for the type's key layout, offset by the
// face's left and top.
int run(const Args& input) {
    Args args = input;
    std::string folder, typeText;
    if (!takeOption(args, "--folder", folder) || !takeOption(args, "--type", typeText))
        return fail("hit", "needs --folder DIR --type N X Y");
    int type = 0, x = 0, y = 0;
    if (!parseCalcType(typeText, type)) return fail("hit", "type must be 0..30, not \"" + typeText + "\"");
    if (args.size() != 2 || !parseCoordinate(args[0], x) || !parseCoordinate(args[1], y))
        return fail("hit", "needs the point as two integers X Y");
    const TModelDescription d = descriptionOrDefaults("hit", folder, type);
    std::cout << hitTestKey(keyGeometryFor(type, d.desc.iKeyLayout), x, y, d.desc.iFaceLeft, d.desc.iFaceTop) << "\n";
    return 0;
}

}  // namespace

ORV_CLI_COMMAND("hit", "--folder DIR --type N X Y|the key index under the point (-1 for none)", run);

}  // namespace orv::cli
