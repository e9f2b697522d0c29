// Start-up: the application, its title, the one main window, the event loop.
#include "Unit1.h"
#include "platform/application/Application.h"
#include "platform/application/ApplicationSetup.h"
#include "platform/desktop/ShowRequest.h"

int main(int argc, char* argv[]) {
    platform::Application application(argc, argv);
    platform::SetUpApplication();

    TFormStubwright window(nullptr, TFormStubwright::PageMaking::WhenFirstNeeded);
    FormStubwright = &window;
    window.show();
    platform::HonourShowRequest(window);
    QApplication::exec();
    return 0;
}
