#include "app/platform.h"
#include "app/tftitration.h"
#include "common/errors.h"
#include "common/texts.h"
#include "common/viewscale.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const viewscale::TScaleOption option = viewscale::ReadScaleOption(QApplication::arguments());
    if (!option.Message.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(option.Message));
    try {
        TfTitration fTitration;
        if (option.Scale)
            fTitration.SetScale(*option.Scale);
        else
            fTitration.FitToScreen();
        fTitration.show();
        return application.exec();
    } catch (const EAcidoraError &error) {
        Platform().MessageBox(nullptr, texts::kAppName, error.Message(), TMsgIcon::Error);
        return 1;
    }
}
