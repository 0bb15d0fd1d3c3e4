#pragma once

#include "forms/AboutBox.h"
#include "forms/Form1.h"
#include "forms/Form3.h"
#include "forms/Form6.h"
#include "forms/startfor.h"
#include "forms/startfrm.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace quorbel::testing {

inline QStringList formNames()
{
    return {QStringLiteral("startfrm"), QStringLiteral("startfor"), QStringLiteral("Form6"),
            QStringLiteral("Form1"),    QStringLiteral("Form3"),    QStringLiteral("AboutBox")};
}

// A new window of the given name, or none for an unknown name.
inline std::unique_ptr<FormWindow> createForm(const QString& name)
{
    if (name == u"startfrm") {
        return std::make_unique<startfrm>();
    }
    if (name == u"startfor") {
        return std::make_unique<startfor>();
    }
    if (name == u"Form6") {
        return std::make_unique<Form6>();
    }
    if (name == u"Form1") {
        return std::make_unique<Form1>();
    }
    if (name == u"Form3") {
        return std::make_unique<Form3>();
    }
    if (name == u"AboutBox") {
        return std::make_unique<AboutBox>();
    }
    return nullptr;
}

} // namespace quorbel::testing
