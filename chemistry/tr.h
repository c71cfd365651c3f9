#pragma once

#include <QCoreApplication>

namespace chemistry {

// The translation context of the chemistry's texts: Tr::tr("...").
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(chemistry)
};

} // namespace chemistry
