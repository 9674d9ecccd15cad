#include "app/ErrorReport.h"

#include "platform/Dialogs.h"
#include "platform/forms/Forms.h"

namespace corvane {

void ReportFatalError(const std::exception& error) {
  // Before the welcome screen has set the application title, the box carries the launcher's name.
  const std::string& title = forms::Application().Title();
  forms::Application().MessageBox(error.what(), title.empty() ? "Brindle Corvane" : title, platform::mbIconError);
}

}  // namespace corvane
