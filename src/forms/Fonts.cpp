/*
 * Maps the classic font names to substitutes and builds fonts from a design's family, point size
 * and weight.
 */
#include "forms/Fonts.h"

#include <QStringList>

#include <cmath>

namespace quorbel {

using namespace Qt::StringLiterals;

void installFontSubstitutions()
{
    // Liberation Serif has the metrics of Times New Roman, so serif captions wrap and fit as designed.
    const QStringList serif{u"Liberation Serif"_s, u"DejaVu Serif"_s};
    const QStringList sansSerif{u"Liberation Sans"_s, u"DejaVu Sans"_s};
    // Substitutes are tried in list order, and only when the named family is not installed.
    QFont::insertSubstitutions(u"Times New Roman"_s, serif);
    QFont::insertSubstitutions(u"MS Serif"_s, serif);
    QFont::insertSubstitutions(u"MS Sans Serif"_s, sansSerif);
    QFont::insertSubstitutions(u"System"_s, sansSerif);
}

QFont classicFont(const FontDesign& design)
{
    QFont font(design.family);
    // "MS Sans Serif" also contains "Serif", so "Sans" has to rule it out.
    const bool serif = design.family.contains(u"Serif"_s) && !design.family.contains(u"Sans"_s);
    const bool times = design.family.startsWith(u"Times"_s);
    font.setStyleHint(serif || times ? QFont::Serif : QFont::SansSerif);
    // Points become pixels at a fixed 96 per inch, whatever the screen's density: 12 points give
    // 16, and 8 give 10.67, rounded to 11.
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.weight == FontWeight::Bold);
    return font;
}

} // namespace quorbel
