#include "app/SettingsSaveMessages.h"

#include "texts/TranslatedText.h"

#include <QCoreApplication>
#include <QFile>

namespace quorbel {

QString newSettingsNotSavedText(const std::filesystem::path& file, const UserText& reason)
{
    //: After RE-INITIAL: %1 is the settings file, %2 the system's reason (it ends without a full stop).
    return QCoreApplication::translate("OperationForm", "The new numbers could not be saved in the settings file\n"
                                                        "%1\n\n%2.\n\nThe settings file was left as it was.")
        .arg(QFile::decodeName(file.c_str()), translated(reason));
}

} // namespace quorbel
