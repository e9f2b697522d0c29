// Start-up: the application, its title, the one main window, the event loop.
#include "Unit1.h"
#include "platform/Application.h"
#include "platform/ApplicationSetup.h"
#include "platform/ShowRequest.h"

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
