#pragma once

#include "forms/windows/FormWindow.h"

namespace quorbel {

class Panel3D;

// The results form (Form3), which doubles as the certificate: nine 3-D panels for the heading, the date, the
// elapsed time, the number of questions, the name, the percentage, the grade letter, and the PRINT and NEXT
// commands.
class ResultsForm : public FormWindow {
    Q_OBJECT

public:
    explicit ResultsForm(QWidget* parent = nullptr);

    Panel3D* headingPanel() const { return headingPanel_; }
    Panel3D* datePanel() const { return datePanel_; }
    Panel3D* elapsedTimePanel() const { return elapsedTimePanel_; }
    Panel3D* questionCountPanel() const { return questionCountPanel_; }
    Panel3D* namePanel() const { return namePanel_; }
    Panel3D* percentagePanel() const { return percentagePanel_; }
    Panel3D* gradePanel() const { return gradePanel_; }
    Panel3D* printPanel() const { return printPanel_; }
    Panel3D* nextPanel() const { return nextPanel_; }

private:
    Panel3D* headingPanel_ = nullptr;
    Panel3D* datePanel_ = nullptr;
    Panel3D* elapsedTimePanel_ = nullptr;
    Panel3D* questionCountPanel_ = nullptr;
    Panel3D* namePanel_ = nullptr;
    Panel3D* percentagePanel_ = nullptr;
    Panel3D* gradePanel_ = nullptr;
    Panel3D* printPanel_ = nullptr;
    Panel3D* nextPanel_ = nullptr;
};

} // namespace quorbel
