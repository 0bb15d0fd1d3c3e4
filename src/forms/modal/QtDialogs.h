#pragma once

#include "forms/modal/IDialogs.h"

class QWidget;

namespace quorbel {

// The real dialogs: Qt's message box and input dialog, modal over the active window.
class QtDialogs final : public IDialogs {
public:
    void showMessage(const QString& caption, const QString& text, Icon icon) override;
    bool askYesNo(const QString& caption, const QString& text) override;
    std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& defaultReply) override;
};

} // namespace quorbel
