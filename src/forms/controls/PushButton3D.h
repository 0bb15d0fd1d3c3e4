#pragma once

#include "forms/controls/ClassicButton.h"

namespace quorbel {

// The 3-D push button: lit and shaded edges two pixels wide, so it stands out further than a standard button.
class PushButton3D : public ClassicButton {
    Q_OBJECT

public:
    explicit PushButton3D(QWidget* parent = nullptr);
};

} // namespace quorbel
