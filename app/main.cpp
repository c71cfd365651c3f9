#include "app/platform.h"
#include "app/tftitration.h"
#include "common/errors.h"
#include "common/texts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    try {
        TfTitration fTitration;
        fTitration.show();
        return application.exec();
    } catch (const EAcidoraError &error) {
        Platform().MessageBox(nullptr, texts::kAppName, error.Message(), TMsgIcon::Error);
        return 1;
    }
}
