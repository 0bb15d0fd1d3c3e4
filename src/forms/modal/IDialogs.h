#pragma once

#include <QString>

#include <optional>

namespace quorbel {

// The program's modal questions to the user: message boxes and input boxes. Each call returns once the user has
// answered. Texts are shown exactly as given, line feeds included.
class IDialogs {
public:
    enum class Icon { None, Question, Information, Warning };

    virtual ~IDialogs() = default;

    // A message with an OK button only.
    virtual void showMessage(const QString& caption, const QString& text, Icon icon) = 0;

    // A Yes/No question, Yes first; true only for Yes (closing the box any other way is No).
    virtual bool askYesNo(const QString& caption, const QString& text) = 0;

    // An input box with a prompt, an edit field holding `defaultReply`, OK and Cancel. The reply as typed after
    // OK; nothing after Cancel or when the box is closed.
    virtual std::optional<QString> askText(const QString& caption, const QString& prompt,
                                           const QString& defaultReply) = 0;
};

} // namespace quorbel
