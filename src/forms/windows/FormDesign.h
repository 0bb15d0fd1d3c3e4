#pragma once

#include "design/Rgb.h"
#include "design/Twips.h"
#include "forms/drawing/Fonts.h"
#include "forms/drawing/Picture.h"

#include <QString>

#include <optional>

namespace quorbel {

// How a window is framed by the window manager.
enum class WindowFrame {
    Standard, // caption bar with close and minimise buttons
    Dialog,   // caption bar with a close button only
    Bare,     // no caption bar
};

// A window as designed: its name, caption, sizes in twips, colour, font and icon.
struct WindowDesign {
    QString name{};
    QString caption{};
    // The designed outer size, frame included, and where the window was designed to stand on the screen.
    TwipsSize outerSize{};
    TwipsPoint position{};
    // The area the controls lie in.
    TwipsSize clientSize{};
    Rgb background{};
    // The font of the controls that have none of their own; none: the toolkit's default.
    std::optional<FontDesign> font{};
    std::optional<PictureId> icon{};
    WindowFrame frame = WindowFrame::Standard;
};

// A control with a caption as designed. Colours and fonts left empty keep the control kind's own defaults (a font
// left empty is the window's font).
struct ControlDesign {
    QString name{};
    TwipsRect place{};
    QString text{};
    std::optional<Rgb> textColour{};
    std::optional<Rgb> background{};
    std::optional<FontDesign> font{};
    // What a screen reader says for the control when its caption does not say it (or it has none).
    QString accessibleName{};
    bool hidden = false;
};

// A picture box as designed: no caption, and always the window background colour behind its picture.
struct PictureBoxDesign {
    QString name{};
    TwipsRect place{};
    std::optional<PictureId> picture{};
    std::optional<FontDesign> font{};
    QString accessibleName{};
    bool hidden = false;
    // A screen reader announces the picture as it appears (ClickableControl::setAnnouncedWhenShown).
    bool announcedWhenShown = false;
};

// Times New Roman, the face of most of the windows' captions.
inline FontDesign timesNewRoman(double points, FontWeight weight)
{
    return {QStringLiteral("Times New Roman"), points, weight};
}

} // namespace quorbel
