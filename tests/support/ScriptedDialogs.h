#pragma once

#include "forms/modal/IDialogs.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quorbel::testing {

// Dialogs answered from a script: every question takes the next scripted answer, and every dialog shown is
// recorded. Asking more than was scripted is a fault in the test, reported by an exception.
class ScriptedDialogs final : public IDialogs {
public:
    enum class Kind { Message, YesNo, Text };
    struct Shown {
        Kind kind;
        QString caption;
        QString text; // the message, the question or the prompt
        Icon icon = Icon::None;
        QString defaultReply{};
    };

    void answerYesNo(bool yes) { yesNo_.push_back(yes); }
    // std::nullopt stands for Cancel.
    void answerText(std::optional<QString> reply) { texts_.push_back(std::move(reply)); }

    void showMessage(const QString& caption, const QString& text, Icon icon) override
    {
        shown.push_back({Kind::Message, caption, text, icon});
    }
    bool askYesNo(const QString& caption, const QString& text) override
    {
        shown.push_back({Kind::YesNo, caption, text});
        if (yesNo_.empty())
            throw std::logic_error("ScriptedDialogs: a Yes/No question nobody scripted");
        const bool yes = yesNo_.front();
        yesNo_.pop_front();
        return yes;
    }
    std::optional<QString> askText(const QString& caption, const QString& prompt, const QString& defaultReply) override
    {
        shown.push_back({Kind::Text, caption, prompt, Icon::None, defaultReply});
        if (texts_.empty())
            throw std::logic_error("ScriptedDialogs: an input box nobody scripted");
        auto reply = texts_.front();
        texts_.pop_front();
        return reply;
    }

    std::vector<Shown> shown;

private:
    std::deque<bool> yesNo_;
    std::deque<std::optional<QString>> texts_;
};

} // namespace quorbel::testing
