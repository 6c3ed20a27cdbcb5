#pragma once
// Qt key events as the Windows virtual-key codes the PC-key map is written in.
class QKeyEvent;

namespace orv {

// 0 when the key has no virtual-key code here.
int virtualKeyOf(const QKeyEvent& event);

}  // namespace orv
