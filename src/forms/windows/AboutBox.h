#pragma once

#include "forms/windows/FormWindow.h"

namespace quorbel {

class Label;
class Line;
class PictureBox;
class PushButton;

// The About box (AboutBox): the program's title and version, the maker's name, the palette icon, OK, and the two
// contact lines beneath a separator.
class AboutBox : public FormWindow {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    Label* titleLabel() const { return titleLabel_; }
    Label* versionLabel() const { return versionLabel_; }
    Label* makerLabel() const { return makerLabel_; }
    PictureBox* applicationIcon() const { return applicationIcon_; }
    PushButton* okButton() const { return okButton_; }
    Line* separator() const { return separator_; }
    // The maker's postal address, and beside it the support hours and telephone.
    Label* contactLabel() const { return contactLabel_; }
    Label* supportLabel() const { return supportLabel_; }

private:
    Label* supportLabel_ = nullptr;
    Label* titleLabel_ = nullptr;
    Label* versionLabel_ = nullptr;
    Label* makerLabel_ = nullptr;
    PictureBox* applicationIcon_ = nullptr;
    Label* contactLabel_ = nullptr;
    PushButton* okButton_ = nullptr;
    Line* separator_ = nullptr;
};

} // namespace quorbel
