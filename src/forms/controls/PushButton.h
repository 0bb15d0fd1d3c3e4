#pragma once

#include "forms/controls/ClassicButton.h"

namespace quorbel {

// The window system's standard push button: a one-pixel lit edge and a two-pixel shadow.
class PushButton : public ClassicButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);
};

} // namespace quorbel
