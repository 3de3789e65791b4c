#include <memory>
#include <ostream>

#include "script/script_main.h"

#ifdef KT_HAVE_SYSTEM
#include "system/lineup_file_store.h"
#include "system/system_services.h"
#include "wiring/system_session_services.h"
#elif defined(KT_PORTABLE_SYSTEM)
#include "feedback/table_unicode_text.h"
#include "platform/mailer.h"
#include "system/portable_lineup_file_store.h"
#include "system/portable_settings.h"
#endif

namespace {

#ifdef KT_PORTABLE_SYSTEM
// No mail leaves this build: a send with an account set up ends on the error screen.
class NoMailer : public kt::Mailer {
  public:
    void send(const kt::MailAccount&, const kt::MailMessage&, Done done) override {
        done({false, "this build sends no mail"});
    }
};
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef KT_HAVE_SYSTEM
    // The deployment's mail account, flags and links; lives as long as the script runs.
    static std::unique_ptr<kt::SystemServices> system;
    return kt::scriptMain(
        argc, argv,
        [](const std::optional<std::string>& file,
           std::ostream& err) -> std::optional<kt::SessionServices> {
            std::string error;
            system = kt::SystemServices::open(file, kt::MailDelivery::OnThisThread, error);
            if (!system) {
                err << "keltoticks-script: " << error << '\n';
                return std::nullopt;
            }
            return kt::sessionServicesOf(*system);
        },
        [](const std::optional<std::string>& folder) {
            return std::make_unique<kt::LineUpFileStore>(
                folder.value_or(kt::LineUpFileStore::defaultFolder()));
        });
#elif defined(KT_PORTABLE_SYSTEM)
    static const kt::TableUnicodeText text;
    static NoMailer mailer;
    return kt::scriptMain(
        argc, argv,
        [](const std::optional<std::string>& file,
           std::ostream& err) -> std::optional<kt::SessionServices> {
            if (auto problem = kt::settingsFileProblem(file)) {
                err << "keltoticks-script: " << *problem << '\n';
                return std::nullopt;
            }
            kt::Log log;
            const kt::DeploymentSettings settings = kt::readPortableDeploymentSettings(file, log);
            kt::SessionServices services;
            services.text = &text;
            services.mailer = &mailer;
            services.links = settings.links;
            services.feedback = settings.feedback;
            services.startupWarnings = log.takeWarnings();
            return services;
        },
        [](const std::optional<std::string>& folder) {
            return std::make_unique<kt::PortableLineUpFileStore>(
                folder.value_or(kt::PortableLineUpFileStore::defaultFolder()));
        });
#else
    return kt::scriptMain(argc, argv);
#endif
}
