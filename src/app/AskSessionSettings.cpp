/*
 * Feeds the replies from a run of input boxes into the session settings, then saves them off the
 * windows' path and speaks up only if the save fails.
 */
#include "app/AskSessionSettings.h"

#include "app/SettingsSaveMessages.h"
#include "app/SystemNumberFormat.h"
#include "forms/drawing/QtText.h"
#include "forms/modal/IDialogs.h"
#include "serving/WhileServing.h"
#include "settings/SettingsEntry.h"
#include "settings/SettingsFile.h"
#include "texts/TranslatedText.h"

#include <QLocale>

namespace quorbel {

void askSessionSettings(IDialogs& dialogs, const SettingsFileLocation& settingsFile)
{
    const QString caption = programCaption();
    const SessionSettings entered = enterSessionSettings(
        [&](const UserText& prompt, std::int32_t defaultReply) -> std::optional<std::string> {
            // QString::number ignores the locale, so a default of 1000 is offered as "1000",
            // without a group separator.
            const auto reply = dialogs.askText(caption, translated(prompt), QString::number(defaultReply));
            // A missing reply stays distinct from an empty text; enterSessionSettings decides what
            // it means.
            if (!reply)
                return std::nullopt;
            return reply->toStdString();
        },
        numberFormatOf(QLocale::system()));
    // Written through a reference by the save below and read right after it, so runWhileServing
    // must not return before the save is over.
    SaveOutcome saved;
    // A save waits for the disk to have the file (a busy disk can take seconds): the windows go on meanwhile.
    runWhileServing([&saved, &settingsFile, &entered] { saved = saveSessionSettings(settingsFile.saveTo, entered); });
    if (!saved)
        dialogs.showMessage(caption, newSettingsNotSavedText(settingsFile.saveTo, saved.reasonText()),
                            IDialogs::Icon::Warning);
}

} // namespace quorbel
