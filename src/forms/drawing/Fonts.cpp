#include "forms/drawing/Fonts.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// The families the windows are designed with, each with its generic kind: it chooses the look-alikes installed for
// the family, and the font matcher falls back on it should none of them be installed either.
struct DesignedFamily {
    const char16_t* family;
    QFont::StyleHint kind;
};

constexpr std::array<DesignedFamily, 4> designedFamilies{{
    {u"Times New Roman", QFont::Serif},
    {u"MS Serif", QFont::Serif},
    {u"MS Sans Serif", QFont::SansSerif},
    {u"System", QFont::SansSerif},
}};

const DesignedFamily* findDesignedFamily(const QString& family)
{
    for (const DesignedFamily& designed : designedFamilies) {
        if (family == QStringView(designed.family)) {
            return &designed;
        }
    }
    return nullptr;
}

} // namespace

void installFontSubstitutions()
{
    // Liberation Serif has the metrics of Times New Roman, so serif captions wrap and fit as designed.
    const QStringList serif{u"Liberation Serif"_s, u"DejaVu Serif"_s};
    const QStringList sansSerif{u"Liberation Sans"_s, u"DejaVu Sans"_s};
    for (const DesignedFamily& designed : designedFamilies) {
        QFont::insertSubstitutions(QString::fromUtf16(designed.family),
                                   designed.kind == QFont::Serif ? serif : sansSerif);
    }
}

QFont classicFont(const FontDesign& design)
{
    QFont font(design.family);
    if (const DesignedFamily* designed = findDesignedFamily(design.family)) {
        font.setStyleHint(designed->kind);
    }
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.weight == FontWeight::Bold);
    return font;
}

} // namespace quorbel
