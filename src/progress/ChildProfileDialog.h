#pragma once

#include "facts/PracticePlan.h"
#include "facts/PracticeSetting.h"
#include "progress/ThreadHandOver.h"
#include "progress/logic/OwnProfile.h"
#include "progress/logic/PracticeOutlook.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorbel::progress {

// The grown-up's settings of the child's own history: the child's name and practice, off or the facts that need
// practice mixed into each session, a share of it, from some operations or all; with what the next session will hold
// as they are changed, worked out from the history read on a thread of the dialog's own as the quiz reads it. Saving
// is the window's (saveAsked): it writes on a worker and then closes the dialog, or tells why not and leaves it open.
class ChildProfileDialog final : public QDialog {
    Q_OBJECT

public:
    struct Shown {
        QString historyFile;
        // Whether the own history is there; else no session has been recorded yet, and saving makes it.
        bool historyThere = false;
        // The profile's name; empty when it keeps none.
        QString childName;
        // The account's name, taken when the name is left empty.
        QString defaultName;
        facts::PracticeSetting setting;
    };
    // Reads what the next session is planned from, on the dialog's thread: it may wait on the disk.
    using ReadOutlook = std::function<PracticeOutlook()>;

    ChildProfileDialog(Shown shown, ReadOutlook readOutlook, QWidget* parent = nullptr);

    // What the next session will hold, in the program's language: "next session: 25 of 50 problems from 14 facts
    // that need practice: 7 × 8, 6 × 7, …" (facts::nextSessionText's words in English).
    static QString nextSessionLine(const facts::PracticePlan& plan);
    // The rule by which practice chooses the facts (facts::practiceRule's words in English).
    static QString practiceRuleText();
    // A reading still under way is told nothing more, waited for a moment, and otherwise left to end on its own.
    ~ChildProfileDialog() override;

    // What the controls say: the name without the spaces around it (the account's when it is left empty) and the
    // practice setting.
    ProfileChange change() const;
    facts::PracticeSetting setting() const;
    bool isReadingOutlook() const { return reading_ != nullptr; }

    QLineEdit* nameEdit() const { return nameEdit_; }
    QRadioButton* offButton() const { return offButton_; }
    QRadioButton* mixButton() const { return mixButton_; }
    QComboBox* shareBox() const { return shareBox_; }
    QCheckBox* operationBox(Operation operation) const;
    QLabel* nextSessionLabel() const { return nextLabel_; }
    QLabel* boundsLabel() const { return boundsLabel_; }
    QLabel* ruleLabel() const { return ruleLabel_; }
    QPushButton* saveButton() const { return saveButton_; }

Q_SIGNALS:
    // Save was pressed with what change() says.
    void saveAsked();
    // The next session's text has been worked out from the history read.
    void outlookRead();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using Reading = ThreadHandOver<ChildProfileDialog, ReadOutlook>;
    void buildControls(const Shown& shown);
    void startReading(ReadOutlook readOutlook);
    void outlookDone(PracticeOutlook outlook);
    void settingChanged();
    void showBounds();
    void fitTheTexts();
    static QString operationWord(Operation operation);

    QString defaultName_;
    std::optional<PracticeOutlook> outlook_;
    std::shared_ptr<Reading> reading_;

    QLineEdit* nameEdit_ = nullptr;
    QRadioButton* offButton_ = nullptr;
    QRadioButton* mixButton_ = nullptr;
    QComboBox* shareBox_ = nullptr;
    std::array<QCheckBox*, 4> operationBoxes_{};
    QLabel* nextLabel_ = nullptr;
    QLabel* boundsLabel_ = nullptr;
    QLabel* ruleLabel_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

} // namespace quorbel::progress
