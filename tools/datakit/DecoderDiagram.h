#pragma once
// The logic diagram of the Classic display decoder ("hplg.dat"): the serial A and B
// registers, the decoding, cathode and segment logic, and the LED display the
// demonstration strobes at (563, 159).
#include "display/Canvas.h"

namespace orv::datakit {

inline constexpr int kDiagramWidth = 780, kDiagramHeight = 320;
inline constexpr int kDiagramDisplayLeft = 563, kDiagramDisplayTop = 159;
inline constexpr int kDiagramDisplayWidth = 193, kDiagramDisplayHeight = 18;

Canvas drawDecoderDiagram();

}  // namespace orv::datakit
