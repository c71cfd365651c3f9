#pragma once

#include <QCoreApplication>

// The translation contexts of the core's texts, one per namespace: a text is
// marked and translated as Tr::tr("...") in the namespace it belongs to.
namespace texts {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(texts)
};
} // namespace texts

namespace chemistry {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(chemistry)
};
} // namespace chemistry

namespace curve {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(curve)
};
} // namespace curve

namespace simulation {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(simulation)
};
} // namespace simulation

namespace measured {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(measured)
};
} // namespace measured

namespace viewscale {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(viewscale)
};
} // namespace viewscale

namespace datafile {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(datafile)
};
} // namespace datafile

namespace options {
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(options)
};
} // namespace options
