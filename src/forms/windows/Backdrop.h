#pragma once

#include "forms/windows/FormWindow.h"

namespace quorbel {

// The backdrop window (startfor): a plain window without caption, controls or menu, behind the program's other
// windows.
class Backdrop : public FormWindow {
    Q_OBJECT

public:
    explicit Backdrop(QWidget* parent = nullptr);
};

} // namespace quorbel
