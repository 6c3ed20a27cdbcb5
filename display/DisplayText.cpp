/*
 * Gives the renderer's stored display text, or a fresh decode of the display registers.
 */
#include "display/DisplayText.h"

#include "core/Machine.h"
#include "display/DisplayDecode.h"

namespace orv {

std::string displayText(const Machine& m) { return m.display.sDisplayText; }

std::string currentDisplayText(const Machine& m) { return decodedText(decodeDisplay(m)); }

}  // namespace orv
