#include "app/startup.h"
#include "common/viewscale.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const viewscale::TScaleOption option = viewscale::ReadScaleOption(QApplication::arguments());
    if (!option.Message.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(option.Message));
    return RunAcidora(option.Scale);
}
