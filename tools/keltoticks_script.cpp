#include <filesystem>
#include <fstream>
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
                              if (file && !std::ifstream(*file)) {
                                  err << "keltoticks-script: cannot read settings file " << *file
                                      << '\n';
                                  return std::nullopt;
                              }
                              kt::Log settingsLog;
                              system = std::make_unique<kt::SystemServices>(file, settingsLog);
                              kt::SessionServices services = system->sessionServices();
                              services.startupWarnings = settingsLog.takeWarnings();
                              return services;
                          });
#else
    return kt::scriptMain(argc, argv);
#endif
}
