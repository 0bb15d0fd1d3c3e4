#pragma once

#include <QFont>
#include <QString>

namespace quorbel {

enum class FontWeight { Regular, Bold };

// A font as the windows are designed with it: family, size in points at 96 dots per inch, weight.
struct FontDesign {
    QString family{};
    double points = 0.0;
    FontWeight weight = FontWeight::Regular;
};

// Maps the families the windows are designed with (Times New Roman, MS Serif, MS Sans Serif, System) to
// installed look-alikes where they are missing. Call once, after the application object exists and before
// the first window is created.
void installFontSubstitutions();

// The font of `design` with its size fixed in pixels (points × 96 / 72), so that text keeps its proportions
// with the twips geometry whatever logical DPI the screen reports. A family the windows are designed with also gets
// its generic kind (serif or sans serif) as the style hint.
QFont classicFont(const FontDesign& design);

} // namespace quorbel
