#pragma once

#include "forms/FormWindow.h"

namespace quorbel {

// The backdrop window: a plain window without caption, controls or menu, behind the program's other windows.
class startfor : public FormWindow {
    Q_OBJECT

public:
    explicit startfor(QWidget* parent = nullptr);
};

} // namespace quorbel
