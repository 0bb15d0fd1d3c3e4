#pragma once

#include "forms/FormWindow.h"

namespace quorbel {

class Label;
class Line;
class PictureBox;
class PushButton;

// The About box: the program's title and version, the maker's name, the palette icon, OK, and the two contact
// lines beneath a separator.
class AboutBox : public FormWindow {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    Label* lblInfoValues() const { return lblInfoValues_; }
    Label* lblIconWorks() const { return lblIconWorks_; }
    Label* lblVersion() const { return lblVersion_; }
    Label* lblMicrosoft() const { return lblMicrosoft_; }
    PictureBox* picApplicationIcon() const { return picApplicationIcon_; }
    Label* lblInfo() const { return lblInfo_; }
    PushButton* cmdOk() const { return cmdOk_; }
    Line* linHorizontalLine1() const { return linHorizontalLine1_; }

private:
    Label* lblInfoValues_ = nullptr;
    Label* lblIconWorks_ = nullptr;
    Label* lblVersion_ = nullptr;
    Label* lblMicrosoft_ = nullptr;
    PictureBox* picApplicationIcon_ = nullptr;
    Label* lblInfo_ = nullptr;
    PushButton* cmdOk_ = nullptr;
    Line* linHorizontalLine1_ = nullptr;
};

} // namespace quorbel
