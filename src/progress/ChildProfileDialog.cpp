/*
 * Builds a dialog from the profile it is given and keeps a line about the next session in step
 * with the controls. The constructor lays out the widgets, then starts a detached thread that
 * reads the outlook; until outlookDone stores it in outlook_, no plan with practice on can be
 * shown. After that a changed control only plans again from outlook_, through settingChanged, with
 * no second reading. Nothing is written here: Save just emits saveAsked, and change() gives the
 * listener the name and the setting.
 */
#include "progress/ChildProfileDialog.h"

#include "facts/Fact.h"
#include "history/HistoryRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <system_error>
#include <thread>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

// The most characters a child's name may have, as the history keeps it.
constexpr int longestName = 200;

// Wide enough for the share's choices beside the switch, narrow enough for a netbook's screen.
constexpr int dialogWidth = 600;

// The label has no parent yet; adding it to a layout of the dialog gives it one, and with it an
// owner. Its text can be selected, so a path or an error message can be copied.
QLabel* wrappedLabel(const QString& objectName)
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Multiplication has U as its Alt key, since M is already the key of the switch that mixes
// practice in.
QString ChildProfileDialog::operationWord(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return tr("&Addition");
    case Operation::Subtraction:
        return tr("&Subtraction");
    case Operation::Multiplication:
        return tr("M&ultiplication");
    case Operation::Division:
        // Division leaves the switch for the return below, so the function ends in a return on
        // every path without a default case.
        break;
    }
    return tr("&Division");
}

// A plan that is off returns before its facts are looked at, which lets settingChanged pass one
// without facts while the history is still being read.
QString ChildProfileDialog::nextSessionLine(const facts::PracticePlan& plan)
{
    if (!plan.setting.on) {
        return tr("next session: practice is off, every problem is drawn at random");
    }
    if (plan.empty()) {
        return tr("next session: no fact needs practice within its operations and numbers, every problem is drawn at "
                  "random");
    }
    const facts::NextSession next = facts::nextSessionOf(plan);
    const QString practised = next.about ? tr("about %1").arg(next.practised) : QString::number(next.practised);
    const QString problems = next.asked == 1 ? tr("1 problem") : tr("%1 problems").arg(next.asked);
    const QString facts =
        next.facts == 1 ? tr("1 fact that needs practice") : tr("%1 facts that need practice").arg(next.facts);
    QStringList named;
    for (const facts::Fact& fact : next.named) {
        named << QString::fromStdString(facts::factText(fact));
    }
    // The ellipsis is joined like one more fact, so the list ends in a comma and "…" when there
    // are more facts than named.
    if (next.moreThanNamed) {
        named << u"\u2026"_s;
    }
    //: %1 is how many of the session's problems practice takes ("25", "about 10"), %2 the session's problems ("50
    //: problems"), %3 the facts ("14 facts that need practice"), %4 the first of them ("7 × 8, 6 × 7, …").
    return tr("next session: %1 of %2 from %3: %4").arg(practised, problems, facts, named.join(u", "_s));
}

// The numbers are part of the text and not taken from the planning code, so a change to the
// planning rule has to be carried over here by hand, and to the share's choices in buildControls
// as well. A quarter of 50 is 12.5, given as 12.
QString ChildProfileDialog::practiceRuleText()
{
    return tr("Practice mixes the facts that need practice into each session: up to the share set of its 50 problems "
              "(a quarter is 12, half 25, all 50), the rest drawn at random as always. The facts missed most often in "
              "their last five askings come first, then those missed most recently, each up to three times; a fact "
              "that is getting there comes once, or twice when there is room; and one problem in ten goes to a known "
              "fact, the one asked longest ago, for review. Only facts that the session's operations and numbers can "
              "give are used, and no fact is put in two problems side by side. The session asks its problems in "
              "random order as always, so a session of fewer than 50 problems asks about its share of them.");
}

// The order matters: settingChanged reads the widgets that buildControls makes, and it fills the
// labels for the time of the reading. The reading starts last, because outlookDone may run at once
// when no thread can be started, and it needs the finished controls.
ChildProfileDialog::ChildProfileDialog(Shown shown, ReadOutlook readOutlook, QWidget* parent)
    : QDialog(parent), defaultName_(shown.defaultName)
{
    setObjectName(u"childProfileDialog"_s);
    setWindowTitle(tr("Child and practice"));
    buildControls(shown);
    resize(dialogWidth, height());
    settingChanged();
    startReading(std::move(readOutlook));
}

ChildProfileDialog::~ChildProfileDialog()
{
    // The reading holds a bare pointer to this dialog, so it has to be told to leave before the
    // dialog is gone. reading_ is set only while a result is still due, so a dialog whose outlook
    // has arrived closes without waiting.
    if (reading_) {
        reading_->leave(std::chrono::seconds(2));
    }
}

void ChildProfileDialog::buildControls(const Shown& shown)
{
    auto* layout = new QVBoxLayout(this);
    QLabel* whose = wrappedLabel(u"historyLabel"_s);
    const QString file = QDir::toNativeSeparators(shown.historyFile);
    whose->setText(shown.historyThere
                       ? tr("Kept in the history of this account, which goes with it when it is copied:\n%1").arg(file)
                       : tr("No session has been recorded on this account yet: the history is made when you save, "
                            "at\n%1")
                             .arg(file));
    layout->addWidget(whose);

    auto* form = new QFormLayout;
    nameEdit_ = new QLineEdit(shown.childName);
    nameEdit_->setObjectName(u"childName"_s);
    nameEdit_->setMaxLength(longestName);
    nameEdit_->setPlaceholderText(shown.defaultName);
    auto* nameLabel = new QLabel(tr("Child's &name:"));
    nameLabel->setBuddy(nameEdit_);
    form->addRow(nameLabel, nameEdit_);
    if (!shown.defaultName.isEmpty()) {
        auto* hint = new QLabel(tr("Left empty, the account's name is taken: %1").arg(shown.defaultName));
        hint->setObjectName(u"nameHint"_s);
        form->addRow(QString(), hint);
    }
    layout->addLayout(form);

    auto* practice = new QGroupBox(tr("Practice"));
    auto* practiceLayout = new QVBoxLayout(practice);
    offButton_ = new QRadioButton(tr("&Off: every problem is drawn at random, as always"));
    offButton_->setObjectName(u"practiceOff"_s);
    mixButton_ = new QRadioButton(tr("&Mix in the facts that need practice:"));
    mixButton_->setObjectName(u"practiceMix"_s);
    shareBox_ = new QComboBox;
    shareBox_->setObjectName(u"practiceShare"_s);
    shareBox_->setAccessibleName(tr("Share of the session"));
    // Each choice carries its share as item data. The current one is found by that data and
    // setting() reads it back the same way, so the choices can be reordered without changing what
    // is saved.
    shareBox_->addItem(tr("a quarter of the session (12 of 50 problems)"),
                       static_cast<int>(facts::PracticeShare::Quarter));
    shareBox_->addItem(tr("half of the session (25 of 50 problems)"), static_cast<int>(facts::PracticeShare::Half));
    shareBox_->addItem(tr("all of the session (50 of 50 problems)"), static_cast<int>(facts::PracticeShare::All));
    shareBox_->setCurrentIndex(shareBox_->findData(static_cast<int>(shown.setting.share)));
    auto* mixLine = new QHBoxLayout;
    mixLine->addWidget(mixButton_);
    mixLine->addWidget(shareBox_);
    mixLine->addStretch(1);
    practiceLayout->addWidget(offButton_);
    practiceLayout->addLayout(mixLine);
    auto* operationsLine = new QHBoxLayout;
    operationsLine->addSpacing(24);
    operationsLine->addWidget(new QLabel(tr("From:")));
    for (const Operation operation : history::allOperations) {
        auto* box = new QCheckBox(operationWord(operation));
        box->setObjectName(u"practise%1"_s.arg(static_cast<int>(operation)));
        box->setChecked(shown.setting.operations.contains(operation));
        // Operation's values are taken to run from 1 to 4, so value 1 goes to slot 0 and value 4
        // to slot 3; at() throws for a value outside them. operationBox() uses the same sum.
        operationBoxes_.at(static_cast<std::size_t>(static_cast<int>(operation) - 1)) = box;
        operationsLine->addWidget(box);
        // Connected only after setChecked: settingChanged uses labels and the Save button that are
        // made further down, and a toggle during the building would reach them while they are
        // still null.
        connect(box, &QCheckBox::toggled, this, &ChildProfileDialog::settingChanged);
    }
    operationsLine->addStretch(1);
    practiceLayout->addLayout(operationsLine);
    (shown.setting.on ? mixButton_ : offButton_)->setChecked(true);

    nextLabel_ = wrappedLabel(u"nextSession"_s);
    QFont bold = nextLabel_->font();
    bold.setBold(true);
    nextLabel_->setFont(bold);
    layout->addWidget(practice);
    layout->addWidget(nextLabel_);
    boundsLabel_ = wrappedLabel(u"practiceBounds"_s);
    layout->addWidget(boundsLabel_);
    ruleLabel_ = wrappedLabel(u"practiceRule"_s);
    ruleLabel_->setText(practiceRuleText());
    ruleLabel_->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(ruleLabel_);
    layout->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    saveButton_ = buttons->button(QDialogButtonBox::Save);
    saveButton_->setObjectName(u"saveProfile"_s);
    saveButton_->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button box's accepted signal is left unconnected, so pressing Save does not close the
    // dialog; it stays open until the listener of saveAsked closes it.
    connect(saveButton_, &QPushButton::clicked, this, &ChildProfileDialog::saveAsked);
    connect(nameEdit_, &QLineEdit::textChanged, this, &ChildProfileDialog::settingChanged);
    // One of the two radio buttons is enough: they share a parent, so Qt unchecks one when the
    // other is checked, and this one toggles either way.
    connect(mixButton_, &QRadioButton::toggled, this, &ChildProfileDialog::settingChanged);
    connect(shareBox_, &QComboBox::currentIndexChanged, this, &ChildProfileDialog::settingChanged);
    setMinimumWidth(dialogWidth);
}

void ChildProfileDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitTheTexts();
}

// Runs after each change of width or text, as both change how many lines the labels wrap to.
void ChildProfileDialog::fitTheTexts()
{
    // A window takes its height from its layout's minimum, not from the height its wrapped texts need at its width.
    const int needed = layout()->totalHeightForWidth(width());
    // The window grows when the texts need more room but is not shrunk when they need less. The
    // resize below brings another resizeEvent, which stops there: at the same width the needed
    // height is the same and already reached.
    setMinimumHeight(needed);
    if (height() < needed) {
        resize(width(), needed);
    }
}

QCheckBox* ChildProfileDialog::operationBox(Operation operation) const
{
    return operationBoxes_.at(static_cast<std::size_t>(static_cast<int>(operation) - 1));
}

// Reads the setting from the widgets each time instead of keeping a copy. The share and the ticks
// are read even when practice is off, so they are kept for the next time it is switched on.
facts::PracticeSetting ChildProfileDialog::setting() const
{
    facts::PracticeSetting setting;
    setting.on = mixButton_->isChecked();
    setting.share = static_cast<facts::PracticeShare>(shareBox_->currentData().toInt());
    setting.operations = facts::OperationSet::none();
    for (const Operation operation : history::allOperations) {
        if (operationBox(operation)->isChecked()) {
            setting.operations = setting.operations.with(operation);
        }
    }
    // With practice off the boxes are disabled and could not be ticked again, and an empty set
    // would keep Save disabled. So four cleared boxes count as all operations when practice is
    // off, but as none when it is on, where the user is asked to tick one.
    if (!setting.on && setting.operations.empty()) {
        setting.operations = facts::OperationSet::all();
    }
    return setting;
}

// A name of spaces alone counts as empty and gives way to the account's name. Both can be empty,
// but settingChanged then keeps Save disabled.
ProfileChange ChildProfileDialog::change() const
{
    const QString typed = nameEdit_->text().trimmed();
    return {(typed.isEmpty() ? defaultName_ : typed).toStdString(), setting()};
}

// Brings all that depends on the controls up to date, and runs again when the outlook arrives. The
// texts are tried in order: no operation ticked, history not read yet, reading failed, and last
// the plan itself.
void ChildProfileDialog::settingChanged()
{
    const facts::PracticeSetting chosen = setting();
    shareBox_->setEnabled(chosen.on);
    // Every slot is used without a null check, so buildControls has to fill all four.
    for (QCheckBox* box : operationBoxes_) {
        box->setEnabled(chosen.on);
    }
    const bool named = !nameEdit_->text().trimmed().isEmpty() || !defaultName_.isEmpty();
    const bool operations = !chosen.operations.empty();
    saveButton_->setEnabled(named && operations);
    if (!operations) {
        nextLabel_->setText(tr("Tick at least one operation to practise."));
    } else if (!outlook_) {
        // With practice off the answer does not depend on the history, so it is given at once from
        // a plan without facts.
        nextLabel_->setText(chosen.on ? tr("next session: working out which facts need practice…")
                                      : nextSessionLine(facts::PracticePlan{chosen, {}, {}, {}}));
    } else if (!outlook_->failure.empty()) {
        nextLabel_->setText(tr("What the next session will hold cannot be worked out now: %1")
                                .arg(QString::fromStdString(outlook_->failure)));
    } else {
        nextLabel_->setText(nextSessionLine(planOf(*outlook_, chosen)));
    }
    showBounds();
}

void ChildProfileDialog::showBounds()
{
    if (!outlook_) {
        boundsLabel_->clear();
        // Needed here too, since settingChanged has just set the line above, which may now wrap
        // differently.
        fitTheTexts();
        return;
    }
    const SessionSettings numbers = outlook_->settings;
    //: %1 and %2 are the smallest and the largest number, %3 the problems of a session.
    const QString text =
        !outlook_->settingsFromFile
            ? tr("Worked out from the history as the quiz reads it, with the numbers the quiz takes when there is no "
                 "settings file it can use (%1 to %2, %3 problems a session), and as if the operations ticked here "
                 "were ticked on the operation form: practice leaves out those the child does not tick there.")
            : tr("Worked out from the history as the quiz reads it, with the numbers of the settings file (%1 to %2, "
                 "%3 problems a session), and as if the operations ticked here were ticked on the operation form: "
                 "practice leaves out those the child does not tick there.");
    boundsLabel_->setText(text.arg(numbers.smallest).arg(numbers.largest).arg(numbers.problemsPerSession));
    fitTheTexts();
}

// The thread is detached and shares ownership of the reading, so the reading stays alive even if
// the dialog goes first.
void ChildProfileDialog::startReading(ReadOutlook readOutlook)
{
    auto reading = std::make_shared<Reading>();
    reading->work = std::move(readOutlook);
    reading->owner = this;
    reading_ = reading;
    try {
        std::thread([reading] {
            auto outlook = std::make_shared<PracticeOutlook>();
            // An exception that leaves a thread's function ends the program, so a failed reading
            // is turned into an outlook with its message, which settingChanged shows. The reader
            // must throw nothing that is not a std::exception.
            try {
                *outlook = reading->work();
            } catch (const std::exception& failure) {
                outlook->failure = failure.what();
            }
            // The thread touches no widget itself, as Qt allows that only on the GUI thread; it
            // passes the result to tellOwner. finish() comes after that, once the thread has
            // nothing more to hand over.
            reading->tellOwner([reading, outlook] { reading->owner->outlookDone(std::move(*outlook)); });
            reading->finish();
        }).detach();
    } catch (const std::system_error& failure) {
        reading->finish();
        reading_.reset();
        PracticeOutlook none;
        none.failure = failure.what();
        outlookDone(std::move(none));
    }
}

// reading_ is cleared first and the signal sent last, so a listener of outlookRead finds
// isReadingOutlook() false and the labels already filled.
void ChildProfileDialog::outlookDone(PracticeOutlook outlook)
{
    reading_.reset();
    outlook_ = std::move(outlook);
    settingChanged();
    Q_EMIT outlookRead();
}

} // namespace quorbel::progress
