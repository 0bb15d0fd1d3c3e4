#pragma once

#include "forms/windows/AboutBox.h"
#include "forms/windows/Backdrop.h"
#include "forms/windows/OperationForm.h"
#include "forms/windows/QuestionForm.h"
#include "forms/windows/ResultsForm.h"
#include "forms/windows/StartForm.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quorbel::testing {

// The windows by their design names, in the order the program first opens them.
inline QStringList formNames()
{
    return {QStringLiteral("startfrm"), QStringLiteral("startfor"), QStringLiteral("Form6"),
            QStringLiteral("Form1"),    QStringLiteral("Form3"),    QStringLiteral("AboutBox")};
}

// A new window of the given design name, or none for an unknown name.
inline std::unique_ptr<FormWindow> createForm(const QString& name)
{
    if (name == u"startfrm") {
        return std::make_unique<StartForm>();
    }
    if (name == u"startfor") {
        return std::make_unique<Backdrop>();
    }
    if (name == u"Form6") {
        return std::make_unique<OperationForm>();
    }
    if (name == u"Form1") {
        return std::make_unique<QuestionForm>();
    }
    if (name == u"Form3") {
        return std::make_unique<ResultsForm>();
    }
    if (name == u"AboutBox") {
        return std::make_unique<AboutBox>();
    }
    return nullptr;
}

} // namespace quorbel::testing
