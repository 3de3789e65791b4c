/*
 * Entry point that hands the command line to kt::scriptMain and, when KT_HAVE_SYSTEM is defined,
 * also a callback that opens the system services from an optional file.
 */
#include <memory>
#include <ostream>

#include "script/script_main.h"

#ifdef KT_HAVE_SYSTEM
#include "system/system_services.h"
#endif

int main(int argc, char** argv) {
#ifdef KT_HAVE_SYSTEM
    // The deployment's mail account, flags and links; lives as long as the script runs.
    static std::unique_ptr<kt::SystemServices> system;
    return kt::scriptMain(argc, argv,
                          [](const std::optional<std::string>& file,
                             std::ostream& err) -> std::optional<kt::SessionServices> {
                              std::string error;
                              // The lambda captures nothing and reaches system only because it is
                              // static; a second call would destroy the earlier services once the
                              // new ones are open.
                              system = kt::SystemServices::open(
                                  file, kt::MailDelivery::OnThisThread, error);
                              if (!system) {
                                  err << "keltoticks-script: " << error << '\n';
                                  return std::nullopt;
                              }
                              return system->sessionServices();
                          });
#else
    // Without KT_HAVE_SYSTEM no callback is passed.
    return kt::scriptMain(argc, argv);
#endif
}
