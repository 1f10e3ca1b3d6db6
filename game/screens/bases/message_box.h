#pragma once

#include "game/screens/bases/game_view.h"
#include "ui/views/base_message_box.h"

namespace Quorvane::UI {

/// The base of the game's message boxes.
class MessageBox : public DimmedView<BaseMessageBox> {
public:
    /// Start-up hook, before the first scene loads: tells the layer where the templates are.
    static void Initialization();
};

}  // namespace Quorvane::UI
