#pragma once

#include "forms/FormWindow.h"

#include <array>

namespace quorbel {

class Panel3D;

// The results form, which doubles as the certificate: nine 3-D panels for the heading, the date, the time, the
// number of questions, the name, the percentage, the grade letter, and the PRINT and NEXT commands.
class Form3 : public FormWindow {
    Q_OBJECT

public:
    explicit Form3(QWidget* parent = nullptr);

    // Panel3D1 to Panel3D9.
    Panel3D* panel3D(int n) const;

private:
    std::array<Panel3D*, 9> panels_{};
};

} // namespace quorbel
