#include "forms/drawing/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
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

// Liberation Serif has the metrics of Times New Roman, so serif captions wrap and fit as designed.
QStringList lookAlikesOf(const DesignedFamily& designed)
{
    if (designed.kind == QFont::Serif) {
        return {u"Liberation Serif"_s, u"DejaVu Serif"_s};
    }
    return {u"Liberation Sans"_s, u"DejaVu Sans"_s};
}

// Whether a family of that name is installed; the font database names a family that several foundries make with
// its foundry in brackets ("Family [Foundry]").
bool isInstalled(const QStringList& installed, const QString& family)
{
    return std::any_of(installed.cbegin(), installed.cend(), [&family](const QString& name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 ||
               (name.startsWith(family, Qt::CaseInsensitive) && name.mid(family.size()).startsWith(u" ["));
    });
}

// The family a designed one is drawn with: itself where it is installed, else its first look-alike that is, as
// the font matcher would pick through the substitutions. Asked for by a name that is installed, Qt finds the font
// straight away; asked for by a missing one, it first has fontconfig sort every font on the machine for the
// family's fallbacks, the first time each family, style and kind is used: about five million instructions each,
// which the start form would spend before it is on the screen.
class StandInFamilies {
public:
    StandInFamilies()
    {
        const QStringList installed = QFontDatabase::families();
        for (std::size_t i = 0; i < designedFamilies.size(); ++i) {
            const DesignedFamily& designed = designedFamilies[i];
            standIns_[i] = QString::fromUtf16(designed.family);
            if (isInstalled(installed, standIns_[i])) {
                continue;
            }
            for (const QString& lookAlike : lookAlikesOf(designed)) {
                if (isInstalled(installed, lookAlike)) {
                    standIns_[i] = lookAlike;
                    break;
                }
            }
        }
    }

    const QString& of(const DesignedFamily& designed) const
    {
        return standIns_[static_cast<std::size_t>(&designed - designedFamilies.data())];
    }

private:
    std::array<QString, designedFamilies.size()> standIns_;
};

} // namespace

void installFontSubstitutions()
{
    for (const DesignedFamily& designed : designedFamilies) {
        QFont::insertSubstitutions(QString::fromUtf16(designed.family), lookAlikesOf(designed));
    }
}

QFont classicFont(const FontDesign& design)
{
    const DesignedFamily* designed = findDesignedFamily(design.family);
    // Made as the first font is: after the application object, with the fonts installed as they are for the run.
    static const StandInFamilies standIns;
    QFont font(designed != nullptr ? standIns.of(*designed) : design.family);
    if (designed != nullptr) {
        font.setStyleHint(designed->kind);
    }
    font.setPixelSize(static_cast<int>(std::lround(design.points * 96.0 / 72.0)));
    font.setBold(design.weight == FontWeight::Bold);
    return font;
}

} // namespace quorbel
